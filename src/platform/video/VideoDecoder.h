#pragma once

#include <cstdint>
#include <vector>

namespace zorbel {

/// An open video file. The one implementation lives in a module of its own, which is loaded when the first video is
/// prepared: its libraries would otherwise slow every start of the game.
class VideoDecoder {
public:
    static constexpr int SOUND_RATE = 44'100;

    struct Format {
        int width = 0;
        int height = 0;
        double framesPerSecond = 0;
        std::int64_t frameCount = 0;
    };

    virtual ~VideoDecoder() = default;

    /// Throws `std::runtime_error` with the reason when the file is no playable video.
    virtual Format Open(const char* path) = 0;
    /// The whole first sound track, left and right interleaved; empty when there is none.
    virtual std::vector<std::int16_t> ReadSound() = 0;
    /// Moves on to the next picture. False at the end of the video, or of what can be read of it.
    virtual bool NextFrame() = 0;
    /// The current picture as RGBA, top row first. The pixels hold until the next call.
    virtual const std::uint8_t* Pixels(int& stride) = 0;
};

} // namespace zorbel

/// The module's entry point. The caller owns the decoder.
extern "C" [[gnu::visibility("default")]] zorbel::VideoDecoder* ZorbelCreateVideoDecoder();
