/*
 * Counts the voices forward by one frame's time in a hook of the audio phase, and lets the mixer,
 * if one is open, follow along. The list holds weak pointers, so a voice lasts only as long as
 * someone else owns it. Because positions are counted here, they come out the same with a device,
 * in loopback or in silence.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Voice.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace zorbel {
namespace {

std::vector<std::weak_ptr<Voice>> voices;
std::unique_ptr<Mixer> mixer;
bool isLoopback = false;
bool isSuspended = false;
std::vector<float> mixed;
bool isKeepingStarts = false;
struct Started {
    std::string clip;
    std::weak_ptr<Voice> voice;
    float volume = 0;
    bool isHeard = false;
};
std::vector<Started> started;

void Advance(Voice& voice) {
    if (voice.paused)
        return;
    const double length = voice.clip.Length();
    // A pitch of 0 or less holds the voice where it is, so it does not end.
    voice.position += static_cast<double>(std::max(voice.pitch, 0.f)) / Time::FRAMES_PER_SECOND;
    if (voice.position < length)
        return;
    // The overshoot is kept, so a looping 2 second clip that reaches 2.01 goes on from 0.01. A
    // clip of length 0 ends even when it loops, as `fmod` by 0 gives no number.
    if (voice.loop && length > 0)
        voice.position = std::fmod(voice.position, length);
    else
        voice.ended = true;
}

void MixFrame() {
    // Expired voices must go first, because building a shared pointer from one throws. `sounding`
    // then keeps the rest alive for the whole frame.
    std::erase_if(voices, [](const std::weak_ptr<Voice>& voice) { return voice.expired() || voice.lock()->ended; });
    const std::vector<std::shared_ptr<Voice>> sounding(voices.begin(), voices.end());
    for (Started& each : started)
        if (const auto voice = each.voice.lock(); voice && !std::exchange(each.isHeard, true))
            each.volume = voice->volume;
    if (mixer) {
        mixer->Follow(sounding);
        if (isLoopback)
            mixer->Render(Audio::LOOPBACK_RATE / Time::FRAMES_PER_SECOND, mixed);
    }
    // Advancing comes last, so a new voice is mixed from its start, and one that ends here is
    // dropped in the next frame.
    for (const std::shared_ptr<Voice>& voice : sounding)
        Advance(*voice);
}

const FrameHook hook(Phase::Audio, &MixFrame);

} // namespace

std::shared_ptr<Voice> Voice::Start(const AudioClip& clip) {
    auto voice = std::make_shared<Voice>(Voice{.clip = clip});
    voices.push_back(voice);
    if (isKeepingStarts)
        started.push_back({clip.Name(), voice});
    return voice;
}

void Audio::Open(Output output) {
    Close();
    if (output == Output::Silent)
        return;
    isLoopback = output == Output::Loopback;
    mixer = Mixer::Open(isLoopback);
    if (!mixer)
        Log::Info("There is no sound device, so the game is silent");
    // The device must be closed before the library's own clean-up, which was registered as it opened.
    std::atexit(&Close);
}

void Audio::Close() {
    mixer.reset();
    isSuspended = false;
}

void Audio::SetSuspended(bool suspended) {
    if (std::exchange(isSuspended, suspended) != suspended && mixer)
        mixer->SetSuspended(suspended);
}

std::vector<float> Audio::TakeSamples() {
    return std::exchange(mixed, {});
}

std::vector<Audio::Start> Audio::TakeStarts() {
    isKeepingStarts = true;
    std::vector<Start> starts;
    for (Started& each : std::exchange(started, {}))
        starts.push_back({std::move(each.clip), each.volume});
    return starts;
}

} // namespace zorbel
