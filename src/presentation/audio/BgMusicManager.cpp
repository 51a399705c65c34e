/*
 * Moves the background music from one track to the next by lowering one channel while the other
 * rises. The clip methods choose a track and a level and end in `Play`, which flips `toggle`,
 * fades the old channel out and leaves the rest to a delayed `FadeIn`. `prevClip` is the settled
 * track, and the tween ids are what `Clear` cancels before a new fade. Muting stops both channels
 * but keeps their clips, so the current one can start again.
 */
#include "presentation/audio/BgMusicManager.h"

#include "events/SeasonalPackManager.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/QelAudioSource.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "shell/assets/ResourceLoader.h"

#include <utility>

namespace zorbel {

COMPONENT(BgMusicManager);

namespace {

constexpr float HALF_VOLUME = 0.5f;
constexpr float WIN_VOLUME = 0.7f;
constexpr float WIN_FADE_TIME = 1;
/// A track that comes back, with the setting or after a video, rises from silence: its first note is cut in mid-sound.
constexpr float RETURN_FADE_TIME = 0.4f;

// The steps of a cross-fade, as shares of its time.
constexpr float FADE_OUT_SHARE = 0.7f;
constexpr float START_DELAY_SHARE = 0.25f;
constexpr float FADE_IN_SHARE = 0.8f;

bool IsMusicOn() {
    return QelSetting::Instance()->userSetting.musicOn;
}

} // namespace

void BgMusicManager::Play(const AudioClip& clip, float maxVol, float time) {
    if (!InstanceId().IsAlive() || !clip || clip == prevClip)
        return;
    if (!IsMusicOn()) {
        // With music off the clip just waits on the current channel, and `MusicSettingChanged`
        // starts it once the setting is on.
        prevClip = clip;
        CurrentChannel()->SetClip(clip);
        return;
    }
    // Empty until `FadeIn` sets it again, so a request during the delay passes the test above,
    // even for the same track.
    prevClip = {};
    Clear();
    const Ref<QelAudioSource> old = CurrentChannel();
    // From here on `CurrentChannel` is the new track's channel, so the old one had to be taken
    // first.
    toggle = !toggle;
    // The old channel is left playing at volume 0.
    volDownTween = TweenVol(old, old->Volume(), 0, time * FADE_OUT_SHARE);
    delayTween = Tween::Delay(this, time * START_DELAY_SHARE, [=, this] { FadeIn(clip, maxVol, time * FADE_IN_SHARE); })
                     .SetRealTime(useEstimatedTime)
                     .Id();
}

// Runs when the delay is over. While muted, the clip is set and the volume still rises, but the
// start is left to `UnMute`.
void BgMusicManager::FadeIn(const AudioClip& clip, float maxVol, float time) {
    CurrentChannel()->SetClip(clip);
    prevClip = clip;
    if (!muted)
        CurrentChannel()->Play();
    volUpTween = TweenVol(CurrentChannel(), 0, maxVol, time);
}

void BgMusicManager::PlayMenuClip() {
    PlaySeasonal(menuMusic);
}

void BgMusicManager::PlayMapClip() {
    PlaySeasonal(mapMusic);
}

void BgMusicManager::PlaySeasonal(const AudioClip& usualClip) {
    if (SeasonalPackManager::Instance()->IsChristmas())
        PlayChristmasClip();
    else
        PlayHalfVolume(usualClip);
}

void BgMusicManager::PlayChristmasClip() {
    PlayHalfVolume(QelAssetBundleManager::Instance()->GetXmasMusic("Xmas"));
}

void BgMusicManager::PlayNeverlandClip() {
    // The load may finish after the manager is gone, so the reference is tested before use.
    const auto play = [self = Ref(this)](const AudioClip& clip) {
        if (self)
            self->PlayHalfVolume(clip);
    };
    ResourceLoader::Instance()->GetAudioAsync(play, "bonusLevel", true);
}

void BgMusicManager::PlayHalfVolume(const AudioClip& clip) {
    Play(clip, HALF_VOLUME, FADE_TIME);
}

void BgMusicManager::PlayGameClip(const AudioClip& clip) {
    if (clip)
        PlayHalfVolume(clip);
    else
        QelLog::Error("Asking me to play null game clip");
}

void BgMusicManager::PlayRaidClip(const AudioClip& clip, float volume) {
    if (clip)
        Play(clip, volume, FADE_TIME);
    else
        QelLog::Error("Asking me to play null raid clip");
}

void BgMusicManager::PlayWinClip(const AudioClip& clip) {
    Play(clip, WIN_VOLUME, WIN_FADE_TIME);
}

void BgMusicManager::Mute() {
    muted = true;
    StopChannels();
}

void BgMusicManager::UnMute() {
    muted = false;
    MusicSettingChanged(IsMusicOn());
}

// The fade-in's target is the channel's present volume, read before `TweenVol` sets it to 0.
void BgMusicManager::MusicSettingChanged(bool on) {
    StopChannels();
    if (!on || muted)
        return;
    const Ref<QelAudioSource> channel = CurrentChannel();
    channel->Play();
    // A cross-fade under way brings the volume up by itself.
    if (!volUpTween || !TweenHandle(*volUpTween).IsActive())
        volUpTween = TweenVol(channel, 0, channel->Volume(), RETURN_FADE_TIME);
}

void BgMusicManager::StopChannels() {
    s1->Stop();
    s2->Stop();
}

// A delayed `FadeIn` left alive would put its older clip on whichever channel is current by then.
void BgMusicManager::Clear() {
    for (std::optional<int>* tween : {&volUpTween, &volDownTween, &delayTween})
        Tween::Cancel(std::exchange(*tween, std::nullopt));
}

int BgMusicManager::TweenVol(Ref<QelAudioSource> channel, float from, float to, float time) {
    SetAudioVolume(channel, from);
    return Tween::Value(this, from, to, time, [channel](float volume) { SetAudioVolume(channel, volume); })
        .SetRealTime(useEstimatedTime)
        .Id();
}

void BgMusicManager::SetAudioVolume(Ref<QelAudioSource> channel, float volume) {
    if (channel)
        channel->SetVolume(volume);
}

} // namespace zorbel
