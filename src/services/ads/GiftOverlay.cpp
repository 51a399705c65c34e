/*
 * Plays the gift box as one timed routine, which both `Show` overloads start with different
 * arguments. Tweens and waits run in real time, so the box also plays while game time stands
 * still.
 */
#include "services/ads/GiftOverlay.h"

#include "platform/scene/Routine.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(GiftOverlay);

namespace {

constexpr float SHAKE_DEGREES = 9;
constexpr int SHAKES = 3;
constexpr float BURST_SCALE = 1.5f;

} // namespace

void GiftOverlay::Show(const Sprite& reward, Action afterReveal) {
    StartRoutine(Play(reward, {}, std::move(afterReveal)));
}

void GiftOverlay::Show(Action onReveal) {
    StartRoutine(Play(std::nullopt, std::move(onReveal), {}));
}

Vec3 GiftOverlay::GiftPosition() const {
    return giftBox->Position();
}

Routine GiftOverlay::Play(std::optional<Sprite> reward, Action onReveal, Action afterReveal) {
    playing = true;
    giftBoxParent->SetActive(true);
    giftBox->SetActive(true);
    // An earlier play leaves the box enlarged and transparent, so scale, angle and alpha are set
    // afresh.
    giftBox->SetLocalScale(Vec3(0.01f));
    giftBox->SetLocalAngle(-SHAKE_DEGREES);
    giftBox->GetComponent<CanvasGroup>()->alpha = 1;
    rewardImage->Owner().SetActive(false);
    rays->SetActive(false);

    Tween::Scale(giftBox, 1, DROP_SECONDS).SetEase(Ease::OutBack).SetRealTime();
    co_await RealSeconds(DROP_SECONDS);
    // One swing takes 0.6 / (2 * 3) = 0.1 s, so three shakes there and back fill the wait below.
    Tween::RotateZ(giftBox, SHAKE_DEGREES, SHAKE_SECONDS / (2 * SHAKES))
        .SetEase(Ease::InOutSine)
        .PingPong(SHAKES)
        .SetRealTime();
    co_await RealSeconds(SHAKE_SECONDS);
    giftBox->SetLocalAngle(0);

    Tween::Scale(giftBox, BURST_SCALE, BURST_SECONDS).SetEase(Ease::OutQuad).SetRealTime();
    Tween::Alpha(giftBox, 0, BURST_SECONDS).SetRealTime();
    rays->SetActive(true);
    if (reward) {
        rewardImage->sprite = *reward;
        rewardImage->Owner().SetActive(true);
        rewardImage->Owner().SetLocalScale(Vec3(0.01f));
        Tween::Scale(rewardImage->Owner(), 1, BURST_SECONDS).SetEase(Ease::OutBack).SetRealTime();
    }
    if (onReveal)
        onReveal();
    co_await RealSeconds(BURST_SECONDS + HOLD_SECONDS);

    giftBoxParent->SetActive(false);
    // Cleared before the action runs, so that the action finds the overlay free.
    playing = false;
    if (afterReveal)
        afterReveal();
}

} // namespace zorbel
