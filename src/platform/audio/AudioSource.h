#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

#include <memory>
#include <vector>

namespace zorbel {

struct Voice;

/// Plays its clip, and any number of one-shots over it. Changes to the fields are heard from the end of the frame;
/// another clip stops the one that plays. Sound goes on at time scale 0, and ends when the source is disabled. It knows
/// nothing of the player's settings.
class AudioSource : public Component {
public:
    AudioClip clip;
    float volume = 1;
    /// The speed of playing: 2 is an octave up.
    float pitch = 1;
    bool loop = false;
    FIELDS(clip, volume, pitch, loop)

    /// Starts the clip from its beginning. Does nothing without a clip, or while disabled or inactive.
    void Play();
    /// `volumeScale` multiplies the source's own volume.
    void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    ACTIONS(Play, Stop)

    /// Whether the clip or a one-shot is sounding.
    bool IsPlaying() const;
    /// Seconds into the clip; 0 when it is not playing.
    float Position() const;

private:
    struct OneShot {
        std::shared_ptr<Voice> voice;
        float volumeScale;
    };

    void OnDisable() override;
    void OnEndOfFrame() override;

    bool CanSound() const;
    bool IsClipPlaying() const;
    void UpdateVoices();

    std::shared_ptr<Voice> voice;
    std::vector<OneShot> oneShots;
};

} // namespace zorbel
