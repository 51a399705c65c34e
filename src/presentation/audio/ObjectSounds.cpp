/*
 * Ties sounds to the life of an object: its clicks, its activation, its hiding or a switch. The
 * click, panel and `AudioOnEnable` components go through `BaseManager` and stay silent when there
 * is none. `PlayAudioOnStart` and `ToggleAudio` drive the object's own source instead, and ask
 * `GateAllows` just before they start it.
 */
#include "presentation/audio/ObjectSounds.h"

#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(ClickSound);
COMPONENT(PlayPlaneSound);
COMPONENT(AudioOnEnable);
COMPONENT(AutoAudio);
COMPONENT(PlayAudioOnStart);
COMPONENT(ToggleAudio);

namespace {

constexpr float PLANE_OPEN_DELAY = 0.1f;
constexpr float FADE_START_VOLUME = 0.2f;

/// A `QelAudioSource` beside a source is its gate: with one, the source starts only when the player's setting allows.
bool GateAllows(const AudioSource& source) {
    const auto gate = source.GetComponent<QelAudioSource>();
    return !gate || gate->CanPlay();
}

} // namespace

void ClickSound::PlaySound() {
    if (BaseManager::HasInstance())
        BaseManager::Instance()->Click();
}

void PlayPlaneSound::OnEnable() {
    canPlayOpen = true;
    tweenId = Tween::Delay(this, PLANE_OPEN_DELAY, [this] { PlayPlaneOpen(); }).Id();
}

// Clearing `canPlayOpen` makes the sound play once per activation, even if this is also called
// from outside before the delay ends. The close sound is armed only here, so a panel that made no
// open sound on this showing does not arm one.
void PlayPlaneSound::PlayPlaneOpen() {
    if (!BaseManager::HasInstance() || !canPlayOpen)
        return;
    canPlayOpen = false;
    BaseManager::Instance()->PlaneOpen();
    canPlayClose = true;
}

void PlayPlaneSound::OnDisable() {
    // Without this, a panel hidden within the 0.1 seconds would still sound its opening
    // afterwards.
    Tween::Cancel(tweenId);
    if (!BaseManager::HasInstance() || !canPlayClose)
        return;
    canPlayClose = false;
    BaseManager::Instance()->PlaneClose();
}

void AudioOnEnable::OnEnable() {
    if (BaseManager::HasInstance())
        BaseManager::Instance()->CreatePlayAudioObject(AudioClip, Volume);
}

void PlayAudioOnStart::OnCreate() {
    FindSource();
}

void PlayAudioOnStart::OnEnable() {
    Play();
}

void PlayAudioOnStart::OnDisable() {
    Tween::CancelAll(this);
}

void PlayAudioOnStart::Play() {
    Tween::Delay(this, delay, [this] { PlayNow(); }).SetRealTime(useEstimatedTime);
}

void PlayAudioOnStart::Play(const AudioClip& clip) {
    // The clip may be given before `OnCreate` has run, so the source is looked up here too.
    FindSource();
    source->clip = clip;
    Play();
}

void PlayAudioOnStart::PlayNow() {
    FindSource();
    if (!GateAllows(*source))
        return;
    if (fadeTime > 0)
        FadeVol();
    source->Play();
}

void PlayAudioOnStart::FadeVol() {
    // The source's volume is the target of the fade, so it must be read before the next line
    // lowers it. The other way round, the fade would run from 0.2 to 0.2.
    Tween::Value(this, FADE_START_VOLUME, source->volume, fadeTime, [this](float volume) { source->volume = volume; });
    source->volume = FADE_START_VOLUME;
}

void PlayAudioOnStart::FindSource() {
    if (!source)
        source = GetComponent<AudioSource>();
}

void ToggleAudio::OnCreate() {
    myAudio = GetComponent<AudioSource>();
    Toggle(initialValue);
}

void ToggleAudio::Toggle(bool value) {
    // A call that comes before `OnCreate` has no effect, and `initialValue` then decides.
    if (!myAudio)
        return;
    myAudio->SetEnabled(value);
    // A source that already plays is left alone, so switching on twice does not restart the sound.
    if (value && !myAudio->IsPlaying() && GateAllows(*myAudio))
        myAudio->Play();
}

} // namespace zorbel
