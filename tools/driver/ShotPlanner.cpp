/*
 * Rates the shots open to the player on the board as it stands. The constructor copies the bubbles
 * into pieces joined by index, then traces a fan of angles to find which cells a shot can reach
 * and how wide each opening is. Options then works out, for a given bubble id, what would pop in
 * each of those cells and what would fall with it, and gives the shot a worth. The pieces keep
 * plain pointers to the bubbles, so a planner must be made anew once the board changes.
 */
#include "driver/ShotPlanner.h"

#include "board/BubbleBoard.h"
#include "board/BubbleGrid.h"
#include "board/bubble/Bubble.h"
#include "board/bubble/BubbleIds.h"
#include "play/AimRules.h"
#include "play/GameplayController.h"
#include "play/butterfly/BabyButterfly.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace zorbel::driver {
namespace {

constexpr float ANGLE_STEP = 0.5f;
// Counted in steps of the flight, so a shot that keeps bouncing cannot hold up the trace.
constexpr int LONGEST_FLIGHT = 200;
/// Between the distance of two neighbours and that of the next ring.
constexpr float TOUCHING = 0.55f;
constexpr float BLAST_RADIUS = 1;
// Measured against an ordinary piece, which is worth 1.
constexpr float CREATURE_WORTH = 8, BIG_BIRD_WORTH = 25, BALL_WORTH = 3, BUTTERFLY_PATH_WORTH = 6;

// Any other id is treated by Popped as a shot that blasts where it lands.
bool IsColor(int id) {
    return id >= 1 && id <= 6;
}

bool GoesOffWhenTouched(int id) {
    using namespace BubbleIds;
    return id == THUNDER || id == THUNDER_VERTICAL || id == MUSHROOM || id == BOMB || id == BIGBOMB ||
           id == ROTORBOMB || id == ROCKET_BUBBLE || id == METEOR_BUBBLE;
}

} // namespace

ShotPlanner::ShotPlanner(const GameplayController& level) : level(level) {
    ReadBoard();
    FindOpenings();
}

void ShotPlanner::ReadBoard() {
    const auto board = level.GetBubbleBoard();
    std::unordered_map<const Bubble*, int> indexOf;
    // With a bubble board the top row is never below 0, so if all rows are negative, no piece is
    // anchored by its row. Without one, the highest row found counts as the top.
    int topRow = board ? 0 : std::numeric_limits<int>::min();
    for (const auto& bubble : level._bubbleBoard->getBubbleList()) {
        if (!bubble)
            continue;
        indexOf[bubble.Get()] = static_cast<int>(pieces.size());
        pieces.push_back({bubble.Get(), Vec2(bubble->Owner().Position()), {}, false});
        topRow = std::max(topRow, bubble->_positionY);
    }
    // A second pass, since a link can point to a bubble further down the list, whose index is
    // known only once all are read. Neighbours outside the list are dropped.
    for (Piece& piece : pieces) {
        const int id = piece.bubble->ID;
        // Anchors are what the rest hangs from in WorthOfClearing. Iron is no anchor even in the
        // top row.
        piece.isAnchor = id == BubbleIds::STONE || id == BubbleIds::CIRCULAR_LEVEL_CENTER ||
                         (piece.bubble->_positionY == topRow && id != BubbleIds::IRON);
        for (const auto& neighbour : piece.bubble->linkedBubbles)
            if (const auto index = indexOf.find(neighbour.Get()); index != indexOf.end())
                piece.links.push_back(index->second);
    }
    if (board && board->babyButterfly)
        butterfly = Vec2(board->babyButterfly->Owner().Position());
}

void ShotPlanner::FindOpenings() {
    std::vector<Opening> runs;
    for (float angle = AimRules::MIN_ROTATION_ANGLE; angle <= AimRules::MAX_ROTATION_ANGLE; angle += ANGLE_STEP) {
        const auto cell = Trace(angle);
        if (!cell)
            continue;
        // A run grows only while neighbouring angles reach the same cell: hits at 40, 40.5 and 41
        // make one run from 40 to 41. A miss or another cell between them starts a new run.
        if (!runs.empty() && runs.back().cell == *cell && runs.back().last == angle - ANGLE_STEP)
            runs.back().last = angle;
        else
            runs.push_back({*cell, angle, angle});
    }
    // Widest first, so the search below keeps the widest run for each cell and drops the others,
    // such as a narrower one off a wall. Runs of equal width stay in order of angle.
    std::ranges::stable_sort(runs, std::greater(), [](const Opening& run) { return run.last - run.first; });
    for (const Opening& run : runs)
        if (std::ranges::find(openings, run.cell, &Opening::cell) == openings.end())
            openings.push_back(run);
}

// Flies the loaded bubble step by step and answers the cell where it would settle, or nothing if
// it drops to the bottom wall or runs out of steps.
std::optional<Vec2> ShotPlanner::Trace(float angle) const {
    // The position is the bubble's centre, so the walls are moved in by half a cell.
    constexpr float LEFT = GameplayController::LeftWall + BubbleGrid::HALF_CELL;
    constexpr float RIGHT = GameplayController::RightWall - BubbleGrid::HALF_CELL;
    constexpr float TOP = GameplayController::TopWall - BubbleGrid::HALF_CELL;
    const IBubbleBoard& board = *level._bubbleBoard;
    const bool isCircular = level.levelType == LevelType::Circular;
    const bool hasCeiling = level.GetBubbleBoard() && !isCircular;

    Vec3 position(Vec2(level.LoadedBubblePos()), 0);
    Vec3 velocity(level.flyingSpeed * AimRules::Direction(angle), 0);
    for (int step = 0; step < LONGEST_FLIGHT && position.y > GameplayController::BotWall; ++step) {
        position += velocity;
        if (position.x < LEFT || position.x > RIGHT) {
            // With RIGHT at 3, x at 3.2 and a velocity of (0.4, 0.2), the overshoot is 0.2: x
            // returns to 3 and y goes back by 0.2 * 0.2 / 0.4 = 0.1, to where the path met the
            // wall. This must come before the velocity is turned. A circular level leaves y alone.
            const float overshoot = position.x - Clamp(position.x, LEFT, RIGHT);
            position.x -= overshoot;
            if (!isCircular)
                position.y -= overshoot * velocity.y / velocity.x;
            velocity.x = -velocity.x;
        } else if (isCircular && position.y > TOP) {
            position.y = TOP;
            velocity.y = -velocity.y;
        }
        // The ceiling is the board's own height, so it moves with the board. A circular level has
        // none and bounces off the top instead.
        if ((hasCeiling && position.y > board.Owner().Position().y) || board.MeetAnyBubble(position))
            return Vec2(board.GetBubbleMeetPosition(position, velocity));
    }
    return std::nullopt;
}

std::vector<ShotPlanner::Shot> ShotPlanner::Options(int id) const {
    std::vector<Shot> shots;
    for (const Opening& opening : openings) {
        const Selection popped = Popped(opening.cell, id);
        const bool pops = std::ranges::find(popped, true) != popped.end();
        // A gap that takes a steady hand is worth less than an easy shot.
        const float ease = opening.last - opening.first >= 2 * ANGLE_STEP ? 1 : 0.6f;
        // Aims at the middle of the opening. A clearing worth 10 counts 10 through an opening at
        // least 1 wide and 6 through a narrower one. It never counts below 1, even when minus
        // balls make the sum negative.
        shots.push_back({(opening.first + opening.last) / 2,
                         pops ? std::max(1.f, ease * WorthOfClearing(popped)) : WorthOfMissing(opening.cell, id),
                         pops});
    }
    return shots;
}

std::vector<int> ShotPlanner::Within(Vec2 point, float radius) const {
    std::vector<int> found;
    for (int index = 0; index < std::ssize(pieces); ++index)
        if (Distance(pieces[index].position, point) < radius)
            found.push_back(index);
    return found;
}

// Marks all pieces linked to the first that pass the test. A piece is marked before its links are
// followed, which ends the recursion where links form a ring.
void ShotPlanner::Spread(int from, Selection& reached, const auto& passes) const {
    if (reached[from] || !passes(from))
        return;
    reached[from] = true;
    for (const int next : pieces[from].links)
        Spread(next, reached, passes);
}

ShotPlanner::Selection ShotPlanner::Popped(Vec2 cell, int id) const {
    Selection popped(pieces.size());
    const auto blast = [&](Vec2 centre) {
        for (const int index : Within(centre, BLAST_RADIUS))
            popped[index] = !pieces[index].bubble->IsInvulnerable();
    };
    const std::vector<int> neighbours = Within(cell, TOUCHING);
    if (IsColor(id)) {
        // All neighbours spread into one selection, so two separate pieces of the colour, on
        // either side of the cell, count together.
        for (const int index : neighbours)
            Spread(index, popped, [&](int at) { return pieces[at].bubble->ID == id && !pieces[at].bubble->isFreezed; });
        // The shot bubble is not among the pieces, so two of its colour make the three that pop;
        // with fewer, none do.
        if (std::ranges::count(popped, true) < 2)
            popped.assign(pieces.size(), false);
    } else {
        blast(cell);
    }
    // Comes after the count of colours, so a touched bomb goes off even when no colour matches.
    // Only pieces touched by the shot are looked at: one caught in a blast sets off no further
    // blast here.
    for (const int index : neighbours) {
        const Bubble& touched = *pieces[index].bubble;
        if (GoesOffWhenTouched(touched.ID))
            blast(pieces[index].position);
        else if (touched.special == BubbleSpecial::CREATURE && level.gameMode.IsIceCreamMode())
            popped[index] = true;
    }
    return popped;
}

// Spreads from the anchors through what is left; whatever is not reached falls. Popped pieces are
// never reached, so they count too: popping three plain pieces that alone hold two more is worth
// 5.
float ShotPlanner::WorthOfClearing(const Selection& popped) const {
    Selection held(pieces.size());
    for (int index = 0; index < std::ssize(pieces); ++index)
        if (pieces[index].isAnchor)
            Spread(index, held, [&](int at) { return !popped[at]; });
    float worth = 0;
    for (int index = 0; index < std::ssize(pieces); ++index)
        if (!held[index])
            worth += WorthOf(pieces[index]);
    return worth;
}

float ShotPlanner::WorthOf(const Piece& piece) const {
    if (piece.bubble->ID == BubbleIds::BIG_BIRD_BUBBLE_PARENT)
        return BIG_BIRD_WORTH;
    // Pieces above the butterfly and near it are in its way. This is tested before the special
    // kinds, so a creature there is worth 6, not 8.
    if (butterfly && piece.position.y > butterfly->y && Distance(piece.position, *butterfly) < BLAST_RADIUS)
        return BUTTERFLY_PATH_WORTH;
    switch (piece.bubble->special) {
    case BubbleSpecial::CREATURE: return CREATURE_WORTH;
    case BubbleSpecial::PLUS_BALL: return BALL_WORTH;
    case BubbleSpecial::MINUS_BALL: return -BALL_WORTH;
    default: return 1;
    }
}

float ShotPlanner::WorthOfMissing(Vec2 cell, int id) const {
    // Best beside its own colour, where the next one pops it, and otherwise high up and out of the way.
    float worth = 0.02f * cell.y;
    // At a height of 5, with one neighbour of its own colour and one of another, neither a
    // creature, the worth is 0.1 + 0.5 - 0.03 = 0.57. A frozen piece of the same colour counts
    // against the cell, as Popped would not pop it by colour.
    for (const int index : Within(cell, TOUCHING)) {
        const Bubble& neighbour = *pieces[index].bubble;
        if (neighbour.ID == id && !neighbour.isFreezed)
            worth += neighbour.special == BubbleSpecial::CREATURE ? 0.8f : 0.5f;
        else
            worth -= neighbour.special == BubbleSpecial::CREATURE ? 0.2f : 0.03f;
    }
    return worth;
}

} // namespace zorbel::driver
