/*
 * Puts two gates before an audio source: the player's setting, through `CanPlay`, and the crowding
 * of equal sounds, through `StartShare`. `Play` uses the second only to drop a doubled start,
 * while `PlayOneShot` also scales its volume by the share. The list of recent starts is common to
 * all instances, so sources on different objects hold each other back. Reading and writing clip,
 * volume, loop and pitch passes neither gate.
 */
#include "presentation/audio/QelAudioSource.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Time.h"

#include <vector>

namespace zorbel {

COMPONENT(QelAudioSource);

namespace {

struct Start {
    AudioClip clip;
    float pitch;
    std::int64_t frame;
};

/// The starts of this frame and the one before.
std::vector<Start> starts;

} // namespace

void QelAudioSource::OnCreate() {
    Check();
}

void QelAudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void QelAudioSource::OnStart() {
    if (playOnStart)
        Play();
}

// The order of the tests matters: `Check` fills `source` before it is used, and a start that the
// setting forbids is not counted in `StartShare`.
void QelAudioSource::Play() {
    // A source of an object's own plays at its own volume, so only the start that would double another is dropped.
    if (CanPlay() && Check() && StartShare(source->clip, source->pitch) > 0)
        source->Play();
}

void QelAudioSource::Play(const AudioClip& clip, float volume, bool loop) {
    if (!Check())
        return;
    source->clip = clip;
    source->volume = volume;
    source->loop = loop;
    Play();
}

void QelAudioSource::PlayOneShot(const AudioClip& clip, float volume) {
    if (!CanPlay() || !Check())
        return;
    if (const float share = StartShare(clip, source->pitch); share > 0)
        source->PlayOneShot(clip, volume * share);
}

void QelAudioSource::Stop() {
    if (source)
        source->Stop();
}

// A source bound to `NONE` is not allowed to play, nor is any source while the settings do not
// exist.
bool QelAudioSource::CanPlay() const {
    if (!QelSetting::HasInstance())
        return false;
    const auto& setting = QelSetting::Instance()->userSetting;
    return (binding == SettingBinding::SOUND && setting.soundOn) ||
           (binding == SettingBinding::MUSIC && setting.musicOn);
}

// Calling this records a start, so it is for use right before playing. Three starts of a clip at
// different pitches in one frame get 1, 1/3 and 1/9, about 1.44 in all. One start in each of
// frames 10, 11 and 12 gets 1, 1/3 and 1/3, because frame 10 is forgotten by frame 12.
float QelAudioSource::StartShare(const AudioClip& clip, float pitch) {
    constexpr float BURST_SHARE = 1 / 3.f;
    const std::int64_t frame = Time::FrameCount();
    std::erase_if(starts, [&](const Start& each) { return each.frame < frame - 1; });
    float share = 1;
    for (const Start& each : starts) {
        if (each.clip != clip)
            continue;
        // A dropped start is not recorded, so it takes nothing off the share of later ones.
        if (each.pitch == pitch && each.frame == frame)
            return 0;
        share *= BURST_SHARE;
    }
    starts.push_back({clip, pitch, frame});
    return share;
}

bool QelAudioSource::Check() {
    source = Wrapped();
    if (!source)
        QelLog::Error(Owner().name + " - add AudioSource");
    return static_cast<bool>(source);
}

// Finds the source without storing it, which is left to `Check`. The accessors below use the
// result untested, so they need an object that has an `AudioSource`.
Ref<AudioSource> QelAudioSource::Wrapped() const {
    if (source)
        return source;
    return GetComponent<AudioSource>();
}

bool QelAudioSource::Loop() const {
    return Wrapped()->loop;
}

void QelAudioSource::SetLoop(bool loop) {
    Wrapped()->loop = loop;
}

AudioClip QelAudioSource::Clip() const {
    return Wrapped()->clip;
}

void QelAudioSource::SetClip(const AudioClip& clip) {
    Wrapped()->clip = clip;
}

float QelAudioSource::Volume() const {
    return Wrapped()->volume;
}

void QelAudioSource::SetVolume(float volume) {
    Wrapped()->volume = volume;
}

float QelAudioSource::Pitch() const {
    return Wrapped()->pitch;
}

void QelAudioSource::SetPitch(float pitch) {
    Wrapped()->pitch = pitch;
}

} // namespace zorbel
