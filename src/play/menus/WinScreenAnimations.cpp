/*
 * Plays the win effects by switching objects on and firing animator triggers. The three ShowYouWin
 * variants differ only in their banner, in whether it is hidden afterwards and in the
 * first-attempt pin, and they all go through ShowBanner. That method schedules its steps as delays
 * on this component and reports the end through the callback.
 */
#include "play/menus/WinScreenAnimations.h"

#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace zorbel {

COMPONENT(WinScreenAnimations);

namespace {

constexpr float FIRST_PIN_DELAY = 0.5f;
/// The pin leaves while the banner shrinks, in its last moments, and not after it.
constexpr float FIRST_PIN_LEAD = 0.4f;

} // namespace

void WinScreenAnimations::ShowBottomConfetti() {
    BottomConfetti->Owner().SetActive(true);
    cannonGlowPfx->SetActive(true);
}

void WinScreenAnimations::HideBottomConfetti() {
    BottomConfetti->SetTrigger("Exit");
}

void WinScreenAnimations::ShowFirstPinBanner() {
    FirstPinBanner->Owner().SetActive(true);
}

void WinScreenAnimations::HideFirstPinBanner() {
    FirstPinBanner->SetTrigger("Exit");
}

void WinScreenAnimations::ShowBubbleBurstEffectFromCannon() {
    if (cannonBubbleBurstPfx)
        cannonBubbleBurstPfx->SetActive(true);
    BottomConfetti->SetTrigger("Shoot");
}

void WinScreenAnimations::ShowYouWin(bool isFirstAttempt, float delay, Action onCompletion) {
    ShowBanner(YouWinObj, isFirstAttempt, delay, false, std::move(onCompletion));
}

void WinScreenAnimations::ShowYouWinVersion2(bool isFirstAttempt, float delay, Action onCompletion) {
    ShowBanner(YouWinObj2, isFirstAttempt, delay, true, std::move(onCompletion));
}

void WinScreenAnimations::ShowYouWinInNeverland(float delay, Action onCompletion) {
    ShowBanner(YouWinObj, false, delay, true, std::move(onCompletion));
}

void WinScreenAnimations::ShowBanner(Ref<SceneObject> banner, bool isFirstAttempt, float delay, bool hideAfter,
                                     Action onCompletion) {
    banner->SetActive(true);
    // With a delay of 2 the pin appears at 0.5 and starts to leave at 1.6. The lower bound keeps
    // its exit from being scheduled before its entry when the delay is short: 0.6 would otherwise
    // give 0.2.
    if (isFirstAttempt) {
        Tween::Delay(this, FIRST_PIN_DELAY, [this] { ShowFirstPinBanner(); });
        Tween::Delay(this, std::max(FIRST_PIN_DELAY, delay - FIRST_PIN_LEAD), [this] { HideFirstPinBanner(); });
    }
    Tween::Delay(this, delay, [banner, hideAfter, onCompletion] {
        if (hideAfter)
            banner->SetActive(false);
        // The callback may be empty.
        if (onCompletion)
            onCompletion();
    });
}

} // namespace zorbel
