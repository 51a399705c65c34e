/*
 * Carries a bubble along its path, from the flight of a shot to the burst that destroys it.
 * UpdateMove advances a shot by its velocity and asks `motionDelegate` about walls, Rebound turns
 * it back, and LeaveField gives it up once it is out. Moves to a known place run as a routine
 * instead, and tweenTo shares `isMoving` with the shot. FinalMove hands a bubble to physics, and
 * shootUp then bursts and destroys it.
 */
#include "board/bubble/Bubble.h"

#include "board/BubbleBoard.h"
#include "board/BubbleGrid.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "play/GameplayController.h"
#include "play/hud/GameplayScoreBoard.h"
#include "presentation/effects/flights/ParticleAttractorLinear.h"
#include "presentation/effects/flights/ParticleAttractorLinearSpawner.h"
#include "rewards/chest/BubbleChestUI.h"

namespace zorbel {

namespace {

/// How much longer a shot gets for each unit of its speed.
constexpr float STRETCH = 1.25f;
/// A move ends this close to its destination.
constexpr float ARRIVAL_DISTANCE = 0.05f;
constexpr float SHOWER_LAUNCH_FORCE = 250;

void PointUp(SceneObject& object, Vec2 direction) {
    // Up (0, 1) gives 0 and right (1, 0) gives -90; a zero vector has no direction and gets 0.
    object.SetAngle(Normalized(direction) == Vec2(0) ? 0 : std::atan2(-direction.x, direction.y) * RAD_TO_DEG);
}

} // namespace

void Bubble::QelUpdate() {
    const auto controller = isMoving ? gameplayController() : nullptr;
    if (!controller || std::ranges::count(controller->_flyingBubbles, Ref(this)) == 0)
        return;
    // Flames are drawn upward, and trail behind.
    PointUp(Owner(), isMarkedOnFire ? -velocity : velocity);
    Owner().SetLocalScale({DEFAULT_SCALE, DEFAULT_SCALE + STRETCH * Length(velocity), DEFAULT_SCALE});
}

void Bubble::UpdateMove() {
    if (!isMoving)
        return;
    // Velocity is a distance per call, with no frame time in it, so the speed of a shot follows
    // how often this runs.
    Vec3 next = Owner().Position() + Vec3(velocity, 0);
    // While a fireball touches bubbles it skips the rebound, so the wall test below can still find
    // it at a side wall and take it out of play.
    const bool isBurningThrough = ID == BubbleIds::FIREBALL && !TouchedBubbles.empty();
    if (motionDelegate && !isBurningThrough)
        next = Rebound(next);
    Owner().SetPosition(next);
    if (isMarkedOnFire)
        PointUp(Owner(), -velocity);

    const int wall = motionDelegate ? motionDelegate(next, this) : NO_WALL;
    if (wall != NO_WALL && wall != TOP_WALL)
        LeaveField();
}

Vec3 Bubble::Rebound(Vec3 next) {
    const int wall = motionDelegate(next, this);
    if (wall == LEFT_WALL || wall == RIGHT_WALL) {
        tempx = wall == LEFT_WALL ? 1 : -1;
        next.x = (wall == LEFT_WALL ? GameplayController::LeftWall : GameplayController::RightWall) +
                 tempx * BubbleGrid::HALF_CELL;
        // Exactly where the straight path meets the wall, so that the shot keeps to the aim guide's line.
        if (!GlobalData::IsCircularLevel() && velocity.x != 0)
            next.y = reboundPoint.y + (next.x - reboundPoint.x) * velocity.y / velocity.x;
        // Turned only after the slope has been used. From a rebound point of (0, 0) with velocity
        // (0.1, 0.2), a stop at x = 2 gives y = 4; reversed first, it would give -4.
        velocity.x = -velocity.x;
    } else if (wall == TOP_WALL && GlobalData::IsCircularLevel()) {
        tempy = -1;
        next.y = GameplayController::TopWall - BubbleGrid::HALF_CELL;
        velocity.y = -velocity.y;
    } else {
        if (wall == BOTTOM_WALL)
            QelLog::Info("Destroying bubble holder for this bubble");
        // `reboundPoint` stays at the last bounce here, since the next one measures its slope from
        // there.
        return next;
    }
    XDirection = {tempx, tempy};
    reboundPoint = Vec2(next);
    return next;
}

void Bubble::LeaveField() {
    if (const auto controller = gameplayController()) {
        if (ID == BubbleIds::FIREBALL || ID == BubbleIds::SNAKE)
            controller->_bubbleBoard->AddFlyingBubble(this);
        if (const auto board = controller->GetBubbleBoard()) {
            board->needUpdateBoard |= GlobalData::IsCircularLevel();
            board->RequestWinLoseTest();
        }
    }
    isHandedOver = true;
    KillUpdate();
}

void Bubble::moveTo(Vec3 destination, float duration, Vec3 manipulate, Action onArrival) {
    // Ends a move still under way, whose `onArrival` then doesn't run, along with scaling or
    // shaking started earlier. To scale while moving, call scaleTo after this.
    StopAllRoutines();
    tweenDuration = duration;
    StartRoutine(tweenTo(destination, manipulate, std::move(onArrival)));
}

Routine Bubble::tweenTo(Vec3 destination, Vec3 manipulate, Action onArrival) {
    isMoving = true;
    const Vec3 start = Owner().Position();
    // The controller hurries a move up by shortening `tweenDuration` under way.
    for (float time = 0; Distance(Owner().Position(), destination) >= ARRIVAL_DISTANCE && time < tweenDuration;) {
        time += Time::Delta();
        const float half = tweenDuration / 2;
        // Rises from 0 until halfway and falls back to 0, capped at 1. A 1 second move bends by at
        // most half of `manipulate`; a 4 second one holds the full bend from second 1 to second 3.
        const float bend = Clamp01(half - std::abs(time - half));
        Owner().SetPosition(Lerp(start, destination, Clamp01(time / tweenDuration)) + manipulate * bend);
        co_await NextFrame();
    }
    Owner().SetPosition(destination);
    // Cleared before the callback, which may start another move that must keep its flag.
    isMoving = false;
    if (onArrival)
        onArrival();
}

void Bubble::scaleTo(float scale, float duration) {
    StartRoutine(_scaleTo(scale, duration));
}

Routine Bubble::_scaleTo(float scale, float duration) {
    const Vec3 start = Owner().LocalScale();
    for (float time = 0; time < duration;) {
        time += Time::Delta();
        Owner().SetLocalScale(Lerp(start, Vec3(scale), time / duration));
        co_await NextFrame();
    }
    // The last step may overshoot `duration`, and a duration of 0 skips the loop, so the final
    // size is set outright.
    Owner().SetLocalScale(scale);
}

Routine Bubble::ShakeBubble(float magnitude, float time) {
    const Vec3 rest = Owner().Position();
    while (time > 0) {
        time -= Time::Delta();
        // Each offset is taken from the resting place, not from the last position, so the shake
        // can't drift.
        Owner().SetPosition(rest + Vec3(Random::InsideUnitCircle() * magnitude, 0));
        co_await NextFrame();
    }
    Owner().SetPosition(rest);
}

void Bubble::LetFall(Vec2 push) {
    Owner().SetParent(nullptr);
    if (coll)
        coll->SetEnabled(true);
    if (body) {
        body->SetKinematic(false);
        body->AddForce(push);
    }
}

void Bubble::FinalMove(bool isBubbleChestActive, std::optional<Vec3> direction, Action onBurst) {
    const bool toChest = isBubbleChestActive && QelRandom::getRandomBool();
    const Vec2 push{Random::Range(-75, 75), Random::Range(200.f, 280.f)};
    StartRoutine(shootUp(direction.value_or(Vec3(0, 1, 0)), push, toChest, std::move(onBurst)));
}

Routine Bubble::shootUp(Vec3 direction, Vec2 push, bool toChest, Action onBurst) {
    isMoving = false;
    LetFall(Vec2(direction) * SHOWER_LAUNCH_FORCE);
    co_await Seconds(0.12);
    if (body)
        body->AddForce(push);
    // With the 0.12 before the push, the burst comes 1.42 to 1.92 seconds after launch, so bubbles
    // launched together don't all pop at once.
    co_await Seconds(1.3 + 0.5 * Random::Value());

    ShowBubbleBurstEffect();
    const auto controller = gameplayController();
    if (onBurst) {
        // The chest may have closed during the flight, so it is asked again here; the score board
        // is the target otherwise.
        if (controller && toChest && !controller->IsBubbleChestClosed)
            SpawnBubbleScoreEffect(Owner().Position(), controller->BubbleChest()->FinalPositionTransform(), 0);
        else if (controller && controller->scoreBoard)
            SpawnBubbleScoreEffect(Owner().Position(), controller->scoreBoard->scoreObj, 0);
        onBurst();
    }
    if (controller && special == BubbleSpecial::HEART)
        controller->SpawnLevelWinHeart(Owner().Position());
    Destroy(Owner());
}

void Bubble::SpawnBubbleScoreEffect(Vec3 position, Ref<SceneObject> target, float spread) {
    if (!target || !ParticleAttractorLinearSpawner::HasInstance())
        return;
    const auto attractor = ParticleAttractorLinearSpawner::Instance()->GetParticleAttractor();
    if (!attractor)
        return;
    attractor->Owner().SetPosition(position + Vec3{Random::Range(-spread, spread), Random::Range(-spread, spread), 0});
    attractor->Owner().SetActive(true);
    attractor->StartParticleAttractor(target, true);
}

} // namespace zorbel
