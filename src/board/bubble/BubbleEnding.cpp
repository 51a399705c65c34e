/*
 * Ends a bubble by popping it in place or letting it fall, and plays the fire, rainbow and snake
 * take-overs that come before a pop. KillMe and DropMe mark the bubble, schedule the work with a
 * tween and return seconds to wait, while kill and drop do similar work as routines. Both ways end
 * in Burst, which shows the effect, destroys the owner and gives the points. A take-over writes
 * dieDelay, so it has to be set before the kill, which reads the delay once at its start.
 */
#include "board/bubble/Bubble.h"

#include "events/quests/QelQuestManager.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/tween/Tween.h"
#include "play/GameplayController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/effects/BubblePfxSpawner.h"
#include "story/lantern/LanternHandler.h"

namespace zorbel {

namespace {

constexpr int POINTS_PER_BUBBLE = 10;
constexpr int FALLING_ORDER = -3;
/// The upward push on a bubble that starts to fall, and how long it falls with the weakest and the strongest.
constexpr float MIN_PUSH = -100, MAX_PUSH = 250;
constexpr float MIN_FALL_SECONDS = 0.75f, MAX_FALL_SECONDS = 1.25f;
/// What a fall counts for in the controller's wait.
constexpr float NOMINAL_FALL_SECONDS = 0.8f;

/// Seconds from a take-over's arrival at the bubble.
constexpr float FLAME_SECONDS = 0.755f, FIRE_POP_SECONDS = 2.225f, RAINBOW_POP_SECONDS = 1, SNAKE_BITE_SECONDS = 0.7f;
constexpr float SNAKE_EFFECT_SCALE = 1.38f;

/// Pops get quieter once the boards are big.
constexpr int QUIET_POPS_LEVEL = 50;
constexpr float QUIET_POP_VOLUME = 0.6f;
constexpr float LANTERN_CHARGE_FACTOR = 5;

} // namespace

float Bubble::CHAIN_DIE_DELAY() {
    const auto controller = gameplayController();
    return controller ? controller->BubbleDieChainDelay : 0;
}

// The longer of the bubble's own delay and its place in the chain. With dieDelay 0, a count of 3
// and a chain delay of 0.1, it waits 0.3 seconds. Take-overs set the count to 0, so that their own
// delay decides.
float Bubble::DieDelay() const {
    return std::max(dieDelay, CHAIN_DIE_DELAY() * dieDelayCount);
}

// A bird killer does not pop but falls, after raising the shoot trigger. That path needs a
// controller to exist.
float Bubble::KillMe() {
    if (!isABirdKiller)
        return KillUpdate();
    gameplayController()->IncreaseShootTrigger();
    return DropMe(0);
}

float Bubble::KillUpdate() {
    isMoving = false;
    // Set at once, though the bubble stays on the board until the delay is over.
    markedToKill = true;
    const float delay = DieDelay();
    Tween::Delay(this, delay, [this] {
        // KillSpecial comes before Burst because Burst destroys the owner.
        KillSpecial();
        Burst();
        if (QelQuestManager::HasInstance())
            QelQuestManager::Instance()->BallBursed(ID);
    });
    return delay;
}

float Bubble::DropMe(float killDelay) {
    return DropUpdate(killDelay);
}

// Waits for the longer of the two delays, then falls. With delayedDrop 0.2 and killDelay 0.5, the
// fall starts after 0.5 and 1.3 is returned. The returned value uses the nominal fall time, while
// the real fall lasts between 0.75 and 1.25 seconds.
float Bubble::DropUpdate(float killDelay) {
    isMoving = false;
    markedToKill = true;
    Owner().SetLocalScale(DEFAULT_SCALE);
    const float wait = std::max(delayedDrop, killDelay);
    Tween::Delay(this, wait, [this] { StartFalling(); });
    return wait + NOMINAL_FALL_SECONDS;
}

// A stronger upward push gives a longer fall. A flat drop, or a bubble without a body, has push 0,
// which lies 100/350 of the way through the range and gives about 0.89 seconds.
void Bubble::StartFalling() {
    const float push = flatDrop || !body ? 0 : Random::Range(MIN_PUSH, MAX_PUSH);
    LetFall({0, push});
    DropSpecial();
    SetSortingOrder(FALLING_ORDER);
    Tween::Delay(this, Lerp(MIN_FALL_SECONDS, MAX_FALL_SECONDS, InverseLerp(MIN_PUSH, MAX_PUSH, push)), [this] {
        // A kinematic body is no longer moved by gravity, so the bubble stops where it bursts.
        if (body)
            body->SetKinematic(true);
        Burst();
    });
}

void Bubble::Burst() {
    // Comes first because the particles take their position from ShowingPart, which goes with the
    // owner.
    ShowBubbleBurstEffect();
    if (coll)
        coll->SetEnabled(false);
    Destroy(Owner());
    if (const auto controller = gameplayController())
        controller->GiveBubblePoint(POINTS_PER_BUBBLE, Owner().Position(), true, IsLastBubble);
}

// Hides direct children only. The snake passes its own effect as the exception, so that it stays
// visible while the bubble beneath it disappears.
void Bubble::HideChildren(Ref<SceneObject> except) {
    for (const auto& child : Owner().Children())
        if (child != except)
            child->SetActive(false);
}

void Bubble::SetFire(int touchNumber) {
    // These bubbles are left wholly unchanged, including their delay.
    if (IsInvulnerable() || ID == BubbleIds::ROTORBOMB)
        return;
    const float spreadDelay = FIRE_MOVE_DELAY * touchNumber;
    // Each step of touchNumber adds one FIRE_MOVE_DELAY, so the flames and the pops run along the
    // row of touched bubbles in order.
    dieDelay = spreadDelay + FIRE_POP_SECONDS;
    dieDelayCount = 0;
    // Each flame lies a little behind the one before, and all of them in front of the board.
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(0, 0, touchNumber / 10.f - 3));
    // Has to come before AddEffect, or the new flame would be hidden too.
    HideChildren();
    fireAnimator = AddEffect(fireballPowerupEffect)->GetComponent<Animator>();
    // Keeps the colourless burst from being spawned when the bubble pops.
    isMarkedOnFire = true;
    KillSpecial();
    StartRoutine(FireEff(spreadDelay));
}

// The flame is told to end 0.755 seconds after the fire arrives, 1.47 seconds before the delay set
// in SetFire runs out. The animator is tested after the wait because it may have gone in the
// meantime.
Routine Bubble::FireEff(float spreadDelay) {
    co_await Seconds(spreadDelay + FLAME_SECONDS);
    if (fireAnimator)
        fireAnimator->SetTrigger("Destroy");
}

void Bubble::SetRainbow(int touchNumber) {
    const float spreadDelay = RAINBOW_MOVE_DELAY * touchNumber;
    dieDelay = spreadDelay + RAINBOW_POP_SECONDS;
    dieDelayCount = 0;
    // The effect is added immediately, but its animator is switched on only when the spread delay
    // has passed.
    StartRoutine(_SetRainbow(AddEffect(rainbowPowerupEffect), spreadDelay));
}

Routine Bubble::_SetRainbow(Ref<SceneObject> effect, float spreadDelay) {
    co_await Seconds(spreadDelay);
    effect->GetComponent<Animator>()->SetEnabled(true);
}

void Bubble::SetSnake(int touchNumber, bool isFreezeRush) {
    // In a freeze rush the snake moves twice as fast: the fourth touch waits two move delays
    // instead of four.
    const float spreadDelay = SNAKE_MOVE_DELAY * touchNumber / (isFreezeRush ? 2 : 1);
    dieDelay = spreadDelay + SNAKE_ANIM_DELAY + SNAKE_DIE_DELAY;
    dieDelayCount = 0;
    StartRoutine(SnakeEff(spreadDelay));
}

void Bubble::SetParachuteBomb() {
    // Uses the snake's take-over with touch number 0, so there is no spread delay.
    SetSnake(0, false);
}

Routine Bubble::SnakeEff(float spreadDelay) {
    co_await Seconds(spreadDelay);
    const auto effect = AddEffect(snakePowerupEffect);
    // Even rows mirror the effect, with an x scale of -1.38 against 1.38 on odd rows. This scale
    // and the position above replace those set by AddEffect.
    const float facing = _positionY % 2 == 0 ? -1 : 1;
    effect->SetLocalPosition({0, 0, -1});
    effect->SetLocalScale(Vec3(facing, 1, 1) * SNAKE_EFFECT_SCALE);

    co_await Seconds(SNAKE_BITE_SECONDS);
    HideChildren(effect);
    // From now on SpawnBurstParticles spawns neither the coloured nor the colourless burst for
    // this bubble.
    isSnakeInactive = false;
    KillSpecial();
}

void Bubble::ShowBubbleBurstEffect() {
    if (ShowingPart && BubblePfxSpawner::HasInstance())
        SpawnBurstParticles();
    // A flat drop is heard only in a share of cases, as many bubbles would otherwise pop together.
    // Other bubbles skip the random draw.
    const bool isHeard = !flatDrop || QelRandom::getRandomWeightageBool(flatDropSoundPercentage);
    if (isHeard && GameplaySoundController::HasInstance()) {
        // Level 49 still plays at full volume, level 50 at 0.6.
        const float volume = GlobalData::Level < QUIET_POPS_LEVEL ? 1 : QUIET_POP_VOLUME;
        GameplaySoundController::Instance()->PlayBubblePopByPetBoosterSfx(isPetBubble, volume, volPitch);
    }
    // A bubble that holds something does not charge the lantern, even if its colour is a plain
    // one.
    if (ID <= BubbleIds::COLOR_COUNT && special == BubbleSpecial::NONE)
        ChargeLantern();
}

// The caller has made sure that ShowingPart and the spawner exist. Kinds without a case of their
// own reach the default, where colours 1 to 7 use the effect at ID - 1 and the others use the
// colourless burst.
void Bubble::SpawnBurstParticles() {
    const auto spawner = BubblePfxSpawner::Instance();
    const Vec3 position = ShowingPart->Position();
    switch (ID) {
    case BubbleIds::MAGIC: spawner->SpawnColoredParticleEffect(Random::Range(0, 7), position); break;
    case BubbleIds::BIGBOMB: SpawnBigBombParticleEffect(); break;
    case BubbleIds::BOMB: SpawnBombParticleEffect(); break;
    case BubbleIds::ROTORBOMB: SpawnRotorParticleEffect(); break;
    case BubbleIds::METEOR_BUBBLE: SpawnMeteorParticleEffect(); break;
    // The frost that it leaves behind is its burst.
    case BubbleIds::SNAKE: break;
    default:
        if (BubbleIds::IsCannonColor(ID) && isSnakeInactive)
            spawner->SpawnColoredParticleEffect(ID - 1, position);
        else if (colorlessBurst && isSnakeInactive && !isMarkedOnFire && !IsInvulnerable())
            Instantiate(colorlessBurst, position);
    }
}

void Bubble::SpawnBombParticleEffect() {
    BubblePfxSpawner::Instance()->SpawnBombParticleEffect(ShowingPart->Position());
}

void Bubble::SpawnBigBombParticleEffect() {
    if (const auto controller = gameplayController())
        controller->ShakeCameraEffect(0.1f, 0.02f);
    SpawnBombParticleEffect();
}

void Bubble::SpawnRotorParticleEffect() {
    BubblePfxSpawner::Instance()->ShowRotorBubbleDestory(ShowingPart->Position());
}

void Bubble::SpawnMeteorParticleEffect() {
    BubblePfxSpawner::Instance()->ShowMeteorBubbleDestory(ShowingPart->Position());
}

// The routine form of a pop. Unlike KillUpdate, it does not report the burst to the quest manager.
Routine Bubble::kill() {
    isMoving = false;
    markedToKill = true;
    co_await Seconds(DieDelay());
    KillSpecial();
    Burst();
}

// The routine form of a fall. It also throws the bubble up to 50 sideways, its push is always
// upward, and it bursts after a fixed second whatever the push.
Routine Bubble::drop() {
    constexpr float SIDEWAYS = 50, LEAST_LIFT = 100, MOST_LIFT = 250, FALL_SECONDS = 1;
    isMoving = false;
    markedToKill = true;
    Owner().SetLocalScale(DEFAULT_SCALE);
    co_await Seconds(delayedDrop);
    LetFall({Random::Range(-SIDEWAYS, SIDEWAYS), Random::Range(LEAST_LIFT, MOST_LIFT)});
    DropSpecial();
    SetSortingOrder(FALLING_ORDER);
    co_await Seconds(FALL_SECONDS);
    Burst();
}

void Bubble::MoveAndScaleToFinalPos() {
    QelLog::Info(">MoveAndScaleToFinalPos");
}

void Bubble::ChargeLantern() {
    const auto controller = gameplayController();
    // Bubbles that burst after the game has ended add no power.
    if (!LanternHandler::HasInstance() || !controller || controller->gameEnded)
        return;
    const auto lantern = LanternHandler::Instance();
    if (lantern->IsLanternActived())
        lantern->UpdatePower(Owner().Position(),
                             lantern->IncrementalPercentage * LANTERN_CHARGE_FACTOR * lantern->WinLossFactor);
}

} // namespace zorbel
