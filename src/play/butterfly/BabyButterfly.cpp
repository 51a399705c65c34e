/*
 * Moves the baby butterfly over a grid that mirrors the board, with blocked nodes for bubbles and
 * the wall. Initialize builds the grid and has to come before MoveToFirstNode, which brings the
 * butterfly in. From then on UpdateNodeStatus keeps the grid current, and UpdatePosition searches
 * it for a goal and starts the Move routine. Grid rows count down from the top as 0, 1, 2, while
 * the board's are 0, -1, -2, hence the changes of sign.
 */
#include "play/butterfly/BabyButterfly.h"

#include "board/BubbleBoard.h"
#include "board/BubbleGrid.h"
#include "board/bubble/Bubble.h"
#include "platform/animation/Skeleton.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/butterfly/ButterflyCocoon.h"
#include "play/butterfly/MotherButterfly.h"
#include "presentation/animation/AnimName.h"
#include "presentation/animation/FigureAnimation.h"

#include <numeric>

namespace zorbel {

COMPONENT(BabyButterfly);

namespace {

using Anim = AnimName::BabyButterflyAnimation;
using Path = AstarPathFinding::Path;

constexpr int COLUMNS = BubbleGrid::LAST_COLUMN + 1;
constexpr int ENTRY_COLUMN = 5;
constexpr float ENTRY_SECONDS = 2;
/// The last cell of a shifted row sticks out here, and no bubble can take it.
constexpr float WALL_X = 2.25f;
// Up to this many cells, a path is travelled at the shorter time per cell. At 0.2 seconds a cell,
// 8 cells take 8 * 0.15 = 1.2 seconds and 9 cells take 1.8.
constexpr std::size_t LONGEST_SHORT_PATH = 8;
constexpr float SHORT_PATH_PACE = 0.75f;
constexpr Vec2 BESIDE_MOTHER{0.72f, 0.6f};

BubbleBoard& Board() {
    return *GameplayController::Instance()->GetBubbleBoard();
}

} // namespace

void BabyButterfly::Initialize(int rows, const BubbleList& bubbles) {
    Owner().SetActive(true);
    const auto controller = GameplayController::Instance();
    Owner().SetParent(controller->Owner());
    if (controller->butterflyCocoon)
        Owner().SetPosition(controller->butterflyCocoon->GetButterflyOriginPosition());
    Owner().SetLocalScale(0);
    skeleton->Owner().SetActive(false);
    BuildGrid(rows, bubbles);
    TargetNode = {-1, -1};
    GameplayAnimReporter::Instance()->Add(this);
}

void BabyButterfly::BuildGrid(int rows, const BubbleList& bubbles) {
    Grid& grid = astar.emplace(Grid(COLUMNS, rows, Board().getMapData()->isStartWithLeft)).grid;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < COLUMNS; ++x)
            grid.SetNode(x, y, IsInWall(x, y));
    // Bubbles come after the walls, because the loop above sets the state of every cell. Empty
    // entries and bubbles outside the grid are passed over.
    for (const auto& bubble : bubbles)
        if (bubble && grid.Contains(bubble->_positionX, -bubble->_positionY))
            astar->SetIsBlocked(bubble->_positionX, -bubble->_positionY, true);
}

bool BabyButterfly::IsInWall(int x, int y) {
    // The last cell of an unshifted row is this near too, when the layout has left it empty.
    return std::abs(Board().GetBubbleWorldPosition(x, -y).x - WALL_X) < BubbleGrid::COLUMN_PITCH;
}

void BabyButterfly::UpdateNodeStatus(int x, int positionY, bool blocked) {
    // With 10 rows, a bubble at -9 gives row 9, which is the last, so one row is inserted and row
    // 10 becomes the free one.
    const int row = -positionY;
    if (!astar || x < 0 || x >= COLUMNS || row < 0)
        return;
    // The last row stays free, below every bubble.
    while (row >= astar->grid.Rows() - 1)
        astar->grid.InsertNewRow(astar->grid.Rows() - 1);
    astar->SetIsBlocked(x, row, blocked);
}

void BabyButterfly::MoveToFirstNode() {
    skeleton->Owner().SetActive(true);
    // Move tweens to positions local to the board, so the butterfly has to be its child first.
    Owner().SetParent(Board().Owner());
    Tween::Scale(this, 1, 0.5f);
    const Vec2i entry(ENTRY_COLUMN, astar->grid.Rows() - 1);
    MoveToNode(entry, {&astar->GetNode(entry.x, entry.y)}, ENTRY_SECONDS, 0);
}

void BabyButterfly::UpdatePosition(Action callback, float delay) {
    if (IsMoving || !hasEntered)
        return;
    // A blocked current cell means that a bubble has stuck on the butterfly, which then has to
    // back away instead of climbing.
    const Path path = astar->IsBlocked(CurrentNode.x, CurrentNode.y) ? SearchDownward() : SearchUpward();
    if (path.empty())
        return;
    onMoveComplete = std::move(callback);
    const float pace = path.size() > LONGEST_SHORT_PATH ? 1 : SHORT_PATH_PACE;
    MoveToNode({path.back()->x, path.back()->y}, path, nodeMoveDuration * pace, delay);
}

Path BabyButterfly::PathTo(int x, int y) {
    return astar->IsBlocked(x, y) ? Path() : astar->GetPath(TargetNode.x, TargetNode.y, x, y);
}

// Tries rows from the top down, so the first path found leads to the highest row within reach. Its
// own row is not tried, so it stays put when nothing higher can be reached. The path itself may
// dip below the start on its way up.
Path BabyButterfly::SearchUpward() {
    std::array<int, COLUMNS> nearestFirst;
    std::iota(nearestFirst.begin(), nearestFirst.end(), 0);
    // The stable sort puts the left one of two equally near columns first: from column 2 the order
    // begins 2, 1, 3, 0, 4.
    std::ranges::stable_sort(nearestFirst, {}, [this](int x) { return std::abs(x - CurrentNode.x); });
    for (int y = 0; y < TargetNode.y; ++y)
        for (const int x : nearestFirst)
            if (Path path = PathTo(x, y); !path.empty())
                return path;
    return {};
}

// Starts in its own row, one column to the left, and wraps round: from column 5 it tries 4, 5, 6
// and so on, then 0 to 3. Lower rows follow, but not the free last one.
Path BabyButterfly::SearchDownward() {
    const int firstColumn = std::max(TargetNode.x - 1, 0);
    for (int y = TargetNode.y; y < astar->grid.Rows() - 1; ++y)
        for (int step = 0; step < COLUMNS; ++step)
            if (Path path = PathTo((firstColumn + step) % COLUMNS, y); !path.empty())
                return path;
    return {};
}

void BabyButterfly::MoveToNode(Vec2i goal, const Path& path, float secondsPerCell, float delay) {
    TargetNode = goal;
    // Copies coordinates because the routine outlives the path, whose nodes belong to a grid that
    // may gain rows meanwhile.
    std::vector<Vec2i> cells;
    for (const Node* node : path)
        cells.emplace_back(node->x, node->y);
    StartRoutine(Move(std::move(cells), secondsPerCell, delay));
}

Routine BabyButterfly::Move(std::vector<Vec2i> cells, float secondsPerCell, float delay) {
    // Set before the delay, so that UpdatePosition refuses a second move during the wait as well.
    IsMoving = true;
    GameplayController::Instance()->SetIsGameTouchActive(false);
    co_await Seconds(delay);

    for (const Vec2i& cell : cells) {
        const Vec3 target = Board().GetBubbleLocalPosition(cell.x, -cell.y);
        // The figure is mirrored, with -1, when it heads right.
        skeleton->scaleX = target.x > Owner().LocalPosition().x ? -1 : 1;
        if (skeleton->CurrentAnimation() != Anim::MOVE_UP)
            PlayAnimation(Anim::MOVE_UP);
        const TweenHandle hop = Tween::MoveLocal(this, target, secondsPerCell);
        co_await Until([hop] { return !hop.IsActive(); });
        CurrentNode = cell;
    }

    PlayAnimation(Anim::IDLE);
    IsMoving = false;
    hasEntered = true;
    CurrentNode = TargetNode;
    GameplayController::Instance()->SetIsGameTouchActive(true);
    // The callback is taken out of the field before it is called, and IsMoving is already false,
    // so it may call UpdatePosition and store a new callback there.
    if (const Action callback = std::exchange(onMoveComplete, {}))
        callback();
}

void BabyButterfly::MoveToQueenBee(Ref<MotherButterfly> mother) {
    const Vec3 place = mother->Owner().LocalPosition();
    // Works out the place anew at each call, since it changes sides when the mother is turned. At
    // scale 1 it lies 0.72 to her left, at -1 as far to her right.
    const auto inFrontOfHer = [&] {
        return Vec3(place.x - BESIDE_MOTHER.x * mother->CurrentScaleX(), place.y + BESIDE_MOTHER.y, 0);
    };
    // If that place is off the screen, she is turned towards the side from which the baby comes.
    if (std::abs(Board().Owner().LocalToWorld(inFrontOfHer()).x) > Camera::Main()->WorldRect().width / 2)
        mother->SetCurrentScaleX(Owner().Position().x > 0 ? 1 : -1);
    skeleton->scaleX = -mother->CurrentScaleX();
    Tween::MoveLocal(this, inFrontOfHer(), 1).OnComplete(this, [this, mother] {
        mother->Win();
        Win();
    });
}

void BabyButterfly::PlayAnimation(const std::string& name, bool loop, float speed) {
    if (skeleton->HasState())
        PlayFromStart(*skeleton, name, loop, speed);
}

void BabyButterfly::Normal() {
    PlayAnimation(Anim::IDLE);
}

void BabyButterfly::Lose() {
    PlayAnimation(Anim::WORRIED);
}

void BabyButterfly::Win() {
    PlayAnimation(Anim::WIN);
}

} // namespace zorbel
