/*
 * Settles a turn: turns the shot and what it hit into queued bubbles, pops the queue and drops
 * what has lost its hold. UpdateProcessList fixes the order: remove a lost shot, settle a
 * remaining one, pop, then drop. SettleColor and CollectBlast decide which bubbles a coloured or
 * special shot takes with it. The steps share _connectedList for the current group and
 * _nextProcessList for the waiting pops, and bubbles queued while a wave pops wait for a later
 * pass.
 */
#include "board/BubbleBoard.h"

#include "board/SnakePath.h"
#include "board/bubble/Bubble.h"
#include "board/effects/RotorBomb.h"
#include "foundation/QelLog.h"
#include "gamedata/levels/GlobalData.h"
#include "play/GameplayController.h"

namespace zorbel {

namespace {

/// On the level that teaches bank shots, a miss costs nothing.
constexpr int REBOUND_TUTORIAL_LEVEL = 5;
/// Up to this level a group pops strictly one after the other, rather than outward from the shot.
constexpr int LAST_SLOW_CHAIN_LEVEL = 20;
/// A longer chain shows its total score.
constexpr int LONG_CHAIN = 8;
constexpr int RUSH_SNAKE_LENGTH = 30;
// In PopQueued's average, 20 hops weigh 20 × 0.005 = 0.1 unless the bubble's own dieDelay is
// longer.
constexpr float AVERAGE_HOP_SECONDS = 0.005f, MIN_AVERAGE_DELAY = 0.25f, MAX_AVERAGE_DELAY = 1;

bool IsRotorInFlight(const Bubble& bubble) {
    const auto rotor = bubble.ShowingPart ? bubble.ShowingPart->GetComponent<RotorBomb>() : nullptr;
    // Looks only at the arrival, so a rotor that has not been launched yet also counts as in
    // flight.
    return rotor && !rotor->rotorReached;
}

} // namespace

// The slow rule also needs ENABLE_DIE_DELAY. A bubble reached from one with count 3 then gets 4.
void BubbleBoard::SetDieDelay(Bubble& bubble, const Bubble& from) const {
    if (GlobalData::Level <= LAST_SLOW_CHAIN_LEVEL && _gameplayController().ENABLE_DIE_DELAY)
        bubble.dieDelayCount = from.dieDelayCount + 1;
    else
        HexBoard::SetDieDelay(bubble, from);
}

void BubbleBoard::UpdateProcessList() {
    // Must come before the shot is read below, because it may clear _lastFlyingBubble; a lost shot
    // is then popped from the queue instead of being settled.
    DiscardLostShot();
    const auto shot = _lastFlyingBubble;
    const bool isPetShot = shot && shot->isPetBubble;
    const float dropDelay = shot ? SettleShot(shot) : 0;

    bubbleDieDelay = 0;
    // The queue can be filled without a shot, for example by the lost one just queued.
    if (!_nextProcessList.empty()) {
        const auto slowest = PopQueued(isPetShot);
        // Pop may have refused the whole wave, which leaves no slowest bubble. A chain of 8 shows
        // no total, a chain of 9 does.
        if (slowest)
            slowest->IsLastBubble = ChainCount > LONG_CHAIN;
        DropLoose(dropDelay);
        needUpdateBoard = true;
    }
    flatDrop = false;
    // One entry per call, even when nothing popped.
    BubbleCountEachTurnList.push_back(static_cast<int>(_bubbleList.size()));
    BubbleAdded.Raise();
}

void BubbleBoard::DiscardLostShot() {
    const auto shot = _lastFlyingBubble;
    // A fireball stays, even below BotWall, because CollectBlast still has to gather what it
    // burned.
    if (!shot || shot->ID == BubbleIds::FIREBALL)
        return;
    if (shot->isABirdKiller || shot->Owner().Position().y < GameplayController::BotWall) {
        Queue(shot);
        _lastFlyingBubble = nullptr;
    }
}

void BubbleBoard::SettleColor(Ref<Bubble> shot) {
    auto& controller = _gameplayController();
    const bool matches = CollectGroup(shot);
    controller.CheckForGratificationText();
    if (matches) {
        // The combo is raised from the group's size before the group is passed to the queue.
        RaiseCombo(static_cast<int>(_connectedList.size()));
        QueueConnected();
        HitCounter(true);
    } else if (GlobalData::Level == REBOUND_TUTORIAL_LEVEL) {
        // Queueing the shot makes it pop rather than stay on the board. The ball is given back,
        // and neither the miss report nor the combo reset happens.
        Queue(shot);
        controller.AddMoreBall(1, false);
    } else {
        ReportMiss();
        controller.comboCount = 0;
    }
}

void BubbleBoard::CollectBlast(Ref<Bubble> shot) {
    switch (shot->ID) {
    case BubbleIds::BOMB:
        StartChain(shot);
        for (const auto& bubble : GetRadiusBubble(shot->Owner().Position(), BombRadius())) {
            // Everything in the blast gets the same delay, so it goes together, whatever its
            // distance from the bomb.
            bubble->dieDelayCount = 1;
            _connectedList.push_back(bubble);
        }
        break;
    case BubbleIds::ROWBOMB:
        QelLog::Info("---- Row Bomb bursted -----");
        ActiveThunderEffect(shot);
        StartChain(shot);
        break;
    case BubbleIds::PARACHUTEBOMB: CollectParachuteBlast(shot); break;
    case BubbleIds::FIREBALL:
        QelLog::Info("---- Fireball bursted -----{}", shot->TouchedBubbles.size());
        CollectBurned(shot);
        break;
    // Any id not listed above is treated as a snake shot.
    default: SettleSnake(shot);
    }
}

void BubbleBoard::SettleSnake(Ref<Bubble> shot) {
    snakefreezeEffectActivated = true;
    if (StartSnake(shot)) {
        const bool isRush = IsRushLive(BubbleIds::SNAKE);
        if (isRush)
            SnakePath::ActiveSnakeEffectForPowerUpRush(_connectedList, RUSH_SNAKE_LENGTH, StartsLeftward(*shot));
        else
            SnakePath::ActiveSnakeEffect(_connectedList, SNAKE_LENGTH, StartsLeftward(*shot));
        ShowSnakeTrail(_connectedList);
        // Invulnerable bubbles are passed over but still use up an index, so the bubbles behind
        // them keep their place along the trail.
        for (int index = 0; index < std::ssize(_connectedList); ++index)
            if (!_connectedList[index]->IsInvulnerable())
                _connectedList[index]->SetSnake(index, isRush);
    }
    // Added after the loop, so the shot itself gets no snake index, and it is collected even when
    // no snake starts.
    _connectedList.push_back(shot);
}

Ref<Bubble> BubbleBoard::PopQueued(bool isPetShot) {
    // The special bubbles of this wave queue the next one behind it.
    const BubbleList _processingList = _nextProcessList;
    Ref<Bubble> slowest;
    float delaySum = 0;
    for (const auto& bubble : _processingList) {
        // A refused bubble counts neither for the chain nor for the delay, and it still leaves the
        // queue with its wave.
        if (!Pop(bubble, isPetShot))
            continue;
        // Equals pop in this order, and only the last of them knows the shot's total.
        if (!slowest || bubble->DieDelay() >= slowest->DieDelay())
            slowest = bubble;
        ++ChainCount;
        delaySum += std::max(bubble->dieDelay, bubble->dieDelayCount * AVERAGE_HOP_SECONDS);
    }
    // Four bubbles with hop counts 0 to 3 and no delay of their own add up to 0.03, an average of
    // 0.0075, which is raised to 0.25. The caller has made sure that the wave is not empty, so the
    // division is valid.
    bubbleDieDelay = Clamp(delaySum / _processingList.size(), MIN_AVERAGE_DELAY, MAX_AVERAGE_DELAY);
    // Removes just the entries of this wave from the front; those added behind them during the
    // loop remain.
    _nextProcessList.erase(_nextProcessList.begin(), _nextProcessList.begin() + std::ssize(_processingList));
    return slowest;
}

bool BubbleBoard::Pop(Ref<Bubble> bubble, bool isPetShot) {
    // A nonzero KillID marks a bubble that has already been dealt with, so one queued twice pops
    // once.
    if (!bubble || bubble->IsInvulnerable() || bubble->KillID != 0)
        return false;
    CheckIfBoost(bubble);
    // The boost above may have just launched this rotor. Its bubble has to stay on the board until
    // the rotor arrives, when the callback takes it again.
    if (IsRotorInFlight(*bubble))
        return false;
    // DropOutOfBounds has already forgotten a handed-over bubble; a second call would await a big
    // bird twice.
    if (!bubble->isHandedOver)
        Forget(bubble);
    if (bubble->special == BubbleSpecial::PLUS_BALL)
        Await(bubble);
    bubble->isPetBubble = isPetShot;
    HandToKillList(bubble);
    return true;
}

void BubbleBoard::DropLoose(float delay) {
    // Searched after the pops, so bubbles that lost their support in this pass are found.
    const BubbleList loose = FindLoose(0);
    for (const auto& bubble : loose) {
        Forget(bubble);
        ShakeLoose(bubble, delay);
    }
    auto& controller = _gameplayController();
    controller.GiveDropReward(static_cast<int>(loose.size()));
    controller.needUpdateBullet = true;
}

// Leaves _bubbleList alone; a caller that needs the bubble gone from there, like DropOutOfBounds,
// erases it itself.
void BubbleBoard::Forget(Ref<Bubble> bubble) {
    std::erase(_addedBubbleList, bubble);
    MarkButterflyCell(*bubble, false);
    // The big bird counts only once its hut has broken.
    if (bubble->ID == BubbleIds::BIG_BIRD_BUBBLE_PARENT)
        Await(bubble);
}

void BubbleBoard::DropOutOfBounds(Ref<Bubble> bubble) {
    Forget(bubble);
    std::erase(_bubbleList, bubble);
    bubble->DisconnectBubble(false);
    bubble->isHandedOver = true;
    // The controller queues it as well: that pass counts its creature, and drops what hung from it.
    _gameplayController().AddBubbleToDropList(bubble, true);
}

void BubbleBoard::DropEveryThing() {
    StartRoutine(DropAll());
}

Routine BubbleBoard::DropAll() {
    // Waits for a pending board update, so the drop does not start in the middle of it.
    co_await While([this] { return needUpdateBoard; });
    // The list is emptied before the first bubble is handed over, so code called from the loop
    // already sees an empty board.
    for (const auto& bubble : std::exchange(_bubbleList, {}))
        if (bubble)
            HandToDropList(bubble);
    _addedBubbleList.clear();
    needUpdateBoard = true;
}

} // namespace zorbel
