#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace zorbel {

class AudioSource;

/// Wraps the audio source of its object, and lets it start only when the player's music or sound setting allows.
/// Switching the setting off does not stop what already plays.
class QelAudioSource : public Component {
public:
    MEMBER_ENUM(SettingBinding, NONE, MUSIC, SOUND);

    bool playOnStart = false;
    bool playOnEnable = false;
    SettingBinding binding = SettingBinding::SOUND;
    MaybeRef<AudioSource> source;
    FIELDS(playOnStart, playOnEnable, binding, source)

    void Play();
    /// Clip, volume and loop are set even when playing is not allowed.
    void Play(const AudioClip& clip, float volume = 1, bool loop = false);
    void PlayOneShot(const AudioClip& clip, float volume = 1);
    void Stop();
    /// `Play` for templates.
    void Sound() { Play(); }
    ACTIONS(Sound, Stop)
    bool CanPlay() const;
    /// Finds the source if it is missing. Logs an error and answers false when the object has none.
    bool Check();

    bool Loop() const;
    void SetLoop(bool loop);
    AudioClip Clip() const;
    void SetClip(const AudioClip& clip);
    float Volume() const;
    void SetVolume(float volume);
    float Pitch() const;
    void SetPitch(float pitch);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    /// Also before the object has first been active.
    Ref<AudioSource> Wrapped() const;
};

} // namespace zorbel
