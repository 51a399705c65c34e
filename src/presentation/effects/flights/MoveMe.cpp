/*
 * Runs a reward icon through a chain of tweens, each started by the completion of the one before:
 * fade in, an optional move to a second point, pop, delay, then flight and shrinking together. The
 * award waits in `toAward` from `SetupItem` until `Arrive` or an earlier `AwardNow` takes it. All
 * tweens belong to this component, so disabling it cancels whichever step is running, and the
 * chain goes no further.
 */
#include "presentation/effects/flights/MoveMe.h"

#include "gamedata/progress/UnlockManager.h"
#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "presentation/effects/SelfDestroy.h"

#include <charconv>

namespace zorbel {

COMPONENT(MoveMe);

namespace {

constexpr float POP_SECONDS = 0.5f;

} // namespace

void MoveMe::Show(int count, Action award, bool unscaledTime) {
    // The empty text for a count of 1 also brings up `infinitySymbol`, if there is one.
    Show(count == 1 ? "" : std::to_string(count), std::move(award), unscaledTime);
}

void MoveMe::Show(const std::string& countStr, Action award, bool unscaledTime, bool showParticleEffect) {
    SetupItem(
        countStr, std::move(award), unscaledTime, [=, this] { MoveItemToDestination(unscaledTime); },
        showParticleEffect);
}

void MoveMe::Show(const std::string& countStr, Vec3 secondaryPoint, float secondDuration, Action onReachSecond,
                  Action award, bool unscaledTime) {
    const Action goOn = [=, this] {
        if (onReachSecond)
            onReachSecond();
        MoveItemToDestination(unscaledTime);
    };
    SetupItem(countStr, std::move(award), unscaledTime,
              [=, this] { MoveItemToSecondaryPoint(secondaryPoint, secondDuration, unscaledTime, goOn); });
}

void MoveMe::SetupItem(const std::string& countStr, Action award, bool unscaledTime, Action callback,
                       bool showParticleEffect) {
    // The icon is made active before `cg` and `wings`, which `OnCreate` looks up, are used.
    Owner().SetActive(true);
    toAward = std::move(award);
    if (counter)
        counter->text = CountToShow(countStr);
    if (infinitySymbol)
        infinitySymbol->SetActive(countStr.empty());
    cg->alpha = 0;
    ShowWings(showParticleEffect);
    Tween::Alpha(this, 1, showTime).SetRealTime(unscaledTime).OnComplete(this, std::move(callback));
}

void MoveMe::MoveItemToSecondaryPoint(Vec3 secondaryPoint, float duration, bool unscaledTime, Action callback,
                                      Ease ease) {
    Tween::Move(this, secondaryPoint, duration)
        .SetEase(ease)
        .SetRealTime(unscaledTime)
        .OnComplete(this, std::move(callback));
}

void MoveMe::MoveItemToDestination(bool unscaledTime) {
    Tween::Scale(this, maxSize, POP_SECONDS)
        .SetEase(Ease::OutBack)
        .SetRealTime(unscaledTime)
        .OnComplete(this, [=, this] {
            ShowWings(true);
            Tween::Delay(this, delay, [=, this] { Fly(unscaledTime); }).SetRealTime(unscaledTime);
        });
}

void MoveMe::AwardNow() {
    // The award is taken out before it runs, so neither a repeated call nor one made from within
    // the award can grant it twice.
    if (const Action award = std::exchange(toAward, {}))
        award();
}

void MoveMe::OnCreate() {
    cg = GetComponent<CanvasGroup>();
    Owner().SetLocalScale(minSize);
    if (containWings)
        wings = Owner().Child(0);
    ShowWings(false);
}

void MoveMe::OnEnable() {
    if (autoShow)
        Show(0, {});
}

void MoveMe::OnDisable() {
    Tween::CancelAll(this);
}

// Doubles the shown number only; the award itself runs as the caller gave it. The whole text must
// be an integer: "25" becomes "50", while "x3", an empty text or a number too large for an int
// stays as it is.
std::string MoveMe::CountToShow(const std::string& countStr) {
    int count = 0;
    const char* end = countStr.data() + countStr.size();
    const auto [stop, error] = std::from_chars(countStr.data(), end, count);
    if (error != std::errc() || stop != end || !UnlockManager::Instance()->isDoubleReward)
        return countStr;
    // Widening first keeps the product from overflowing: 2000000000 gives 4000000000.
    doubleValue = 2 * std::int64_t{count};
    return std::to_string(doubleValue);
}

void MoveMe::ShowWings(bool shown) {
    if (wings)
        wings->SetActive(shown);
}

void MoveMe::Fly(bool unscaledTime) {
    const TweenHandle shrink = Tween::Scale(this, minSize, travelTime).SetRealTime(unscaledTime);
    // With nowhere to fly, the icon shrinks in place, and the end of the shrinking counts as the
    // arrival.
    if (!destination) {
        shrink.OnComplete(this, [this] { Arrive(); });
        return;
    }
    const Vec3 from = Owner().Position(), to = destination->Position();
    // The path swings left for a target above and to the left or straight up, and right for the
    // others. From (0, 0) to (-3, 5) with a `multiplierManipu` of 2, the third point is (-5, 5).
    const bool upAndLeft = to.x <= from.x && to.y > from.y;
    const Vec3 swing(upAndLeft ? -multiplierManipu : multiplierManipu, 0, 0);
    Tween::MoveBezier(this, {from, to, to + swing, to}, travelTime)
        .SetEase(moveType)
        .SetRealTime(unscaledTime)
        .OnComplete(this, [this] { Arrive(); });
}

void MoveMe::Arrive() {
    // The award comes before the icon is destroyed, since `toAward` is a member of it.
    AwardNow();
    SelfDestroy::LeaveBehind(toSpawn, Owner().Position());
    Destroy(Owner());
}

} // namespace zorbel
