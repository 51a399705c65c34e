#include "presentation/audio/QelAudioSource.h"

#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "platform/audio/AudioSource.h"

namespace zorbel {

COMPONENT(QelAudioSource);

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

void QelAudioSource::Play() {
    if (CanPlay() && Check())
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
    if (CanPlay() && Check())
        source->PlayOneShot(clip, volume);
}

void QelAudioSource::Stop() {
    if (source)
        source->Stop();
}

bool QelAudioSource::CanPlay() const {
    if (!QelSetting::HasInstance())
        return false;
    const auto& setting = QelSetting::Instance()->userSetting;
    return (binding == SettingBinding::SOUND && setting.soundOn) ||
           (binding == SettingBinding::MUSIC && setting.musicOn);
}

bool QelAudioSource::Check() {
    source = Wrapped();
    if (!source)
        QelLog::Error(Owner().name + " - add AudioSource");
    return static_cast<bool>(source);
}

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
