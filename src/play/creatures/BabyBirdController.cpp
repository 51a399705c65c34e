/*
 * Runs a freed chick as a state machine: ChangeState records the state and starts what belongs to
 * it, and timers, arrivals and finished animations bring on the next one. From Release it goes to
 * Flying, where the kind chosen in InitializeForLevel decides the route, and then to Landed. A
 * chick that stays settles when its Transition animation ends and then alternates between Idle and
 * Walk. Results that are announced during the flight wait in nextState. Several methods compare
 * states with < and >, so the order of the enum's values matters.
 */
#include "play/creatures/BabyBirdController.h"

#include "board/creatures/CreatureFlight.h"
#include "board/creatures/LevelCharacterManager.h"
#include "foundation/QelLog.h"
#include "foundation/ui/tweens/TweenMeNonUI.h"
#include "foundation/ui/tweens/TweenPosition.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RectTransform.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/animation/AnimName.h"
#include "presentation/animation/SpeechBubble.h"
#include "presentation/audio/QelAudioSource.h"
#include "presentation/characters/BabyBirdItem.h"

namespace zorbel {

COMPONENT(BabyBirdController);

namespace {

using Anim = AnimName::BirdAnimation;
using State = RescuedBirdState;

constexpr float NEW_DAVED_SCALE = 0.2f;
constexpr int GROUND_ORDER = 15;
constexpr float WALK_SPEED = 1.f / 3;
constexpr float IDLE_PERCENT = 60, SPEECH_PERCENT = 25;

/// The points of the enemy's path.
constexpr int RUN_UP = 0, STRIKE = 1, REBOUND = 2;
constexpr float SOMERSAULT_SECONDS = 0.45f;
/// How far into a flight the attack animation starts.
constexpr float ATTACK_SHARE = 0.35f;

const GameplaySoundController::SFXRescueBirds& Sounds() {
    return GameplaySoundController::Instance()->sfxRescueBirds;
}

bool IsNewAttacker() {
    return LevelCharacterManager::Instance()->CanShowNewAttackingDaved;
}

State IdleOrWalk() {
    return QelRandom::getRandomWeightageBool(IDLE_PERCENT) ? State::Idle : State::Walk;
}

} // namespace

// The kind comes from the art, but on a dragon level it is overridden, so there each bird attacks,
// whatever its flyAwayBird says. The reduced scale is for the rescue mode outside dragon levels,
// and the position shift is for attackers.
void BabyBirdController::InitializeForLevel(Ref<BabyBirdItem> child, int theme, bool isNewDaved) {
    SceneObject& art = child->Owner();
    const bool boss = GlobalData::IsDragonLevel();
    birdIndex = theme;
    art.SetParent(Owner(), Keep::Local);
    if (!boss && GameplayController::Instance()->gameMode.IsRescueNewDavedGameMode())
        art.SetLocalScale(NEW_DAVED_SCALE);
    spineAnimation = isNewDaved ? art.Child(0)->GetComponent<Skeleton>() : art.GetComponent<Skeleton>();
    flipStyle = child->faceFlyDirection;
    babybirdType = child->flyAwayBird ? BabyBirdType::Fly_Away_Bird : BabyBirdType::Landing_Bird;
    if (boss) {
        babybirdType = BabyBirdType::Attacking_Bird;
        art.SetLocalPosition(attackingBirdPositionShift);
    }
    if (!audioSource)
        audioSource = GetComponent<QelAudioSource>();
    audioSource->Check();
    art.SetActive(true);
}

void BabyBirdController::OnStart() {
    BindAnimationState();
    ChangeState(State::Release);
}

// Idle and Walk take turns here, at most one change a frame. Once isFinalBirdLanded is set neither
// is stepped any more, so the result animations are not replaced by a stroll.
void BabyBirdController::OnFrame() {
    if (isFinalBirdLanded)
        return;
    if (currentState == State::Idle && StepIdle())
        ChangeState(State::Walk);
    else if (currentState == State::Walk && StepWalk(WALK_SPEED))
        ChangeState(State::Idle);
}

void BabyBirdController::ChangeState(State state) {
    prevState = std::exchange(currentState, state);
    switch (state) {
    case State::Release: Release(); break;
    case State::Flying: TakeOff(); break;
    case State::Landed: Land(); break;
    case State::Idle:
        PlayAnim(QelRandom::pickRandom(Anim::Idle), true);
        idleDuration = Random::Range(2.f, 6.f);
        break;
    case State::Walk: StartWalk(Anim::Walk); break;
    case State::Happy:
        // OnAnimationComplete returns to prevState after the cheer. If Happy is entered from
        // Happy, that would be Happy again and the chick would cheer without end, so Idle takes
        // its place.
        if (prevState == State::Happy)
            prevState = State::Idle;
        PlayAnim(Anim::Happy_Rescued, false);
        break;
    case State::Continue: PlayAnim(Anim::Gameover, true); break;
    case State::GameEnd: ShowResult(); break;
    default: break;
    }
}

// A chick that has not got beyond Landed ignores this, and nothing is stored: Settle chooses
// between idling and walking by itself.
void BabyBirdController::Normal() {
    if (currentState > State::Landed)
        ChangeState(IdleOrWalk());
}

void BabyBirdController::Special(SpecialState state) {
    if (state == SpecialState::BirdRescued && (currentState == State::Idle || currentState == State::Walk))
        ChangeState(State::Happy);
}

// Before the landing the request is kept for Settle, since changing the state at once would break
// off the flight's sequence. A later request replaces an earlier one.
void BabyBirdController::EnterOnceLanded(State state) {
    if (currentState > State::Flying)
        ChangeState(state);
    else
        nextState = state;
}

// Landing birds alone sign up for the gameplay events, because the other two kinds destroy
// themselves after their flight.
void BabyBirdController::Release() {
    if (babybirdType == BabyBirdType::Landing_Bird)
        GameplayAnimReporter::Instance()->Add(this);
    audioSource->Play(Sounds().release, audioSource->Volume());
    DelayCall(IsNewAttacker() ? 0.3f : 0.5f, [this] { ChangeState(State::Flying); });
}

void BabyBirdController::TakeOff() {
    PlayAnim(Anim::Flying, true);
    PlayFlightSound();
    if (babybirdType != BabyBirdType::Attacking_Bird)
        Glide();
    else if (IsNewAttacker())
        Dive();
    else
        RunUpAndDive();
}

void BabyBirdController::PlayFlightSound() {
    const auto& clips = Sounds().flying;
    // Clip numbers start at 1. An attacker takes the last clip, so with four clips it plays
    // clips[3], while a chick of theme 2 plays clips[1]. The range test covers an empty list,
    // where an attacker's number is 0, and themes without a clip.
    const auto number = babybirdType == BabyBirdType::Attacking_Bird ? std::ssize(clips) : birdIndex;
    if (number >= 1 && number <= std::ssize(clips))
        audioSource->Play(clips[number - 1], audioSource->Volume(), true);
}

// Draws a new time at each call for birds that land or attack. A caller that needs two things to
// agree must call it once and keep the result, as Glide does.
float BabyBirdController::FlightTime() const {
    switch (babybirdType) {
    case BabyBirdType::Landing_Bird: return RandomFlightTime(2, 4.5f);
    case BabyBirdType::Attacking_Bird: return RandomFlightTime(1.8f, 2.2f);
    default: return 2;
    }
}

Vec3 BabyBirdController::Destination() const {
    switch (babybirdType) {
    case BabyBirdType::Landing_Bird: return {RandomLandingPoint(), 0};
    case BabyBirdType::Attacking_Bird: return DragonPathPoint(RUN_UP);
    default: return QelRandom::pickRandom(flyAwayBirdScreenOutPoint)->Position();
    }
}

// Destination asks for a path point for attackers alone, and this fallback is for the other kinds,
// so the two methods cannot call each other endlessly.
Vec3 BabyBirdController::DragonPathPoint(int index) const {
    if (babybirdType != BabyBirdType::Attacking_Bird) {
        QelLog::Error("2nd target does not exist");
        return Destination();
    }
    // Without an enemy the bird strikes the air: the level still waits for its landing.
    const auto& path = LevelCharacterManager::Instance()->dragonPath;
    return index < std::ssize(path) ? path[index]->Position() : Owner().Position();
}

void BabyBirdController::Fly(const CreatureFlight& flight, Action onArrival) {
    FlipForTarget(flight.destination.x);
    FlyMe(*this, flight, std::move(onArrival));
}

void BabyBirdController::Glide() {
    const bool lands = babybirdType == BabyBirdType::Landing_Bird;
    // The flight and the start of the Transition animation below must be timed from the same draw.
    // When that animation ends, OnAnimationComplete calls Settle.
    const float seconds = FlightTime();
    const Vec3 destination = Destination();
    const Vec2 bend = lands ? RandomLandingBend() : EscapeBend(Owner().Position(), destination);
    Fly({.destination = destination, .seconds = seconds, .bend = bend}, [this] { ChangeState(State::Landed); });
    DelayCall(seconds - LANDING_LEAD, [this] { PlayAnim(Anim::Transition, false); });
    // A bird that flies off reports its landing as it sets out, since its Land does no more than
    // remove it.
    if (!lands)
        GameplayAnimReporter::Instance()->BirdLanded();
}

// The short attack, timed from take-off: the strike point is due at 0.85 s, the rebound starts at
// 0.83 s, and the attack animation follows 0.85 * 0.35, about 0.3 s, after the arrival. The
// rebound takes 0.6 s and the bird lingers 0.55 s, so it is gone at about 1.98 s, after Strike has
// closed its label at about 1.35 s. Landed is entered on arrival, so Rebound gets no waypoint
// callback.
void BabyBirdController::Dive() {
    constexpr float DIVE_SECONDS = 0.85f, REBOUND_START = 0.83f, REBOUND_SECONDS = 0.6f;
    const Vec2 bend(0, Random::Range(3.f, 5.f));
    Fly({.destination = DragonPathPoint(STRIKE), .seconds = DIVE_SECONDS, .bend = bend, .curve = flyCurve}, [this] {
        ChangeState(State::Landed);
        DelayCall(DIVE_SECONDS * ATTACK_SHARE, [this] { PlayAnim(Anim::Attack, false); });
    });
    Rotate(-180, SOMERSAULT_SECONDS);
    DelayCall(REBOUND_START, [this] { Rebound(REBOUND_SECONDS, {}); });
}

// The long attack first flies to the run-up point, then strikes and rebounds along a tween. The
// three flight times are separate draws, so the attack animation starts 0.63 to 0.77 s after the
// run-up, whatever the rebound's length. Landed is entered from Rebound's waypoint callback, not
// at the end of the run-up, which keeps the hit label and the landing report for the strike.
void BabyBirdController::RunUpAndDive() {
    Fly({.destination = Destination(), .seconds = FlightTime(), .bend = manipulateVec, .curve = flyCurve}, [this] {
        DelayCall(FlightTime() * ATTACK_SHARE, [this] { PlayAnim(Anim::Attack, false); });
        Rotate(-180, SOMERSAULT_SECONDS);
        Rebound(FlightTime(), [this](int /*headedFor*/) { ChangeState(State::Landed); });
    });
}

// Goes from the present position through the strike point to a place beside the rebound point,
// then destroys the bird. This is what removes an attacker; Land leaves it alive so that Strike
// can run.
void BabyBirdController::Rebound(float seconds, std::function<void(int)> onWaypoint) {
    constexpr Vec3 SHIFT{0.5f, 0.5f, 0};
    constexpr float LINGER_SECONDS = 0.55f;
    GetComponent<_TweenPosition>()->Tween(
        {Owner().Position(), DragonPathPoint(STRIKE), DragonPathPoint(REBOUND) + SHIFT}, false, seconds,
        std::move(onWaypoint), [this] { Destroy(Owner(), LINGER_SECONDS); });
}

void BabyBirdController::Land() {
    spineAnimation->GetComponent<Renderer>()->sortingOrder = GROUND_ORDER;
    switch (babybirdType) {
    case BabyBirdType::Landing_Bird: TouchDown(); break;
    case BabyBirdType::Fly_Away_Bird: Destroy(Owner(), 1); break;
    case BabyBirdType::Attacking_Bird:
        StartRoutine(Strike());
        GameplayAnimReporter::Instance()->BirdLanded();
        break;
    }
}

Routine BabyBirdController::Strike() {
    if (IsNewAttacker())
        PlayAnim(Anim::Attack, false);
    const auto label = hitText->GetComponent<TweenMeNonUI>();
    hitText->SetPosition({Vec2(DragonPathPoint(STRIKE)), 0});
    label->Show();
    audioSource->Play(Sounds().attack, audioSource->Volume());
    co_await Seconds(IsNewAttacker() ? 0.5f : 0.75f);
    label->CloseDisable();
}

// A Win animation is queued once more after its first end; at the next end the bird walks away.
// Transition and Happy_Rescued count only while they are the last animation played, so the end of
// one that has been replaced changes nothing.
void BabyBirdController::OnAnimationComplete(const std::string& name) {
    if (name == Anim::Win) {
        if (happyAnimCount++ == 0)
            AddAnim(Anim::Win, false, 0);
        else
            WalkAway(Anim::Walk, WALK_AWAY_DISTANCE * spineAnimation->Duration(Anim::Walk));
    } else if (name == lastPlayedAnimation && name == Anim::Transition) {
        Settle();
    } else if (name == lastPlayedAnimation && name == Anim::Happy_Rescued) {
        ChangeState(prevState);
    }
}

// Carries out what was asked for during the flight. A stored state below the current one means
// that there was no such request: the chick then speaks in a quarter of the cases and goes on to
// idle or walk, or to the result if the final bird has landed. nextState is emptied first so that
// a request is not carried out twice.
void BabyBirdController::Settle() {
    State state = std::exchange(nextState, State::None);
    if (state < currentState) {
        if (QelRandom::getRandomWeightageBool(SPEECH_PERCENT)) {
            audioSource->Play(Sounds().speech, audioSource->Volume());
            Instantiate(speechBubblePrefab, Owner())->Show();
        }
        state = isFinalBirdLanded ? State::GameEnd : IdleOrWalk();
    }
    ChangeState(state);
}

// Win and GameOver both ask for GameEnd, so levelCleared decides here which animation follows.
void BabyBirdController::ShowResult() {
    if (GameplayController::Instance()->levelCleared)
        AddAnim(Anim::Win, false, Random::Range(0.5f, 1.f));
    else
        AddAnim(Anim::Gameover, true, Random::Range(1.f, 2.f));
}

} // namespace zorbel
