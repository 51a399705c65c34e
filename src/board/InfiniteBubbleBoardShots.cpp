/*
 * Takes a shot from its contact with the board to the pops and falls that it causes. MeetBoard
 * notices the contact, and AddFlyingBubble sticks the shot and sets off special neighbours.
 * UpdateProcessList, which OnFrame runs when needUpdateBoard is set, settles the shot, hands the
 * queued bubbles over to be popped and drops what hangs loose. SettleOwnKind, SettleColor and
 * CollectBlast decide what each kind of shot does. The last methods choose colours for the cannon
 * from what is still on the board.
 */
#include "board/InfiniteBubbleBoard.h"

#include "board/SnakePath.h"
#include "board/bubble/Bubble.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "play/GameplayController.h"

namespace zorbel {

namespace {

/// In links from the shot.
constexpr int BOMB_RADIUS = 3, COLOR_BOMB_RADIUS = 2;

} // namespace

bool InfiniteBubbleBoard::MeetAnyBubble(Vec3 pos) const {
    return TouchesBubble(pos, CONTACT_HEIGHT);
}

BubbleList InfiniteBubbleBoard::GetRadiusBubble(Vec3 position, float radius) const {
    BubbleList found = HexBoard::GetRadiusBubble(position, radius);
    std::string gaps;
    for (const auto& bubble : found)
        gaps += fmt::format("{},", bubble->TouchGap);
    QelLog::Info("Gap = {}", gaps);
    return found;
}

// True does not have to mean that the shot has landed: a parachute bomb answers true on its way,
// too, and sticks only once HasParachuteArrived says so.
bool InfiniteBubbleBoard::MeetBoard(Ref<Bubble> shot) {
    const Vec3 position = shot->Owner().Position();
    if (IsFarBelow(position))
        return false;
    if (shot->ID == BubbleIds::FIREBALL) {
        FlyFireball(shot);
    } else if (shot->ID == BubbleIds::PARACHUTEBOMB) {
        if (HasParachuteArrived(*shot)) {
            QelLog::Info("Reached top wall or touch point: ({:.2f}, {:.2f})", shot->TouchPoint.x, shot->TouchPoint.y);
            AddFlyingBubble(shot);
        }
    } else if (MeetAnyBubble(position) || position.y > Owner().Position().y) {
        // Also reached without touching a bubble, once the shot is above the board's own object.
        // That marks the newest row, so a shot through a gap still stops at the top.
        AddFlyingBubble(shot);
    } else {
        return false;
    }
    return true;
}

void InfiniteBubbleBoard::AddFlyingBubble(Ref<Bubble> shot) {
    if (EndFlight(shot))
        for (const auto& neighbour : Stick(shot))
            Touch(*shot, neighbour);
}

void InfiniteBubbleBoard::Touch(const Bubble& shot, Ref<Bubble> neighbour) {
    switch (neighbour->ID) {
    case BubbleIds::THUNDER: ActiveThunderEffect(*neighbour); break;
    case BubbleIds::THUNDER_VERTICAL: ActiveVerticalThunderEffect(neighbour); break;
    case BubbleIds::MUSHROOM:
        ActivePlasmaEffect(shot.ID);
        Queue(neighbour);
        break;
    default: return;
    }
    // Ordinary neighbours have returned by now, so only those that go off set this.
    hitSpecial = true;
}

void InfiniteBubbleBoard::ActiveThunderEffect(const Bubble& root) {
    ThunderEffect(root);
    GetBubbleRow(root._positionY, root._positionY);
    needUpdateBoard = true;
}

// The figure passed to Take is the distance in rows from the root plus the column: two rows from
// the root, column 3 gets 2 + 3 = 5. Within a row it grows to the right.
void InfiniteBubbleBoard::GetBubbleRow(int rootYPosition, int positionY) {
    for (const auto& bubble : _bubbleList)
        if (bubble->_positionY == positionY)
            Take(bubble, std::abs(std::abs(rootYPosition - positionY) + bubble->_positionX));
}

void InfiniteBubbleBoard::DestroyLastRow() {
    GetBubbleRow(0, LowestRow());
}

void InfiniteBubbleBoard::UpdateProcessList() {
    const float dropDelay = _lastFlyingBubble ? SettleShot(_lastFlyingBubble) : 0;
    // Only pops can leave other bubbles without a hold, so a pass with an empty queue skips the
    // search for loose ones.
    if (!_nextProcessList.empty()) {
        // Special bubbles that are popped here do not go off.
        for (const auto& bubble : std::exchange(_nextProcessList, {}))
            if (bubble && bubble->KillID == 0)
                HandToKillList(bubble);
        DropLoose(dropDelay);
        // Asks for a further pass in the next frame, which takes up what was queued during this
        // one.
        needUpdateBoard = true;
    }
    flatDrop = false;
}

bool InfiniteBubbleBoard::SettleOwnKind(Ref<Bubble> shot) {
    if (shot->ID != BubbleIds::COLORBOMB)
        return false;
    SettleColorBomb(shot);
    return true;
}

void InfiniteBubbleBoard::SettleColor(Ref<Bubble> shot) {
    if (CollectGroup(shot)) {
        RaiseCombo(static_cast<int>(_connectedList.size()));
        QueueConnected();
        HitCounter(true);
    } else {
        ReportMiss();
        GameplayController::Instance()->SetComboCount(0, 0);
    }
}

void InfiniteBubbleBoard::CollectBlast(Ref<Bubble> shot) {
    switch (shot->ID) {
    case BubbleIds::BOMB:
        StartChain(shot);
        GetConnectedBubble(shot, _connectedList, BOMB_RADIUS, true);
        break;
    case BubbleIds::ROWBOMB:
        QelLog::Info("---- Row Bomb bursted -----");
        ActiveThunderEffect(*shot);
        StartChain(shot);
        break;
    case BubbleIds::PARACHUTEBOMB: CollectParachuteBlast(shot); break;
    case BubbleIds::FIREBALL: CollectBurned(shot); break;
    default: SettleSnake(shot);
    }
}

void InfiniteBubbleBoard::SettleSnake(Ref<Bubble> shot) {
    if (StartSnake(shot)) {
        SnakePath::ActiveSnakeEffect(_connectedList, SNAKE_LENGTH, StartsLeftward(*shot), true);
        ShowSnakeTrail(_connectedList);
        for (int index = 0; index < std::ssize(_connectedList); ++index)
            _connectedList[index]->SetSnake(index, false);
    }
    // Added after the path is built, since ActiveSnakeEffect grows from the last entry and would
    // take the shot for the snake's head. Without a path, the shot is added all the same.
    _connectedList.push_back(shot);
}

void InfiniteBubbleBoard::SettleColorBomb(Ref<Bubble> shot) {
    StartChain(shot);
    GetConnectedBubble(shot, _connectedList, COLOR_BOMB_RADIUS, true);
    for (const auto& bubble : _connectedList)
        bubble->SetBubbleColor(shot->ID);
    // Of the bubbles involved, only the shot is queued here; the others are recoloured and not
    // popped.
    Queue(shot);
}

void InfiniteBubbleBoard::DropLoose(float delay) {
    const auto controller = GameplayController::Instance();
    // The newest row is no anchor, but the one below it is.
    const BubbleList loose = FindLoose(currentAdditionAt - 1);
    controller->GiveDropReward(static_cast<int>(loose.size()));
    for (const auto& bubble : loose)
        ShakeLoose(bubble, delay);
    controller->needUpdateBullet = true;
}

void InfiniteBubbleBoard::DropEveryThing() {
    // The list is emptied first, so nothing that HandToDropList does to it can disturb the loop.
    for (const auto& bubble : std::exchange(_bubbleList, {}))
        HandToDropList(bubble);
    needUpdateBoard = true;
}

int InfiniteBubbleBoard::GetRandomColor() {
    if (CannonColors().empty()) {
        QelLog::Warn("---- No valid ball exists to play, game must be over");
        return -1;
    }
    const std::vector<int> colors = CannonColors(LowestRow(), LowestRow() + BUBBLE_SELECTION_ROWS);
    return colors.empty() ? -1 : QelRandom::pickRandom(colors);
}

int InfiniteBubbleBoard::GetBubbleFromBottom(int invalidId) {
    // Takes the first bubble from below that has neither id: with invalidId 2 and prevId 3, the
    // order 3, 2, 5 gives 5. If none is left, prevId itself is the answer, drawn at random when
    // still -1.
    for (const auto& bubble : FromBottom())
        if (bubble->ID != invalidId && bubble->ID != prevId)
            return bubble->ID;
    if (prevId == -1)
        prevId = GetRandomColor();
    return prevId;
}

} // namespace zorbel
