/*
 * Gives ground creatures their shared steps: guarded animation calls, turning, landing, and
 * one-frame steps for resting and walking. A subclass drives the order. `StartWalk` picks a goal
 * and `StepWalk` moves towards it until it answers true, while `StepIdle` times the rest between
 * walks. Goals and walking use the parent's space, but landing points are in world space.
 */
#include "board/creatures/GroundCreature.h"

#include "foundation/QelLog.h"
#include "foundation/ui/layout/QelUILib.h"
#include "foundation/utility/QelRandom.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "play/GameplayAnimReporter.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/animation/FigureAnimation.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(GroundCreature);

void GroundCreature::OnDisable() {
    // The skeleton is an object of its own, so its event must let go of this listener. It may not
    // have been assigned yet.
    if (spineAnimation)
        spineAnimation->completed.RemoveAll(this);
    StopAllRoutines();
}

void GroundCreature::DelayCall(float delay, Action action) {
    CallAfter(delay, std::move(action));
}

void GroundCreature::Rotate(float degrees, float seconds) {
    Tween::Spin(this, degrees, seconds);
}

void GroundCreature::BindAnimationState() {
    if (!spineAnimation)
        return;
    BindAnimationEnd(*spineAnimation, this, &GroundCreature::OnAnimationComplete);
}

bool GroundCreature::CanPlay(const std::string& name) const {
    if (spineAnimation && spineAnimation->HasState() && spineAnimation->HasAnimation(name))
        return true;
    QelLog::Error("Either Animation name {} is not valid or spineAnimationState is null", name);
    return false;
}

void GroundCreature::PlayAnim(const std::string& name, bool loop, float timeScale) {
    // Binding has to come before `CanPlay`, which refuses a skeleton that has no state.
    if (spineAnimation && !spineAnimation->HasState())
        BindAnimationState();
    if (!CanPlay(name))
        return;
    // Recorded only once the name is accepted. Animations queued by `AddAnim` are not recorded.
    lastPlayedAnimation = name;
    PlayFromStart(*spineAnimation, name, loop, timeScale);
}

void GroundCreature::AddAnim(const std::string& name, bool loop, float delay) {
    if (CanPlay(name))
        spineAnimation->AddAnimation(name, loop, delay);
}

bool GroundCreature::TurnsFor(float x) const {
    return flipStyle == FaceDirection::RIGHT ? x < Owner().LocalPosition().x : x > Owner().Position().x;
}

void GroundCreature::FlipForTarget(float x) {
    // The angle is set outright and not added, so repeated calls for the same side change nothing.
    if (flipStyle != FaceDirection::NONE)
        Owner().SetLocalEuler({0, TurnsFor(x) ? 180 : 0, 0});
}

Vec2 GroundCreature::RandomLandingPoint() const {
    const auto corners = QelRandom::pickRandom(landingAreas)->WorldCorners();
    // Corners 0 and 2 are opposite, which is enough to span the area.
    const Vec3 bottomLeft = corners[0], topRight = corners[2];
    return {Random::Range(bottomLeft.x, topRight.x), Random::Range(bottomLeft.y, topRight.y)};
}

Vec2 GroundCreature::RandomLandingBend() {
    // Left, up or no bend at all. Up with a factor of 2 gives (0, 2).
    const Vec2 direction = QelRandom::pickRandom(Vec2(-1, 0), Vec2(0, 1), Vec2(0, 0));
    return direction * Random::Range(1.f, 3.f);
}

void GroundCreature::TouchDown() {
    const Vec3 place = Owner().LocalPosition();
    // A creature at (1, -3, 0) moves to (1, -3, -3), the same depth rule that `StartWalk` uses for
    // its goal.
    Owner().SetLocalPosition({place.x, place.y, place.y});
    audioSource->Play(GameplaySoundController::Instance()->sfxRescueBirds.landed);
    GameplayAnimReporter::Instance()->BirdLanded();
}

void GroundCreature::StartWalk(const std::string& animation) {
    const Vec4 area = QelUILib::ScreenAspectRatio == QelUILib::ARRange::MORE_IPHONE ? walkAreaExtended : walkArea;
    const float margin = minimumWalkDistance;
    const float x = Random::Range(area[0] + margin, area[1] - margin) + margin;
    // With a bottom of -4, a top of -2 and a margin of 0.5, the height lies between -3.5 and -2.5.
    const float y = Random::Range(area[2] + margin, area[3] - margin);
    newLocation = {x, y, y};
    FlipForTarget(x);
    PlayAnim(animation, true);
}

bool GroundCreature::StepIdle() {
    idleCounter += Time::Delta();
    // Reaching the duration exactly is not yet the end. With a duration of 1 and frames of 0.4,
    // the third frame ends the rest at 1.2.
    if (idleCounter <= idleDuration)
        return false;
    idleCounter = 0;
    return true;
}

bool GroundCreature::StepWalk(float speed) {
    constexpr float ARRIVED = 0.00001f;
    Owner().SetLocalPosition(MoveTowards(Owner().LocalPosition(), newLocation, speed * Time::Delta()));
    // The tolerance absorbs rounding. `StartWalk` must have set the goal first, or the creature
    // heads for its parent's origin.
    return Distance(Owner().LocalPosition(), newLocation) < ARRIVED;
}

void GroundCreature::WalkAway(const std::string& animation, float seconds) {
    // From a local x of 2 it goes to 7, and its depth runs to 0. `StepWalk` must not run
    // meanwhile, since both set the local position.
    const Vec3 exit(Vec2(Owner().LocalPosition()) + Vec2(WALK_AWAY_DISTANCE, 0), 0);
    FlipForTarget(exit.x);
    PlayAnim(animation, true);
    Tween::MoveLocal(this, exit, seconds);
}

} // namespace zorbel
