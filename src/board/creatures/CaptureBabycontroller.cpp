/*
 * Runs a freed baby animal as a small state machine. ChangeState enters a state and plays its
 * animation; a landing, the per-frame steps and the level's end call it. The fall leads to Idle,
 * which then alternates with Walk until GameEnd. After a win, finished cheers drive the rest
 * through OnAnimationComplete.
 */
#include "board/creatures/CaptureBabycontroller.h"

#include "board/creatures/CreatureFlight.h"
#include "foundation/utility/QelRandom.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/RectTransform.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "presentation/animation/AnimName.h"
#include "presentation/audio/QelAudioSource.h"

namespace zorbel {

COMPONENT(CapturedBabyItem);
COMPONENT(CaptureBabycontroller);

namespace {

using Anim = AnimName::BabyAnimation;
using State = CharacterBabyState;

constexpr float SLOWEST_WALK = 0.33f;
constexpr Vec2 USUAL_IDLE_RANGE{2, 6};

} // namespace

void CaptureBabycontroller::InitializeForLevel(Ref<CapturedBabyItem> child) {
    child->Owner().SetParent(Owner(), Keep::Local);
    flipStyle = QelRandom::pickRandom(FaceDirection::LEFT, FaceDirection::RIGHT);
    spineAnimation = child->GetComponentInChildren<Skeleton>(Search::All);
    isHusky = child->isHusky;
    child->Owner().SetActive(true);
}

void CaptureBabycontroller::OnStart() {
    BindAnimationState();
    ChangeState(State::InAir);
    GameplayAnimReporter::Instance()->Add(this);
    // A configured speed below 0.33 is raised to it, so 0 can't leave the animal walking on the
    // spot.
    moveMultiplier = std::max(moveMultiplier, SLOWEST_WALK);
    if (idleDurationRange == Vec2(0))
        idleDurationRange = USUAL_IDLE_RANGE;
}

void CaptureBabycontroller::OnFrame() {
    // With this set, Idle and Walk no longer take turns; a change of state must come from
    // elsewhere.
    if (isFinalBirdLanded)
        return;
    if (currentState == State::Idle && StepIdle())
        ChangeState(State::Walk);
    else if (currentState == State::Walk && StepWalk(moveMultiplier))
        ChangeState(State::Idle);
}

void CaptureBabycontroller::ChangeState(State state) {
    prevState = std::exchange(currentState, state);
    switch (state) {
    case State::InAir: Fall(); break;
    case State::Idle: Rest(); break;
    case State::Walk: StartWalk(Anim::Walk); break;
    case State::GameEnd: ShowResult(); break;
    default: break;
    }
}

void CaptureBabycontroller::Lose() {
    // Entering Walk again starts a fresh walk; the other states are left alone.
    if (currentState == State::Walk)
        ChangeState(State::Walk);
}

bool CaptureBabycontroller::TurnsFor(float x) const {
    const float here = Owner().LocalPosition().x;
    // At equal x the answer is false for RIGHT and true otherwise.
    return flipStyle == FaceDirection::RIGHT ? x < here : x <= here;
}

void CaptureBabycontroller::Fall() {
    PlayAnim(Anim::Fall, false);
    const CreatureFlight flight{.destination = RandomLandingPoint(),
                                .seconds = RandomFlightTime(2, 4.5f),
                                .bend = babybirdType == BabyBirdType::Landing_Bird ? RandomLandingBend() : Vec2(0)};
    FlipForTarget(flight.destination.x);
    const float seconds = FlyMe(*this, flight, [this] {
        TouchDown();
        ChangeState(State::Idle);
    });
    // The idle pose starts LANDING_LEAD before touchdown, while the state stays InAir until the
    // flight's callback.
    DelayCall(seconds - LANDING_LEAD, [this] { PlayAnim(Anim::Idle, false); });
}

void CaptureBabycontroller::Rest() {
    PlayAnim(isHusky ? QelRandom::pickRandom(Anim::Idle, Anim::Hiccup, Anim::TailWag, Anim::Idle_Happy_Jump)
                     : Anim::Idle,
             true);
    idleDuration = Random::Range(idleDurationRange.x, idleDurationRange.y);
}

void CaptureBabycontroller::ShowResult() {
    const bool won = GameplayController::Instance()->levelCleared;
    // The cheer plays once so that its end reaches OnAnimationComplete; the losing animation
    // loops.
    AddAnim(won ? Anim::Happy : Anim::GameOver, !won, Random::Range(1.f, 2.f));
}

void CaptureBabycontroller::OnAnimationComplete(const std::string& name) {
    if (name != Anim::Happy)
        return;
    // The first finished cheer queues a second, and the second sends the animal away.
    if (happyAnimCount++ == 0)
        AddAnim(Anim::Happy, false, Random::Range(0.5f, 1.f));
    else
        WalkAway(Anim::Walk, QelRandom::pickRandom(2.f, 3.f, 4.f));
}

} // namespace zorbel
