/*
 * Lets a bird stroll by moving its parent with tweens, alternating random waits, rests and walks.
 * Initialize starts the cycle with ChooseLater, which after one to three seconds picks Idle or
 * Move. A finished move leads back to ChooseLater, while a rest is ended by the counter in
 * OnFrame.
 */
#include "play/creatures/BabyBirdMovementController.h"

#include "platform/animation/Skeleton.h"
#include "platform/core/Random.h"
#include "platform/tween/Tween.h"
#include "play/GameplayController.h"
#include "presentation/animation/AnimName.h"

namespace zorbel {

COMPONENT(BabyBirdMovementController);

namespace {

float RandomIdleTime() {
    return Random::Range(2.f, 6.f);
}

} // namespace

void BabyBirdMovementController::OnStart() {
    skeleton = GetComponent<Skeleton>();
    idleDuration = RandomIdleTime();
}

void BabyBirdMovementController::Initialize() {
    const auto body = Owner().Parent();
    const Vec3 place = body->LocalPosition();
    // Depth follows height, z = -|y|, so a bird at y = -3 stands at z = -3. Move gives its targets
    // the same relation.
    body->SetLocalPosition({place.x, place.y, -std::abs(place.y)});
    ChooseLater();
}

void BabyBirdMovementController::OnFrame() {
    const bool paused = GameplayController::HasInstance() && GameplayController::Instance()->gamePaused;
    if (paused || currentState != RescueBirdStates::Idle)
        return;
    // Counts unpaused time in Idle. Nothing else is scheduled after Idle has been chosen, so
    // without this counter the bird would rest for good.
    tempCounter += Time::Delta();
    if (tempCounter <= idleDuration)
        return;
    ChangeState(RescueBirdStates::Move);
    idleDuration = RandomIdleTime();
    tempCounter = 0;
}

void BabyBirdMovementController::StopMovement() {
    if (ltDescr)
        TweenHandle(*ltDescr).Pause();
}

// Refusing Idle and Move after the end is what stops the cycle: a walk under way may finish, but
// the choice that follows it starts nothing.
void BabyBirdMovementController::ChangeState(RescueBirdStates state) {
    const bool ended = GameplayController::HasInstance() && GameplayController::Instance()->gameEnded;
    if (ended && (state == RescueBirdStates::Idle || state == RescueBirdStates::Move))
        return;
    if (state == RescueBirdStates::Move)
        Move();
    currentState = state;
}

void BabyBirdMovementController::Move() {
    skeleton->SetAnimation(AnimName::BirdAnimation::Walk, true);
    const auto body = Owner().Parent();
    const float x = Random::Range(minX, maxX);
    const float y = Random::Range(minY, maxY);
    const Vec3 target(x, y, -std::abs(y));
    body->SetEuler({0, x > body->Position().x ? 0 : -180, 0});
    // Dividing the distance by the speed keeps the pace the same for near and far targets: 2 units
    // at 0.5 take 4 s. The id is kept so that StopMovement can pause this tween.
    ltDescr = Tween::Move(body, target, Distance(body->Position(), target) / speed)
                  .OnComplete(this, [this] { ChooseLater(); })
                  .Id();
}

void BabyBirdMovementController::ChooseLater() {
    CallAfter(Random::Range(1.f, 3.f),
              [this] { ChangeState(Random::Value() > 0.5f ? RescueBirdStates::Idle : RescueBirdStates::Move); });
}

} // namespace zorbel
