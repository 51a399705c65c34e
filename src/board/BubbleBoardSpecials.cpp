/*
 * Carries out the special bubbles: thunder clears a row, bombs a circle, and rotors, rockets and
 * meteors fly to chosen targets. CheckIfBoost picks the effect by id. Thunder and bombs take their
 * bubbles at once, while projectiles act later through callbacks that run UpdateProcessList
 * themselves, since the turn that fired them may be over by then. PickTargets and the started
 * flags keep a launcher from aiming at itself or firing twice.
 */
#include "board/BubbleBoard.h"

#include "board/bubble/Bubble.h"
#include "board/effects/MeteorBomb.h"
#include "board/effects/RocketBomb.h"
#include "board/effects/RotorBomb.h"
#include "events/short/PowerUpRushManager.h"
#include "platform/core/Random.h"
#include "play/GameplayController.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/effects/BubblePfxSpawner.h"
#include "presentation/effects/ShakeEffect.h"

namespace zorbel {

namespace {

constexpr float SMALL_BLAST = 1, BIG_BLAST = 2;
constexpr int SALVO = 3;
/// Projectiles aim at the lowest rows, which are the ones in view.
constexpr int TARGET_ROWS = 10;

/// What is most in the player's way comes first.
int Priority(const Bubble& bubble) {
    // Lower values are hit first. This test precedes the one by id, so a frozen mushroom gets 2
    // instead of 4.
    if (bubble.special == BubbleSpecial::PLUS_BALL || bubble.special == BubbleSpecial::COLOR_CHANGING ||
        bubble.isFreezed)
        return 2;
    switch (bubble.ID) {
    case BubbleIds::STONE: return 1;
    case BubbleIds::IRON: return 2;
    case BubbleIds::THUNDER: return 3;
    case BubbleIds::MUSHROOM: return 4;
    case BubbleIds::BIGBOMB: return 5;
    case BubbleIds::SUPERBOMB: return 6;
    case BubbleIds::COLORBOMB: return 7;
    default: return 8;
    }
}

template <class Effect>
Ref<Effect> EffectOf(const Ref<Bubble>& bubble) {
    // Null when the bubble, its showing part or the effect is absent; the launchers then do
    // nothing.
    return bubble && bubble->ShowingPart ? bubble->ShowingPart->GetComponent<Effect>() : nullptr;
}

/// A projectile may outlive the level that it was fired in.
bool IsInPlay(const Ref<BubbleBoard>& board) {
    return board && board->IsActiveAndEnabled() && GameplayController::HasInstance() &&
           GameplayController::Instance()->IsActiveAndEnabled();
}

} // namespace

bool BubbleBoard::IsRushLive(int id) {
    if (!PowerUpRushManager::HasInstance() || _gameplayController().GetGameType() == GameType::Infinte)
        return false;
    const auto rush = PowerUpRushManager::Instance();
    // Any id other than BOMB and FIREBALL, SNAKE included, asks for the freeze rush.
    return id == BubbleIds::BOMB       ? rush->IsBombRushLive()
           : id == BubbleIds::FIREBALL ? rush->IsFireballRushLive()
                                       : rush->IsFreezeRushLive();
}

float BubbleBoard::BombRadius() {
    return IsRushLive(BubbleIds::BOMB) ? BIG_BLAST : SMALL_BLAST;
}

// Other ids pass without effect, which lets Pop call this for any bubble it is about to remove.
void BubbleBoard::CheckIfBoost(Ref<Bubble> bubble) {
    switch (bubble->ID) {
    case BubbleIds::THUNDER: return ActiveThunderEffect(bubble);
    case BubbleIds::BOMB: return ActiveBombEffect(bubble);
    case BubbleIds::BIGBOMB: return ActiveBigBombBurstEffect(bubble);
    case BubbleIds::ROTORBOMB: return ActiveRotorEffect(bubble);
    case BubbleIds::ROCKET_BUBBLE: return ActiveRocketEffect(bubble);
    case BubbleIds::METEOR_BUBBLE: return ActiveMeteorEffect(bubble);
    default: return;
    }
}

void BubbleBoard::ActiveThunderEffect(Ref<Bubble> root) {
    ThunderEffect(*root);
    // The distance in columns is passed on, so the row goes outward from the root: with the root
    // in column 4, columns 3 and 5 get 1 and column 7 gets 3.
    for (const auto& bubble : _bubbleList)
        if (bubble && bubble->_positionY == root->_positionY)
            Take(bubble, std::abs(bubble->_positionX - root->_positionX));
    needUpdateBoard = true;
}

void BubbleBoard::ActiveBombEffect(Ref<Bubble> bomb) {
    Detonate(*bomb, BombRadius());
}

void BubbleBoard::ActiveBigBombBurstEffect(Ref<Bubble> bomb) {
    BaseManager::Instance()->PlayOneShot(GameplaySoundController::Instance()->inGameSFX.bomb, 1);
    // Always the big radius, whether or not a bomb rush is live.
    Detonate(*bomb, BIG_BLAST);
}

void BubbleBoard::Detonate(const Bubble& bomb, float radius) {
    for (const auto& bubble : GetRadiusBubble(bomb.Owner().Position(), radius))
        Take(bubble, 1);
    needUpdateBoard = true;
}

BubbleList BubbleBoard::GetPriorityBubbles(int count) const {
    BubbleList targets;
    for (const auto& bubble : _bubbleList) {
        // With the lowest row at -14, rows -14 to -5 can be hit. Bubbles that are marked, queued
        // or handed over are on their way out already, so a projectile would be wasted on them.
        if (!bubble || bubble->_positionY >= LowestRow() + TARGET_ROWS || bubble->markedToKill ||
            bubble->isHandedOver || bubble->IsInvulnerable() || IsQueued(bubble))
            continue;
        // Shuffled as they come, so that equals have equal chances.
        targets.push_back(bubble);
        // The upper bound is exclusive and the new bubble may swap with itself, so each order is
        // equally likely.
        std::swap(targets.back(), targets[Random::Range(0, static_cast<int>(targets.size()))]);
    }
    // A stable sort keeps the shuffled order among equal priorities.
    std::stable_sort(targets.begin(), targets.end(),
                     [](const auto& a, const auto& b) { return Priority(*a) < Priority(*b); });
    // Only ever shortens: with two bubbles found and three wanted, two remain, and no null targets
    // are added.
    targets.resize(std::min<std::size_t>(targets.size(), count));
    return targets;
}

BubbleList BubbleBoard::PickTargets(Bubble& launcher, int count) const {
    // Marked before the search, so the launcher cannot be its own target.
    launcher.markedToKill = true;
    return GetPriorityBubbles(count);
}

void BubbleBoard::TakeAndDisconnect(Ref<Bubble> bubble) {
    Take(bubble, 1);
    bubble->DisconnectBubble(false);
    needUpdateBoard = true;
}

void BubbleBoard::ActiveRotorEffect(Ref<Bubble> bubble) {
    const auto rotor = EffectOf<RotorBomb>(bubble);
    // The flag is set and tested in one step, so a second call from Touch or Pop launches nothing.
    // The earlier tests come first, so a missing or arrived rotor is not marked as started.
    if (!rotor || rotor->rotorReached || std::exchange(rotor->rotorStarted, true))
        return;
    const BubbleList targets = PickTargets(*bubble, 1);
    if (targets.empty()) {
        // With nothing to fly to, the rotor counts as arrived at once; otherwise Pop would go on
        // holding its bubble back.
        rotor->rotorReached = true;
        TakeAndDisconnect(bubble);
        return;
    }
    const auto target = targets.front();
    // Keeps other launchers from choosing the same bubble while the rotor is on its way.
    target->markedToKill = true;
    Await(rotor);
    rotor->StartEffect(target->Owner(), [board = Ref(this), bubble, target] {
        // Runs on arrival, perhaps after the level has ended, so the board is checked before it is
        // used, and each bubble before it is taken.
        if (!IsInPlay(board))
            return;
        if (bubble)
            board->TakeAndDisconnect(bubble);
        if (target)
            board->Take(target, 0);
        board->UpdateProcessList();
    });
}

void BubbleBoard::ActiveRocketEffect(Ref<Bubble> bubble) {
    const auto launcher = EffectOf<RocketBomb>(bubble);
    if (!launcher || std::exchange(launcher->started, true))
        return;
    const auto onHit = [board = Ref(this)](Ref<Bubble> target) {
        if (!IsInPlay(board))
            return;
        // A rocket whose target is gone still runs the processing pass below.
        if (target) {
            BubblePfxSpawner::Instance()->ShowRocketBubbleDestory(target->Owner().Position());
            board->TakeAndDisconnect(target);
        }
        board->UpdateProcessList();
    };
    // The targets are picked before anything flies. Each projectile is awaited separately, so a
    // salvo may be shorter than three.
    for (const auto& rocket : launcher->StartEffect(PickTargets(*bubble, SALVO), onHit))
        Await(rocket);
    // The launcher goes right away, whereas a rotor's bubble stays until arrival.
    TakeAndDisconnect(bubble);
}

void BubbleBoard::ActiveMeteorEffect(Ref<Bubble> bubble) {
    const auto launcher = EffectOf<MeteorBomb>(bubble);
    if (!launcher || std::exchange(launcher->started, true))
        return;
    const auto onHit = [board = Ref(this)](Ref<Bubble> target) {
        // Without a target the meteor ends here, with no effect, shake or processing pass.
        if (!target || !IsInPlay(board))
            return;
        BubblePfxSpawner::Instance()->ShowMeteorBubbleDestory(target->Owner().Position());
        board->TakeAndDisconnect(target);
        // The shake effect is optional, so it is tested first.
        if (const auto shaker = _gameplayController().shakeEffect)
            shaker->Shake();
        board->UpdateProcessList();
    };
    for (const auto& meteor : launcher->StartEffect(PickTargets(*bubble, SALVO), onHit))
        Await(meteor);
    TakeAndDisconnect(bubble);
}

} // namespace zorbel
