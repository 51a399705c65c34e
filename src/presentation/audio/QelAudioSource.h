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
    /// The share of its volume with which a start of the clip is heard, as every gated start is counted here. 0 when
    /// the clip has already started at this pitch in this frame, since the two would sound as one at twice the level,
    /// as when a chain frees several chicks at once. Otherwise each start of it in this frame or the one before takes a
    /// third off the share, so that a burst or a rain of falling pops stays about as loud as one and a half of them.
    static float StartShare(const AudioClip& clip, float pitch);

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
