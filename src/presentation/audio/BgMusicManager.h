#pragma once

#include "foundation/QelSingleton.h"
#include "platform/audio/AudioClip.h"

#include <optional>

namespace zorbel {

class QelAudioSource;

/// The background music: two looping channels, between which it cross-fades whenever a screen asks for another track.
class BgMusicManager : public QelSingletonSafe<BgMusicManager> {
public:
    static constexpr float FADE_TIME = 2.5f;

    AudioClip menuMusic;
    AudioClip mapMusic;
    Ref<QelAudioSource> s1;
    Ref<QelAudioSource> s2;
    /// Whether fades run in real time.
    bool useEstimatedTime = true;
    FIELDS(menuMusic, mapMusic, s1, s2, useEstimatedTime)

    /// Cross-fades to the clip, unless it is the one that plays. With music off, only notes it for later.
    void Play(const AudioClip& clip, float maxVol, float time);
    void PlayMenuClip();
    void PlayMapClip();
    void PlayChristmasClip();
    void PlayNeverlandClip();
    void PlayHalfVolume(const AudioClip& clip);
    void PlayGameClip(const AudioClip& clip);
    void PlayRaidClip(const AudioClip& clip, float volume);
    void PlayWinClip(const AudioClip& clip);

    /// Silence for an advert or a video. A track that is asked for meanwhile starts at `UnMute`.
    void Mute();
    void UnMute();
    void MusicSettingChanged(bool on);

    /// Cancels the fade under way.
    void Clear();
    /// Returns the tween's id.
    int TweenVol(Ref<QelAudioSource> channel, float from, float to, float time);
    static void SetAudioVolume(Ref<QelAudioSource> channel, float volume);

private:
    Ref<QelAudioSource> CurrentChannel() const { return toggle ? s1 : s2; }
    void PlaySeasonal(const AudioClip& usualClip);
    void FadeIn(const AudioClip& clip, float maxVol, float time);
    void StopChannels();

    bool toggle = false;
    bool muted = false;
    /// The clip settled on the current channel; empty until a cross-fade's new track has started.
    AudioClip prevClip;
    std::optional<int> volUpTween, volDownTween, delayTween;
};

} // namespace zorbel
