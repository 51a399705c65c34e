#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zorbel {

class RawImage;
class VideoDecoder;
struct Voice;

/// Plays a local MP4 or WebM file, with its sound, in real time whatever the time scale. Disabling it stops it.
class VideoPlayer : public Component {
public:
    /// A path, or a "file://" address.
    std::string url;
    /// Shows the picture.
    MaybeRef<RawImage> target;
    bool muted = false;
    FIELDS(url, target, muted)

    Event<> prepareCompleted;
    /// The last picture has been shown, and stays.
    Event<> ended;
    /// The file could not be prepared; with the reason. Nothing else follows, so whoever waits must listen to this.
    Event<std::string> errorReceived;

    VideoPlayer();
    ~VideoPlayer() override;

    /// Opens the file and shows its first picture. One of `prepareCompleted` and `errorReceived` follows in a later
    /// step.
    void Prepare();
    /// Starts or continues, preparing first where needed. After the end it starts again.
    void Play();
    void Pause();
    /// Closes the file.
    void Stop();

    bool IsPrepared() const { return decoder != nullptr; }
    bool IsPlaying() const { return playing && IsPrepared(); }
    /// The picture on show, from 0.
    std::int64_t Frame() const { return frame; }
    std::int64_t FrameCount() const { return frameCount; }
    const Texture& Picture() const { return picture; }

private:
    void OnFrame() override;
    void OnDisable() override;

    void FinishPreparing();
    void OpenFile();
    void Advance();
    void ShowPicture();

    std::unique_ptr<VideoDecoder> decoder;
    Texture picture;
    AudioClip sound;
    std::shared_ptr<Voice> voice;
    double framesPerSecond = 0;
    std::int64_t frame = 0;
    std::int64_t frameCount = 0;
    /// Frames of the game for which it has played.
    std::int64_t steps = 0;
    bool preparing = false;
    bool playing = false;
    bool atEnd = false;
};

} // namespace zorbel
