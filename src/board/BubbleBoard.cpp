/*
 * Runs the level's board each frame: it flies the shots, runs a pass when one is due, tests for
 * victory or defeat, and scrolls or turns the board. These steps hand work to each other through
 * flags, so a pass can ask for another pass, a scroll and a test without calling them itself. On
 * butterfly levels the end comes by another way, a routine that starts when the butterfly's target
 * is the top row. Rows count downward from 0, so lower rows have smaller, negative numbers.
 */
#include "board/BubbleBoard.h"

#include "board/BubbleGrid.h"
#include "board/Shooter.h"
#include "board/bubble/Bubble.h"
#include "gamedata/levels/GlobalData.h"
#include "play/GameplayController.h"
#include "play/butterfly/BabyButterfly.h"
#include "play/butterfly/MotherButterfly.h"

namespace zorbel {

COMPONENT(BubbleBoard);

namespace {

/// From this close to its target, a scrolling board no longer holds up the player.
constexpr float NEARLY_THERE = 0.2f;
constexpr int SPLASH_ROWS = 10;
constexpr int ROWS_KEPT_BELOW_BUTTERFLY = 6;

} // namespace

GameplayController& BubbleBoard::_gameplayController() {
    return *GameplayController::Instance();
}

bool BubbleBoard::IsButterflyLevel() {
    return _gameplayController().levelType == LevelType::LeadTheButterfly;
}

int BubbleBoard::VisibleRows() const {
    return IsButterflyLevel() ? VISIBLE_ROWS_GHOST_LEVEL : VISIBLE_ROWS;
}

// With the lowest row at -14 this gives -4.
int BubbleBoard::MinYSplash() const {
    return mapData ? LowestRow() + SPLASH_ROWS : -SPLASH_ROWS;
}

// This is the depth of the lowest row below row 0: for row -12 it is 12, and `Scroll` adds 1 to
// count row 0 as well.
int BubbleBoard::GetNumberOfRemainingRows() const {
    return std::abs(LowestRow());
}

Vec3 BubbleBoard::CircularAngle() const {
    return shooter ? shooter->Owner().LocalEuler() : Vec3(0);
}

bool BubbleBoard::IsBubbleAlive(float column, float row) const {
    return static_cast<bool>(GetBubbleAtGrid(static_cast<int>(column), static_cast<int>(row)));
}

void BubbleBoard::OnStart() {
    HexBoard::OnStart();
    needUpdateMovingAboutToFinish = true;
}

void BubbleBoard::OnFrame() {
    if (!didFinishLoading) {
        if (mapData)
            UpdateLoadingMap();
        return;
    }
    auto& controller = _gameplayController();
    // Must come before the return below, which would otherwise hide the end of the game from this
    // flag.
    hasEndedOnce |= controller.gameEnded;
    if (!controller.gameStarted || controller.gameEnded || startedmovingbubble)
        return;

    UpdateFlyingBubble();
    if (needUpdateBoard)
        RunPass();
    if (isWinLoseTestDue)
        UpdateWinLose();
    // The board stays put while two or more shots are in the air; the flag remains set, so the
    // move is only put off.
    if (controller._flyingBubbles.size() <= 1 && needUpdateMoving) {
        UpdateMoving();
        controller.needUpdateArrowPosition = true;
    }
}

void BubbleBoard::RunPass() {
    // Cleared before the work, so that a request made during this pass survives and starts the
    // next wave in a later frame.
    needUpdateBoard = false;
    needUpdateMoving = needUpdateMovingAboutToFinish = true;
    UpdateProcessList();
    UpdateBoardedBubbles();
    // The butterfly moves only once no shot is flying and the pass has left no further wave
    // behind.
    if (babyButterfly && _gameplayController()._flyingBubbles.empty() && !needUpdateBoard) {
        const auto onArrival = [board = Ref(this)] {
            if (board)
                board->OnButterflyMoved();
        };
        // The delay is used up here, so a later move does not wait for it again.
        babyButterfly->UpdatePosition(onArrival, std::exchange(bubbleDieDelay, 0));
    }
    RequestWinLoseTest();
}

void BubbleBoard::UpdateBoardedBubbles() {
    // Starting from the board's own height means that an empty board reports that height and row
    // 0.
    lowestBubblePos = Owner().Position().y;
    lowestBubbleY = 0;
    highestBubblePos = GameplayController::BotWall;
    for (const auto& bubble : _bubbleList) {
        if (!bubble)
            continue;
        const float y = bubble->Owner().Position().y;
        if (y < lowestBubblePos) {
            lowestBubblePos = y;
            lowestBubbleY = static_cast<float>(bubble->_positionY);
        }
        highestBubblePos = std::max(highestBubblePos, y);
    }
    _gameplayController().lowestBubblePos = lowestBubblePos;
}

void BubbleBoard::UpdateWinLose() {
    // Cleared first, because the request further down must last until the next frame.
    isWinLoseTestDue = false;
    auto& controller = _gameplayController();
    // Nothing is asked for again here: `OnButterflyMoved` makes the next request, or starts the
    // winning routine.
    if (babyButterfly && babyButterfly->IsMoving)
        return;
    if (_bubbleList.empty()) {
        AnnounceVictoryOnce();
        return;
    }
    if (controller.HasAnyChance() || needUpdateBoard || controller.isGameAboutToWin || isButterflyHome)
        return;
    if (controller.needUpdateHUD || HasUnresolvedEffects())
        RequestWinLoseTest();
    else
        controller.AnnounceDefeated();
}

void BubbleBoard::AnnounceVictoryOnce() {
    if (!std::exchange(hasAnnouncedVictory, true))
        _gameplayController().AnnounceVictory();
}

void BubbleBoard::Await(Ref<Object> effect) {
    // References to effects that are gone have become empty; dropping them here keeps the list
    // from growing through the level.
    std::erase_if(unresolved, [](const auto& earlier) { return !earlier; });
    unresolved.push_back(effect);
}

bool BubbleBoard::HasUnresolvedEffects() const {
    return (shooter && (rotateAngle || shooter->rotationTriggered)) ||
           std::ranges::any_of(unresolved, [](const auto& effect) { return static_cast<bool>(effect); });
}

void BubbleBoard::UpdateMoving() {
    if (GlobalData::IsCircularLevel())
        Turn();
    else if (CanMoveBubbleBoard())
        Scroll();
}

void BubbleBoard::Turn() {
    // Both flags are cleared even when there is nothing to turn for, or `OnFrame` would come back
    // here in each frame.
    needUpdateMoving = needUpdateMovingAboutToFinish = false;
    if (!rotateAngle)
        return;
    const auto onTurned = [board = Ref(this)] {
        if (board)
            board->UpdateBoardedBubbles();
    };
    if (rotateAngle->x > 0)
        shooter->OnRightShoot(onTurned);
    else
        shooter->OnLeftShoot(onTurned);
    rotateAngle.reset();
}

bool BubbleBoard::CanMoveBubbleBoard() const {
    const auto& controller = _gameplayController();
    // Movement is blocked only if a kill is pending and either the drop has to wait for it or a
    // bigger power is active. `UpdateMoving` then leaves its flag set and tries again.
    return !(controller.DROP_SHALL_WAIT_FOR_KILL() || IsBiggerPowerActivated()) || !controller.IsKillPending();
}

void BubbleBoard::Scroll() {
    // With 10 visible rows and the lowest at -14, 14 + 1 - 10 = 5 rows are hidden, so the board's
    // target lies 5 row pitches above the top limit. A short board gives 0.
    const int hiddenRows = std::max(GetNumberOfRemainingRows() + 1 - VisibleRows(), 0);
    const float way = GameplayController::topLimit + hiddenRows * BubbleGrid::ROW_PITCH - Owner().Position().y;
    if (std::abs(way) < NEARLY_THERE)
        needUpdateMovingAboutToFinish = false;
    // The clamp lets the last step cover exactly what is left: a way of 0.5 takes 14 full steps of
    // 0.035 and one of 0.01.
    Owner().Translate({0, Clamp(way, -movingspeed, movingspeed), 0});
    // At every step, or a shot fired meanwhile would pass through rows that have come down.
    UpdateBoardedBubbles();
    if (std::abs(way) > movingspeed)
        return;

    // Cleared before the calls below, as `UpdateBubbleWithLowerY` may set it again for a shorter
    // board.
    needUpdateMoving = false;
    _gameplayController().OnBoardStopMoving();
    if (babyButterfly && !babyButterfly->IsMoving)
        UpdateBubbleWithLowerY();
}

void BubbleBoard::MarkButterflyCell(const Bubble& bubble, bool blocked) const {
    if (babyButterfly)
        babyButterfly->UpdateNodeStatus(bubble._positionX, bubble._positionY, blocked);
}

void BubbleBoard::OnButterflyMoved() {
    UpdateBubbleWithLowerY();
    if (babyButterfly->TargetNode.y != 0) {
        // The exchange lets the routine start only once. No test is requested, since the routine
        // announces the victory itself.
        RequestWinLoseTest();
    } else if (!std::exchange(isButterflyHome, true)) {
        _gameplayController().SetIsGameTouchActive(false);
        StartRoutine(GhostWinDealy());
    }
}

void BubbleBoard::UpdateBubbleWithLowerY() {
    // The butterfly counts its rows downward.
    const int depth = GetNumberOfRemainingRows();
    // With the target in row 3 the kept depth is 9, so a board reaching row -14 loses rows -10 to
    // -14.
    const int keptDepth = babyButterfly->TargetNode.y + ROWS_KEPT_BELOW_BUTTERFLY;
    if (depth <= keptDepth)
        return;
    lowestBubbleY = static_cast<float>(-keptDepth);
    // The walk starts at the list's end and stops at the first bubble to keep, so it relies on the
    // lowest rows being last.
    for (auto each = _bubbleList.rbegin(); each != _bubbleList.rend() && (*each)->_positionY < -keptDepth; ++each) {
        (*each)->dieDelay = 0;
        // In that example row -14 gets 28 - 14 - 9 = 5 and row -10 gets 9: the number grows upward
        // from the lowest row.
        Take(*each, 2 * depth + (*each)->_positionY - keptDepth);
        needUpdateBoard = needUpdateMoving = needUpdateMovingAboutToFinish = true;
    }
}

Routine BubbleBoard::GhostWinDealy() {
    // The target is already row 0 when this starts; the wait is for the current node to get there
    // too.
    co_await Until([this] { return babyButterfly->CurrentNode.y == 0; });
    babyButterfly->MoveToQueenBee(motherButterfly);
    while (needUpdateMoving) {
        UpdateMoving();
        co_await NextFrame();
    }
    co_await DropAll();
    // The dropped bubbles may ask for a pass, and the victory waits until none is due.
    co_await While([this] { return needUpdateBoard; });
    AnnounceVictoryOnce();
}

} // namespace zorbel
