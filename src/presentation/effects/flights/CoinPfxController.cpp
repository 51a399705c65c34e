/*
 * Keeps a pool of inactive copies of `coinTemplate` and flies them one by one to `destination`. A
 * show publishes its timing, then starts a routine that plans a flight for each pooled object and
 * launches it as a routine of its own, `gap` seconds apart. Coins and gems differ in what happens
 * before the launch, but share `Fly`, which moves the object by the curves, raises the two events
 * and hides it for reuse. The pool is filled in `OnStart`; a show that finds it empty ends without
 * raising an event.
 */
#include "presentation/effects/flights/CoinPfxController.h"

#include "platform/core/Random.h"
#include "platform/device/AppInfo.h"
#include "platform/input/Input.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"
#include "platform/tween/Tween.h"

#include <algorithm>

namespace zorbel {

COMPONENT(CoinPfxController);
COMPONENT(Gem_Pfx);

namespace {

constexpr float DEPTH_STEP = 0.05f;
constexpr float POP_SECONDS = 0.5f;
constexpr float GEM_HIDDEN_SECONDS = 0.5f;
constexpr float GEM_SHOWN_SECONDS = 2;
constexpr float ARRIVED_AT = 0.99f;

} // namespace

void CoinPfxController::Show(int count, float duration) {
    // Ten coins with a duration of 1 and a gap of 0.05 publish 0.1 per coin and 0.1 + 0.05 * 8 =
    // 0.5 in total.
    EffectDuration = count > 0 ? duration / static_cast<float>(count) : 0;
    totalDuration = count > 0 ? EffectDuration + gap * static_cast<float>(count - 2) : 0;
    StartRoutine(ShowCoinEffect(count));
}

void CoinPfxController::Show(int count, const Ref<SceneObject>& startPoint) {
    source = startPoint;
    Show(count);
}

void CoinPfxController::Show(int count, const Ref<SceneObject>& startPoint, const Ref<SceneObject>& endPoint) {
    destination = endPoint;
    Show(count, startPoint);
}

void CoinPfxController::Show(int count, Vec3 startPos) {
    startPosition = startPos;
    Show(count);
}

void CoinPfxController::ShowGemFlyInWinScreen(int count) {
    // `effectDuration` is the configured field, and `EffectDuration` the published one.
    EffectDuration = count > 0 ? effectDuration : 0;
    totalDuration = count > 0 ? effectDuration - gap + GEM_SHOWN_SECONDS : 0;
    StartRoutine(ShowGemFlyEffect(count));
}

// A position given for one show wins over `source`; with neither, it is the world origin.
Vec3 CoinPfxController::StartPosition() const {
    return startPosition.value_or(source ? source->Position() : Vec3(0));
}

Ref<SceneObject> CoinPfxController::GetNewInstance() {
    const auto coin = Instantiate(coinTemplate, Owner());
    coin->SetActive(false);
    return instancesQueue.emplace_back(coin);
}

void CoinPfxController::OnStart() {
    for (int i = 0; i < initialInstanceCount; ++i)
        GetNewInstance();
}

void CoinPfxController::OnFrame() {
    if (AppInfo::IsDebugBuild() && destination && Input::KeyDown(Key::E))
        StartRoutine(ShowCoinEffect(initialInstanceCount));
}

Routine CoinPfxController::ShowCoinEffect(int count) {
    if (instancesQueue.empty())
        co_return;
    // The object that pops up here is also the first one launched below, so it flies off from
    // where it waited, give or take its scatter.
    if (waitSecBeforeMove > 0 && count > 0) {
        const auto first = instancesQueue.front();
        first->SetPosition(StartPosition());
        first->SetLocalScale(0);
        first->SetActive(true);
        Tween::Scale(first, 1, POP_SECONDS).SetEase(Ease::OutBack);
        co_await Seconds(waitSecBeforeMove);
    }
    // The pool limits the launches, but the flight time still follows `count`: 20 coins from a
    // pool of 8 give 8 flights, each lasting a twentieth of `effectDuration`.
    for (int i = 0; i < count && i < std::ssize(instancesQueue); ++i) {
        // The start is read anew for each launch, so a moving `source` is followed.
        StartRoutine(CoinMoveEffect(PlanFlight(i, count, StartPosition())));
        co_await Seconds(gap);
    }
    // Flights under way carry their own start, so the position can be dropped after the last
    // launch.
    startPosition.reset();
}

Routine CoinPfxController::ShowGemFlyEffect(int count) {
    if (instancesQueue.empty())
        co_return;
    for (int i = 0; i < count && i < std::ssize(instancesQueue); ++i) {
        StartRoutine(GemMoveEffect(PlanFlight(i, count, GemStartPosRef->Position())));
        co_await Seconds(gap);
    }
    startPosition.reset();
}

// The flight is taken by value because the routine outlives the temporary it is started with. The
// frame between placing and showing lets the coin appear at its start and not where its last
// flight ended.
Routine CoinPfxController::CoinMoveEffect(Flight flight) {
    flight.coinObj->SetPosition(flight.startPos);
    co_await NextFrame();
    flight.coinObj->SetActive(true);
    co_await Fly(flight, true);
}

Routine CoinPfxController::GemMoveEffect(Flight flight) {
    flight.coinObj->SetPosition(flight.startPos);
    co_await NextFrame();
    // The gem stays hidden for half a second, then rests in view for two before it flies.
    co_await Seconds(GEM_HIDDEN_SECONDS);
    flight.coinObj->SetActive(true);
    co_await Seconds(GEM_SHOWN_SECONDS);
    flight.coinObj->GetComponent<Gem_Pfx>()->ShowTrail();
    co_await Fly(flight, false);
}

Routine CoinPfxController::Fly(Flight flight, bool scaled) {
    const auto [coin, from, to, startAngle, duration] = flight;
    const double start = Time::Scaled();
    onCoinStartMoving.Raise();
    coin->SetRotation(NoRotation());
    while (true) {
        // A duration of 0 counts as arrived, which also avoids dividing by it.
        const float progress = duration > 0 ? Clamp01(static_cast<float>(Time::Scaled() - start) / duration) : 1;
        // X and Y follow separate curves, so differing curves bend the path. The interpolation is
        // unclamped, so a curve may overshoot the target.
        coin->SetPosition({GetValue(from.x, to.x, movementCurveX.Evaluate(progress)),
                           GetValue(from.y, to.y, movementCurveY.Evaluate(progress)),
                           GetValue(from.z, to.z, progress)});
        if (scaled)
            coin->SetLocalScale(scaleValueCurve.Evaluate(progress));
        if (rotatePfxElement)
            coin->SetAngle(startAngle + progress * rotationMulti * 360);
        if (progress >= ARRIVED_AT)
            break;
        co_await NextFrame();
    }
    onCoinReachDestination.Raise();
    coin->SetActive(false);
}

CoinPfxController::Flight CoinPfxController::PlanFlight(int index, int count, Vec3 base) const {
    // The depth step keeps the objects from sharing one plane: index 3 starts at 0.15 along z from
    // the base, or at -0.15 with `lastAbove`.
    const Vec3 scatter(Random::Range(-spread, spread), 0,
                       (lastAbove ? -DEPTH_STEP : DEPTH_STEP) * static_cast<float>(index));
    return {instancesQueue[index], base + scatter, destination->Position(), static_cast<float>(Random::Range(0, 360)),
            effectDuration / static_cast<float>(std::max(count, 2))};
}

void Gem_Pfx::ShowTrail() {
    trailPfx->SetActive(true);
    // Clearing before the trail is shown drops what it recorded earlier, such as the jump back to
    // the start.
    trail->Clear();
    trail->Owner().SetActive(true);
}

} // namespace zorbel
