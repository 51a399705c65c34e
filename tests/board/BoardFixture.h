/*
 * Lets a test write a board as text, play shots on it in the real game and read the outcome back
 * as text. Open() has to come first, since it fetches the level and board that the other helpers
 * work on. Lay() then replaces the bubbles, Land() or Shoot() sends a shot, Settle() runs frames
 * until its effects are over, and Look() gives a picture to compare. ExpectSound() checks links
 * and support, which a picture cannot show.
 */
#pragma once

#include "board/BubbleBoard.h"
#include "board/BubbleGrid.h"
#include "board/bubble/Bubble.h"
#include "driver/Bot.h"
#include "play/GameplayController.h"
#include "support/Game.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zorbel::test {

/// A board drawn as text, top row first. The top row and every second one after it sit half a cell to the right.
using Picture = std::vector<std::string>;

/// Capitals are the colours and small letters their creatures.
inline const std::map<char, int> BUBBLE_SIGNS = {
    {'Y', 1},   {'P', 2},   {'G', 3},   {'B', 4},    {'R', 5},  {'y', 101}, {'g', 301}, {'r', 501},
    {'+', 502}, {'-', 503}, {'i', 304}, {'?', 3001}, {'I', 13}, {'T', 14},  {'S', 15},  {'|', 16},
    {'M', 17},  {'*', 20},  {'#', 27},  {'o', 42},   {'^', 43}, {'@', 44},  {'H', 61},  {'C', 29}};

/// What must hold of any board between two frames. `anchorRow` asks that nothing hangs loose, too.
inline void ExpectSound(const HexBoard& board, std::optional<int> anchorRow = {}) {
    std::set<std::pair<int, int>> cells;
    BubbleList held;
    for (const auto& bubble : board.getBubbleList()) {
        ASSERT_TRUE(bubble && !bubble->isHandedOver);
        EXPECT_TRUE(cells.insert({bubble->_positionX, bubble->_positionY}).second) << bubble->ToIdString();
        std::set<Ref<Bubble>> around;
        for (const Vec2i& cell : BubbleGrid::Neighbours(bubble->Cell(), board.getMapData()->isStartWithLeft))
            if (const auto neighbour = board.GetBubbleAtGrid(cell.x, cell.y))
                around.insert(neighbour);
        // Both sides are sets, so the order of the links does not matter, but a missing, stale or
        // one-sided link fails.
        EXPECT_TRUE(around == std::set(bubble->linkedBubbles.begin(), bubble->linkedBubbles.end()))
            << "links of " << bubble->ToIdString();
        // Without an anchor row the comparison is false, which leaves stones and the circular
        // centre as supports. Iron in the anchor row supports nothing by itself, though it may be
        // reached from something that does.
        if (bubble->ID == BubbleIds::STONE || bubble->ID == BubbleIds::CIRCULAR_LEVEL_CENTER ||
            (bubble->_positionY == anchorRow && bubble->ID != BubbleIds::IRON))
            held.push_back(bubble);
    }
    // Walks outwards through the links by index, because the list grows during the loop and
    // iterators might not survive that.
    for (std::size_t next = 0; next < held.size(); ++next)
        for (const auto& neighbour : BubbleList(held[next]->linkedBubbles))
            if (std::ranges::count(held, neighbour) == 0)
                held.push_back(neighbour);
    if (anchorRow)
        EXPECT_EQ(held.size(), cells.size()) << "some bubbles hang from nothing";
}

/// The real game in a level whose board a test lays out.
class BoardTest : public ::testing::Test {
protected:
    static constexpr int PLAIN_LEVEL = 57, BIG_BIRD_LEVEL = 26, BUTTERFLY_LEVEL = 31, CIRCULAR_LEVEL = 36;

    void Open(int number = PLAIN_LEVEL) {
        driver::Bot::OpenLevel(game, number);
        ASSERT_TRUE(driver::Bot(game, {}).WaitForTurn());
        level = GameplayController::Instance();
        board = level->GetBubbleBoard();
    }

    void Lay(const Picture& picture, int creaturesToWin = 1000) {
        // The board's list is emptied first, so the loop walks a list of its own whatever the
        // destruction does to the board.
        for (const auto& bubble : std::exchange(board->_bubbleList, {}))
            DestroyNow(bubble->Owner());
        board->mapData->isStartWithLeft = false;
        board->Owner().SetPosition({-2.125f, GameplayController::topLimit, 0});
        // Rows count downwards from 0 as negative numbers: in {"RrBB", "g"} the 'g' goes to cell
        // (0, -1). A sign that the table lacks makes at() throw.
        for (int row = 0; row < std::ssize(picture); ++row)
            for (int column = 0; column < std::ssize(picture[row]); ++column)
                if (picture[row][column] != '.')
                    board->CreateBubbleAt(column, -row, BUBBLE_SIGNS.at(picture[row][column]));
        board->UpdateBoardedBubbles();
        board->needUpdateBoard = true;
        // The default goal of 1000 keeps a few rescues from winning the level in mid-test. The
        // number of balls left is not reset here.
        level->requiredSquirrel = creaturesToWin;
        level->currentSquirrel = level->futureCurrentSquirrel = level->comboCount = 0;
    }

    Picture Look() const {
        Picture picture;
        for (const auto& bubble : board->getBubbleList()) {
            // Rows must be at or below 0 and columns at or above it, since a negative index would
            // wrap to a huge one.
            const std::size_t row = -bubble->_positionY, column = bubble->_positionX;
            // An iced green, id 304, reads 'i' while frozen and 'G' once thawed.
            const bool hasThawed = bubble->special == BubbleSpecial::ICE && !bubble->isFreezed;
            const int id = hasThawed ? bubble->ID : bubble->originalId;
            const auto sign = std::ranges::find(BUBBLE_SIGNS, id, &std::pair<const char, int>::second);
            // Rows grow just far enough for their last bubble, so expected pictures have no
            // trailing dots and no empty rows at the end.
            picture.resize(std::max(picture.size(), row + 1));
            picture[row].resize(std::max(picture[row].size(), column + 1), '.');
            picture[row][column] = sign == BUBBLE_SIGNS.end() ? '?' : sign->first;
        }
        return picture;
    }

    /// Has a shot arrive in a free cell, without using a ball.
    void Land(int id, Vec2i cell) {
        const auto shot = Instantiate(level->bubblePrefab, board->GetBubbleWorldPosition(cell.x, cell.y));
        shot->SetBubbleColor(id, false, true);
        shot->velocity = {0, level->flyingSpeed};
        board->AddFlyingBubble(shot);
    }

    /// Fires the loaded bubble, with another id if one is given.
    void Shoot(float angle, int id = 0) {
        ASSERT_TRUE(
            game.RunUntil([&] { return level->HasLoadedBubbleInPosition() && !level->isLoadingBubbleMoving(); }));
        if (id != 0)
            level->_loadedBubble->SetBubbleColor(id, false, true);
        // At 90 degrees this is (0, 1, 0), and the target lies one unit above the loaded bubble.
        const Vec3 direction{std::cos(angle * DEG_TO_RAD), std::sin(angle * DEG_TO_RAD), 0};
        level->ShootBubble(angle, level->LoadedBubblePos() + direction);
    }

    void Settle() {
        // Two frames pass before the first look, so that what a shot has just started can show in
        // the conditions below.
        game.RunFrames(2);
        ASSERT_TRUE(game.RunUntil([&] {
            return level->gameEnded || (level->_flyingBubbles.empty() && !board->needUpdateBoard &&
                                        !board->HasUnresolvedEffects() && !level->IsKillPending());
        }));
    }

    /// Leaves the player with the loaded bubble alone.
    void KeepLastBall() {
        // Needs a waiting bubble to be there, so call it during a turn and not twice in a row.
        level->remainBubbleShoot = 0;
        DestroyNow(level->_waitingBubble->Owner());
    }

    Game game;
    Ref<GameplayController> level;
    Ref<BubbleBoard> board;
};

} // namespace zorbel::test
