/*
 * Turns the component's fields into voices that it owns. The shared pointers here keep a sound
 * going, so stopping means letting go of them. `UpdateVoices` copies the fields into the voices at
 * each start and again at the end of the frame.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Voice.h"

#include <algorithm>

namespace zorbel {

COMPONENT(AudioSource);

void AudioSource::Play() {
    if (!clip || !CanSound())
        return;
    voice = Voice::Start(clip);
    UpdateVoices();
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!oneShot || !CanSound())
        return;
    oneShots.push_back({Voice::Start(oneShot), volumeScale});
    UpdateVoices();
}

void AudioSource::Stop() {
    voice.reset();
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return IsClipPlaying() || std::ranges::any_of(oneShots, [](const OneShot& each) { return !each.voice->ended; });
}

float AudioSource::Position() const {
    return IsClipPlaying() ? static_cast<float>(voice->position) : 0;
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnEndOfFrame() {
    UpdateVoices();
}

// Not `IsActiveAndEnabled`: a neighbour may play while it is being enabled, before this component's turn has come.
bool AudioSource::CanSound() const {
    return IsEnabled() && Owner().IsActive();
}

bool AudioSource::IsClipPlaying() const {
    // Comparing the clips makes a voice count as over once the field holds another clip;
    // `UpdateVoices` then lets go of it.
    return voice && !voice->ended && voice->clip == clip;
}

void AudioSource::UpdateVoices() {
    if (IsClipPlaying()) {
        voice->volume = volume;
        voice->pitch = pitch;
        voice->loop = loop;
    } else {
        voice.reset();
    }
    std::erase_if(oneShots, [](const OneShot& each) { return each.voice->ended; });
    for (const OneShot& each : oneShots) {
        // At volume 0.5, a one-shot scaled by 0.5 sounds at 0.25. The loop field is not passed on
        // to one-shots.
        each.voice->volume = volume * each.volumeScale;
        each.voice->pitch = pitch;
    }
}

} // namespace zorbel
