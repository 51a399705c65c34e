/*
 * Keeps the bubbles of a board in their cells and answers searches over them. Placing a bubble
 * links it both ways with its neighbours, and the searches for groups and for loose bubbles then
 * follow those links instead of measuring positions. Several searches also write to the bubbles
 * they visit: the link searches set pop delays, and the radius search sets `TouchGap`.
 * `_bubbleList` may hold null entries until FindLoose clears them out, so loops over it test each
 * entry first.
 */
#include "board/HexBoard.h"

#include "board/BubbleGrid.h"
#include "board/bubble/Bubble.h"
#include "foundation/utility/QelRandom.h"
#include "play/GameplayController.h"

namespace zorbel {

COMPONENT(HexBoard);

namespace {

/// How close a fireball must come to set a bubble burning.
constexpr float TOUCH_DISTANCE = Bubble::BUBBLE_COLLIDE_RADIUS;

float FlatDistance(const Bubble& bubble, Vec3 position) {
    return Distance(Vec2(bubble.Owner().Position()), Vec2(position));
}

} // namespace

void HexBoard::OnStart() {
    needUpdateBoard = needUpdateMoving = true;
}

Vec3 HexBoard::GetBubbleLocalPosition(int column, int row) const {
    return BubbleGrid::CellCenter({column, row}, StartsLeft());
}

Vec3 HexBoard::GetBubbleWorldPosition(int column, int row) const {
    return GridObject().LocalToWorld(GetBubbleLocalPosition(column, row));
}

Vec2i HexBoard::PositionToGridIndex(Vec3 localPosition) const {
    return BubbleGrid::CellAt(localPosition, StartsLeft(), TopRow());
}

bool HexBoard::CheckLeftDisplacement(int row) const {
    return !BubbleGrid::IsShifted(row, StartsLeft());
}

Vec3 HexBoard::FindNearestAvailableGrid(Vec3 localPosition) const {
    return BubbleGrid::NearestCenter(localPosition);
}

float HexBoard::GetMapDisplacement() const {
    return mapData ? BubbleGrid::MapDisplacement(mapData->BubbleData, StartsLeft()) : 0;
}

// Scans the whole list, and answers null for a free cell as well as for one outside the layout.
Ref<Bubble> HexBoard::GetBubbleAtGrid(int column, int row) const {
    for (const auto& bubble : _bubbleList)
        if (bubble && bubble->_positionY == row && bubble->_positionX == column)
            return bubble;
    return nullptr;
}

bool HexBoard::AnimatedId(int id) {
    return std::ranges::count(validBallIds, id) > 0;
}

bool HexBoard::IsInvalidNewId(int newId) {
    return !BubbleIds::IsCannonColor(newId);
}

Ref<Bubble> HexBoard::CreateBubbleAt(int column, int row, int id) {
    const auto bubble = Instantiate(BubbleTemplate(), GridObject())->GetComponent<Bubble>();
    PlaceInCell(bubble, {column, row});
    bubble->SetBubbleColor(id);
    return bubble;
}

// The cell is recorded before the links are made. AddOnce lets a bubble that is already on the
// board be placed again without being listed twice.
void HexBoard::PlaceInCell(Ref<Bubble> bubble, Vec2i cell) {
    bubble->Owner().SetLocalPosition(GetBubbleLocalPosition(cell.x, cell.y));
    bubble->Owner().SetLocalRotation(NoRotation());
    bubble->Owner().SetLocalScale(Bubble::DEFAULT_SCALE);
    bubble->_positionX = cell.x;
    bubble->_positionY = cell.y;
    SetBubbleLinks(bubble);
    AddOnce(_bubbleList, bubble);
}

// Links go both ways, so a layout can be loaded in any order: whichever of two neighbours comes
// second makes the link for both. Repeating the call adds nothing.
void HexBoard::SetBubbleLinks(Ref<Bubble> bubble) {
    for (const Vec2i& cell : BubbleGrid::Neighbours(bubble->Cell(), StartsLeft())) {
        if (const auto neighbour = GetBubbleAtGrid(cell.x, cell.y)) {
            AddOnce(bubble->linkedBubbles, neighbour);
            AddOnce(neighbour->linkedBubbles, bubble);
        }
    }
}

// With 20 rows and 12 visible, the top row starts 8 * 0.385 = 3.08 above `topLimit`, provided that
// `topLimit` is no more than 20. A layout with fewer rows than are visible starts at `topLimit`
// itself. `mapData` must be set.
float HexBoard::StartHeight(int visibleRows) const {
    const int rows = mapData->MapSizeY;
    const bool isTall = rows >= visibleRows && GameplayController::topLimit <= rows;
    return GameplayController::topLimit + (isTall ? (rows - visibleRows) * BubbleGrid::ROW_PITCH : 0);
}

// Resumes at `currentLoadState`, which counts the entries made so far and also numbers the
// bubbles. At 9999 a call, a layout of 12000 entries takes two calls, the second making 2001.
// `mapData` must be set; an empty layout is finished at once.
void HexBoard::LoadNextBubbles() {
    const auto& entries = mapData->BubbleData;
    for (int made = 0; made < bubbleCreatePerFrame && currentLoadState < std::ssize(entries); ++made) {
        const auto [column, row, id] = entries[currentLoadState];
        CreateBubbleAt(column, row, ResolveLayoutId(id))->counterID = currentLoadState++;
    }
    didFinishLoading = currentLoadState >= std::ssize(entries);
}

int HexBoard::ResolveLayoutId(int id) const {
    if (id != BubbleIds::RANDOM_COLOR)
        return id;
    // Repeats are kept, so the list holds a colour as often as the layout names it. A layout
    // without any colours leaves the id as it is.
    std::vector<int> colors;
    for (const auto& [column, row, other] : mapData->BubbleData)
        if (BubbleIds::IsColor(other))
            colors.push_back(other);
    return colors.empty() ? id : QelRandom::pickRandom(colors);
}

void HexBoard::ReplaceBubbles(int frmID, int toID) {
    for (const auto& bubble : _bubbleList) {
        if (!bubble || bubble->ID != frmID)
            continue;
        // Bubbles are matched by the id they have now, but the replacement is worked out from the
        // one they had originally.
        const int id = MapData::GetReplacedBubbleId(bubble->originalId, toID);
        if (id == bubble->originalId)
            return;
        bubble->SetBubbleColor(id);
    }
}

// The delay is the distance in cells from the root of the chain, columns plus rows: from a root at
// (4, 10), a bubble at (6, 8) gets 2 + 2 = 4. If `from` has no root, the bubble becomes its own
// and gets 0.
void HexBoard::SetDieDelay(Bubble& bubble, const Bubble& from) const {
    bubble.rootDelay = from.rootDelay ? from.rootDelay : Ref(&bubble);
    const Vec2i gap = glm::abs(bubble.rootDelay->Cell() - bubble.Cell());
    bubble.dieDelayCount = gap.x + gap.y;
}

// `container` doubles as the record of what has been visited, which is what ends the search in a
// loop of links; whatever it holds beforehand is neither added nor searched through again. With
// `times` at 2 the result is the neighbours and their neighbours, and with 0 it is nothing.
void HexBoard::GetConnectedBubble(Ref<Bubble> bubble, BubbleList& container, int times, bool anyColor) {
    const auto admit = [&](const Ref<Bubble>& neighbour, const Bubble& from) {
        // AddOnce comes last because it changes the container: a neighbour that is iced or of
        // another colour must be turned down before it gets that far.
        if (!neighbour || !(anyColor || (neighbour->ID == from.ID && !neighbour->isFreezed)) ||
            !AddOnce(container, neighbour))
            return false;
        SetDieDelay(*neighbour, from);
        return true;
    };
    if (times < 0) {
        for (const auto& neighbour : bubble->linkedBubbles)
            if (admit(neighbour, *bubble))
                GetConnectedBubble(neighbour, container, times, anyColor);
        return;
    }
    // Ring by ring: going deep first would use up the steps on detours and leave the reach lopsided.
    for (BubbleList ring{bubble}; times > 0; --times)
        for (const auto& from : std::exchange(ring, {}))
            for (const auto& neighbour : from->linkedBubbles)
                if (admit(neighbour, *from))
                    ring.push_back(neighbour);
}

// Entering a neighbour in `reached` before going on from it keeps loops of links from recursing
// forever.
void HexBoard::GetAllConnectedBubble(const Bubble& bubble, std::unordered_set<const Bubble*>& reached) {
    for (const auto& neighbour : bubble.linkedBubbles) {
        if (!neighbour || !reached.insert(neighbour.Get()).second)
            continue;
        // The next wave of a chain reaction keeps the order that its effect gave it.
        if (!IsQueued(neighbour))
            SetDieDelay(*neighbour, bubble);
        GetAllConnectedBubble(*neighbour, reached);
    }
}

// Floods the links outward from every anchor, and what the flood misses is loose. A bubble already
// handed over does not count as an anchor. The flood also rewrites the pop delays of the bubbles
// it reaches, except the queued ones.
BubbleList HexBoard::FindLoose(int anchorRow) {
    // The loops below use the entries without testing them, so the nulls have to go first.
    std::erase_if(_bubbleList, [](const auto& bubble) { return !bubble; });
    std::unordered_set<const Bubble*> held;
    for (const auto& bubble : _bubbleList)
        if (!bubble->isHandedOver && IsAnchor(*bubble, anchorRow) && held.insert(bubble.Get()).second)
            GetAllConnectedBubble(*bubble, held);

    BubbleList loose;
    for (const auto& bubble : _bubbleList)
        if (!held.contains(bubble.Get()))
            loose.push_back(bubble);
    return loose;
}

// A stone or a circular centre holds from any row, while iron does not hold even in the anchor
// row.
bool HexBoard::IsAnchor(const Bubble& bubble, int anchorRow) {
    return bubble.ID == BubbleIds::STONE || bubble.ID == BubbleIds::CIRCULAR_LEVEL_CENTER ||
           (bubble._positionY == anchorRow && bubble.ID != BubbleIds::IRON);
}

// `TouchGap` is stored on the bubbles themselves, so it is only good until another radius search
// reaches them. Bubbles at equal distance keep their order in the list.
BubbleList HexBoard::GetRadiusBubble(Vec3 position, float radius) const {
    BubbleList found;
    for (const auto& bubble : _bubbleList) {
        if (bubble && FlatDistance(*bubble, position) < radius) {
            bubble->TouchGap = FlatDistance(*bubble, position);
            found.push_back(bubble);
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->TouchGap < b->TouchGap; });
    return found;
}

// Answers the first match in list order, which need not be the nearest.
Ref<Bubble> HexBoard::GetAnyTouchedBubble(Vec3 position, const BubbleList& toIgnore) const {
    for (const auto& bubble : _bubbleList)
        if (bubble && FlatDistance(*bubble, position) < TOUCH_DISTANCE && std::ranges::count(toIgnore, bubble) == 0)
            return bubble;
    return nullptr;
}

// Only linked neighbours are compared, so a bubble without links gets null.
Ref<Bubble> HexBoard::GetClosestBubble(const Bubble& bubble) {
    const Vec3 position = bubble.Owner().Position();
    Ref<Bubble> closest;
    for (const auto& neighbour : bubble.linkedBubbles)
        if (neighbour && (!closest || FlatDistance(*neighbour, position) < FlatDistance(*closest, position)))
            closest = neighbour;
    return closest;
}

// Takes the longest delay of the group, or 0 if the group is empty.
float HexBoard::GetDropDelay(const BubbleList& bubbles) {
    float delay = 0;
    for (const auto& bubble : bubbles)
        if (bubble)
            delay = std::max(delay, bubble->dieDelay);
    return delay;
}

// Both row limits are inclusive. A colour appears once for each bubble that has it, so the result
// also tells how common it is.
std::vector<int> HexBoard::CannonColors(int lowestRow, int highestRow) const {
    std::vector<int> colors;
    for (const auto& bubble : _bubbleList)
        if (bubble && BubbleIds::IsCannonColor(bubble->ID) && bubble->_positionY >= lowestRow &&
            bubble->_positionY <= highestRow)
            colors.push_back(bubble->ID);
    return colors;
}

BubbleList HexBoard::FromBottom() const {
    BubbleList bubbles;
    for (auto index = std::ssize(_bubbleList) - 1; index > 0; --index)
        if (_bubbleList[index])
            bubbles.push_back(_bubbleList[index]);
    return bubbles;
}

bool HexBoard::AddOnce(BubbleList& list, const Ref<Bubble>& bubble) {
    if (std::ranges::find(list, bubble) != list.end())
        return false;
    list.push_back(bubble);
    return true;
}

} // namespace zorbel
