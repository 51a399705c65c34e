/*
 * Animates a bird that waits to be fed. While idle it begs from time to time, and Eat, called when
 * a fish is freed, starts a routine that has it eat and report a landing when the fish is due.
 * ChangeState picks the animation for a state, and PlayAnim lets eating take precedence over the
 * rest. isFinal stops the begging and the return to Normal after an animation.
 */
#include "play/creatures/HungryBirdAnimation.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "platform/animation/Skeleton.h"
#include "platform/tween/Tween.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/animation/AnimName.h"
#include "presentation/animation/FigureAnimation.h"

namespace zorbel {

COMPONENT(HungryBirdAnimation);

namespace {

using Anim = AnimName::BirdAnimation;
using State = RescuedBirdState;

/// From the freeing of a fish until just before it arrives.
constexpr float FISH_SECONDS = 2.3f;
// Upper limit for the eating lock in PlayAnim, in case the end of the animation is not reported.
constexpr float EATING_GUARD_SECONDS = 3;

} // namespace

void HungryBirdAnimation::OnStart() {
    GameplayAnimReporter::Instance()->Add(this);
    currentState = State::Idle;
    SetAnimationState();
}

void HungryBirdAnimation::SetAnimationState() {
    BindAnimationEnd(*skeleton, this, &HungryBirdAnimation::OnAnimationComplete);
}

void HungryBirdAnimation::OnFrame() {
    if (isFinal || currentState != State::Idle)
        return;
    idleCounter += Time::Delta();
    if (idleCounter > idleDuration) {
        ChangeState(State::FeedMe);
        idleCounter = 0;
    }
}

void HungryBirdAnimation::Eat() {
    StartRoutine(EatOnArrival());
}

// The wait stands in for the fish's arrival, which is not checked here. The landing is reported
// after it, so whoever counts landings also waits for the fish.
Routine HungryBirdAnimation::EatOnArrival() {
    co_await Seconds(FISH_SECONDS);
    ChangeState(State::Eat);
    GameplayAnimReporter::Instance()->BirdLanded();
}

void HungryBirdAnimation::ChangeState(State state) {
    // The state changes even if PlayAnim then drops the animation because the bird is eating.
    prevState = std::exchange(currentState, state);
    switch (state) {
    case State::Idle:
        PlayAnim(QelRandom::pickRandom(Anim::Idle), true);
        idleDuration = Random::Range(5.f, 8.f);
        break;
    case State::Happy:
    case State::FeedMe: PlayAnim(Anim::Happy_Rescued, false); break;
    case State::Continue:
    case State::GameEnd: PlayAnim(Anim::Gameover, true); break;
    case State::Eat:
        GameplaySoundController::Instance()->PlayZiruvoEatingSfx();
        PlayAnim(Anim::Eat, false);
        break;
    default: break;
    }
}

// Eating sets a lock that turns other animations away until it ends or the guard time runs out. A
// new meal cancels the old timer: with fish at 0 s and 2 s, the first timer would otherwise lift
// the lock at 3 s, one second into the second meal.
void HungryBirdAnimation::PlayAnim(const std::string& name, bool loop, float timeScale) {
    if (name == Anim::Eat) {
        IsPlayingEatingAnimation = true;
        Tween::Cancel(tweenId);
        tweenId = Tween::Delay(this, EATING_GUARD_SECONDS, [this] { IsPlayingEatingAnimation = false; }).Id();
    } else if (IsPlayingEatingAnimation) {
        return;
    }
    if (HasStateOnceBound(*skeleton, [this] { SetAnimationState(); }))
        PlayFromStart(*skeleton, name, loop, timeScale);
    else
        QelLog::Error("No animation state to play {}", name);
}

void HungryBirdAnimation::OnAnimationComplete(const std::string& /*name*/) {
    if (!isFinal)
        Normal();
    IsPlayingEatingAnimation = false;
}

std::string HungryBirdAnimation::GetCurrentAnimation() const {
    return skeleton->CurrentAnimation();
}

// Plays the animation without changing the state, so the idle counter keeps running.
void HungryBirdAnimation::AskForFood() {
    PlayAnim(Anim::Flying, false);
}

void HungryBirdAnimation::animationCheck() {
    if (!GameplayController::Instance()->gameEnded)
        Normal();
    else if (!isFinal)
        PlayAnim(AnimName::PlayerAnimation::Gameover, true);
    else
        Win();
}

void HungryBirdAnimation::Lose() {
    ChangeState(State::GameEnd);
    // Without this the next finished animation would call Normal and take the bird out of GameEnd.
    // Continue clears it again.
    isFinal = true;
}

void HungryBirdAnimation::Continue() {
    Normal();
    isFinal = false;
}

void HungryBirdAnimation::Win() {
    PlayAnim(Anim::Win, true);
}

} // namespace zorbel
