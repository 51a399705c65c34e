/*
 * Plays sounds in two ways: through a pool of sources cloned from mySource, where each sound has
 * its own pitch and loop flag, or as one-shots on mySource itself. Both first ask CanPlaySound, so
 * with sound off a request simply does nothing.
 */
#include "presentation/audio/BaseManager.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "foundation/QelSetting.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tween.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(BaseManager);

namespace {
// The hook is filled during static initialization, so the manager is looked up at each click, and
// a click without one is silent.
const GameHooks::Fill clickFill{GameHooks::buttonClick, [] {
                                    if (BaseManager::HasInstance())
                                        BaseManager::Instance()->Click();
                                }};
} // namespace

namespace {

constexpr int POOL_SIZE = 25;
constexpr float PLANE_OPEN_VOLUME = 0.9f;
constexpr float CLICK_VOLUME = 0.3f;

} // namespace

void BaseManager::OnStart() {
    for (int i = 0; i < POOL_SIZE; ++i)
        NewSource();
}

void BaseManager::CreatePlayAudioObject(const AudioClip& clip, float volume, float pitch) {
    CreatePlayAudioObject(clip, volume, "", false, pitch);
}

// The type of the third argument picks the overload: true asks for a loop, 1.2f for a pitch.
void BaseManager::CreatePlayAudioObject(const AudioClip& clip, float volume, bool loop) {
    CreatePlayAudioObject(clip, volume, "", loop);
}

void BaseManager::CreatePlayAudioObject(const AudioClip& clip, float volume, const char* /*objectName*/, bool loop,
                                        float pitch) {
    if (!CanPlaySound())
        return;
    if (!clip) {
        QelLog::Error("Clip is null");
        return;
    }
    // Asked only once the sound is allowed and the clip is there. A share of 0 drops the sound;
    // otherwise it scales the volume, so 0.3 with a share of 0.5 plays at 0.15.
    const float share = QelAudioSource::StartShare(clip, pitch);
    if (share == 0)
        return;
    AudioSource& source = *GetSource();
    // A reused source still has the settings of its last sound, so all four are written before it
    // plays.
    source.clip = clip;
    source.volume = volume * share;
    source.loop = loop;
    source.pitch = pitch;
    source.Play();
}

void BaseManager::PlayOneShot(const AudioClip& clip, float volume) {
    if (CanPlaySound())
        mySource->PlayOneShot(clip, volume);
}

void BaseManager::Click() {
    CreatePlayAudioObject(sfxUI.button, CLICK_VOLUME);
}

void BaseManager::PlaneOpen() {
    PlayOneShot(sfxUI.open, PLANE_OPEN_VOLUME);
}

void BaseManager::PlaneOpenD(float delay) {
    Tween::Delay(this, delay, [this] { PlaneOpen(); });
}

void BaseManager::PlaneClose() {
    PlayOneShot(sfxUI.close, 1);
}

bool BaseManager::CanPlaySound() const {
    // The order matters: the settings instance has to exist before its sound switch is read.
    return InstanceId().IsAlive() && mySource && QelSetting::HasInstance() &&
           QelSetting::Instance()->userSetting.soundOn;
}

Ref<AudioSource> BaseManager::GetSource() {
    for (const Ref<AudioSource>& source : audioSources)
        if (!source->IsPlaying())
            return source;
    // With all 25 sources of the initial pool playing, a 26th is made and joins the pool for later
    // sounds.
    return NewSource();
}

Ref<AudioSource> BaseManager::NewSource() {
    // Returned by value, because a reference into the vector would not survive its next growth.
    return audioSources.emplace_back(Instantiate(mySource, Owner())->GetComponent<AudioSource>());
}

} // namespace zorbel
