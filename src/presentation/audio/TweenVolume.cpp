/*
 * Moves a source's volume from one level to another, a step each frame. `StartTween` notes the
 * start time and both levels, and a new call replaces a fade under way.
 */
#include "presentation/audio/TweenVolume.h"

#include "foundation/ui/tweens/Progress.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(TweenVolume);

void TweenVolume::OnCreate() {
    if (!audioSource)
        audioSource = GetComponent<QelAudioSource>();
}

void TweenVolume::StartTween(float from, float to, float seconds) {
    startTime = Time::Real();
    audioSource->SetVolume(from);
    duration = seconds;
    startVol = from;
    endVol = to;
    isTweeening = true;
}

void TweenVolume::OnFrame() {
    if (!isTweeening)
        return;
    const float progress = Progress(startTime, Time::Real(), duration);
    // At the end `endVol` itself is set, so no rounding is left over.
    isTweeening = progress < 1;
    audioSource->SetVolume(isTweeening ? Lerp(startVol, endVol, progress) : endVol);
}

} // namespace zorbel
