/*
 * Takes a shot from flight to its effect on the board. UpdateFlyingBubble moves the shots and has
 * MeetBoard test them; EndFlight then makes a shot `_lastFlyingBubble`, Stick gives it a cell and
 * links, and SettleShot acts on its kind. What a blast takes is gathered in `_connectedList`,
 * copied to `_nextProcessList`, and popped by a later pass, which `needUpdateBoard` asks for.
 * Bubbles leave through HandToKillList or HandToDropList, and `isHandedOver` sees to it that the
 * controller gets each of them only once.
 */
#include "board/HexBoard.h"

#include "board/BubbleGrid.h"
#include "board/bubble/Bubble.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelRandom.h"
#include "platform/physics/Collider.h"
#include "platform/render/TrailRenderer.h"
#include "play/GameplayAnimReporter.h"
#include "play/GameplayController.h"
#include "play/IGameplayAnim.h"
#include "play/scene/GameplaySoundController.h"
#include "presentation/audio/BaseManager.h"
#include "presentation/effects/flights/PathToVGraph.h"

namespace zorbel {

namespace {

constexpr std::size_t ALL_SIDES = 6;
constexpr float TRAIL_FADE_SECONDS = 0.25f;
constexpr float SNAKE_TRAIL_SECONDS = 3;
/// A shot that finds its cell taken backs off by this share of a frame's flight at a time.
constexpr float BACK_OFF_SHARE = 0.1f;
/// The squared width of a rainbow's ring.
constexpr float RAINBOW_RING = 0.164f;
constexpr int RAINBOW_ROWS = 10;
/// Shortens the flash, which is as long as a row, to the reach of a column thunder.
constexpr float COLUMN_LIGHTNING_SCALE = 0.66f;

void PlayImpactSound(int id) {
    if (!BubbleIds::IsBoostBubble(id) || id == BubbleIds::FIREBALL)
        return;
    const auto& clips = GameplaySoundController::Instance()->inGameSFX;
    BaseManager::Instance()->CreatePlayAudioObject(id == BubbleIds::MAGIC   ? clips.magic
                                                   : id == BubbleIds::SNAKE ? clips.snake
                                                                            : clips.bomb);
}

// Works on the squared distance, so ring numbers have gaps: one column away gives 0.1806 / 0.164,
// rounded to 1, and two columns away give 0.7225 / 0.164, rounded to 4. Without a root every
// bubble is in ring 0.
int RainbowRing(const Ref<Bubble>& root, const Bubble& bubble) {
    const Vec3 gap = root ? root->Owner().Position() - bubble.Owner().Position() : Vec3(0);
    return RoundToInt(Dot(gap, gap) / RAINBOW_RING);
}

} // namespace

void HexBoard::UpdateFlyingBubble() {
    const auto controller = GameplayController::Instance();
    if (controller->gamePaused)
        return;
    // The loop runs over a copy, because EndFlight erases shots from the controller's own list.
    for (const auto& shot : BubbleList(controller->_flyingBubbles)) {
        if (!shot)
            continue;
        shot->UpdateMove();
        // A fireball that leaves at a side has joined the board by itself, and a second arrival would displace it.
        if (shot->isMoving ? MeetBoard(shot) : shot == _lastFlyingBubble)
            return;
    }
}

bool HexBoard::IsFarBelow(Vec3 position) const {
    return position.y < lowestBubblePos - BubbleGrid::COLUMN_PITCH;
}

// A bubble with links on all six sides is enclosed and is skipped. The test is a box rather than a
// circle: the sideways reach is fixed, and the caller chooses the vertical one.
bool HexBoard::TouchesBubble(Vec3 position, float verticalReach) const {
    return std::ranges::any_of(_bubbleList, [&](const auto& bubble) {
        if (!bubble || bubble->linkedBubbles.size() >= ALL_SIDES)
            return false;
        const Vec3 gap = glm::abs(bubble->Owner().Position() - position);
        return gap.x < Bubble::BUBBLE_COLLIDE_RADIUS && gap.y < verticalReach;
    });
}

// The top wall counts as an arrival too, so a shot that misses its touch point still ends its
// flight.
bool HexBoard::HasParachuteArrived(Bubble& shot) {
    const Vec3 position = shot.Owner().Position();
    const bool arrived = Distance(Vec2(position), shot.TouchPoint) < Bubble::BUBBLE_COLLIDE_RADIUS ||
                         position.y >= GameplayController::TopWall;
    if (arrived && shot.coll)
        shot.coll->SetEnabled(true);
    return arrived;
}

Ref<Bubble> HexBoard::FlyFireball(Ref<Bubble> fireball) {
    const Vec3 position = fireball->Owner().Position();
    if (position.y >= GameplayController::TopWall) {
        if (fireball->coll)
            fireball->coll->SetEnabled(true);
        AddFlyingBubble(fireball);
        return nullptr;
    }
    const auto touched = GetAnyTouchedBubble(position, fireball->TouchedBubbles);
    if (touched) {
        // The count is read before the bubble is added, so the first one burned gets 0, the next
        // 1, and so on. Being in `TouchedBubbles` then keeps it from being touched again.
        touched->SetFire(static_cast<int>(fireball->TouchedBubbles.size()));
        fireball->TouchedBubbles.push_back(touched);
    }
    return touched;
}

// Walks back from the given place a tenth of the velocity at a time until the cell there is free.
// Without vertical speed the step is 0.02125 straight down, so it takes about 18 steps to cross a
// row.
Vec2i HexBoard::FindLandingCell(Vec3 position, Vec3 velocity) const {
    constexpr float LEFT = GameplayController::LeftWall + BubbleGrid::HALF_CELL;
    constexpr float RIGHT = GameplayController::RightWall - BubbleGrid::HALF_CELL;
    // Without any climb to retrace, a full row would never be left.
    Vec3 step = (velocity.y != 0 ? velocity : Vec3(0, BubbleGrid::HALF_CELL, 0)) * BACK_OFF_SHARE;
    while (true) {
        const Vec2i cell = PositionToGridIndex(GridObject().WorldToLocal(position));
        if (!GetBubbleAtGrid(cell.x, cell.y))
            return cell;
        position -= step;
        // Reaching a side reverses the sideways step, so the walk back follows a path that had
        // bounced off the wall.
        if (position.x <= LEFT || position.x >= RIGHT) {
            position.x = Clamp(position.x, LEFT, RIGHT);
            step.x = -step.x;
        }
    }
}

// Uses the same search as Stick, so the same place and velocity lead to the same cell as long as
// the board has not changed.
Vec3 HexBoard::GetBubbleMeetPosition(Vec3 worldPosition, Vec3 velocity) const {
    const Vec2i cell = FindLandingCell(worldPosition, velocity);
    return GetBubbleWorldPosition(cell.x, cell.y);
}

bool HexBoard::EndFlight(Ref<Bubble> shot) {
    std::erase(GameplayController::Instance()->_flyingBubbles, shot);
    PlayImpactSound(shot->ID);
    shot->isMoving = false;
    shot->Owner().tag = "bubble";
    // Stick goes on to set a local position, which is measured in the grid object, so the shot
    // must be its child by then.
    shot->Owner().SetParent(GridObject());
    _lastFlyingBubble = shot;
    needUpdateBoard = true;
    if (shot->ID == BubbleIds::FIREBALL)
        shot->Owner().SetActive(false);
    return shot->ID != BubbleIds::FIREBALL && shot->ID != BubbleIds::PARACHUTEBOMB;
}

BubbleList HexBoard::Stick(Ref<Bubble> shot) {
    PlaceInCell(shot, FindLandingCell(shot->Owner().Position(), Vec3(shot->velocity, 0)));
    if (const auto trail = shot->GetComponentInChildren<TrailRenderer>())
        Destroy(trail->Owner(), TRAIL_FADE_SECONDS);
    // Looks among the linked neighbours, so it has to wait until PlaceInCell has made the links.
    if (shot->ID == BubbleIds::SNAKE)
        shot->FirstTouched = GetClosestBubble(*shot);

    BubbleList shaken;
    // The shake reaches two links out. That search finds the shot itself only by way of a
    // neighbour, so it is added separately for a shot that has none.
    GetConnectedBubble(shot, shaken, 2, true);
    AddOnce(shaken, shot);
    for (const auto& bubble : shaken)
        bubble->AnimateTouch();

    BubbleList neighbours;
    GetConnectedBubble(shot, neighbours, 1, true);
    return neighbours;
}

bool HexBoard::IsQueued(const Ref<Bubble>& bubble) const {
    return std::ranges::find(_nextProcessList, bubble) != _nextProcessList.end();
}

void HexBoard::Queue(Ref<Bubble> bubble) {
    AddOnce(_nextProcessList, bubble);
}

// The new hop count applies even to a bubble that is already queued; only the second entry is left
// out.
void HexBoard::Take(Ref<Bubble> bubble, int hops) {
    bubble->dieDelayCount = hops;
    Queue(bubble);
}

// With the shot as its own root, the searches that follow measure pop delays from it.
void HexBoard::StartChain(Ref<Bubble> shot) {
    shot->dieDelayCount = 0;
    shot->rootDelay = shot;
    _connectedList = {shot};
}

void HexBoard::QueueConnected() {
    for (const auto& bubble : _connectedList)
        Queue(bubble);
}

// The shot is in the list from the start and counts towards the three, so two connected bubbles of
// its colour are enough.
bool HexBoard::CollectGroup(Ref<Bubble> shot) {
    constexpr std::size_t SMALLEST_MATCH = 3;
    StartChain(shot);
    GetConnectedBubble(shot, _connectedList, -1, false);
    return _connectedList.size() >= SMALLEST_MATCH;
}

// The bubbles are appended nearest first without a check for repeats, which QueueConnected drops.
void HexBoard::CollectParachuteBlast(Ref<Bubble> shot) {
    QelLog::Info("---- Parachute Bomb bursted -----");
    StartChain(shot);
    for (const auto& bubble : GetRadiusBubble(shot->Owner().Position(), PARACHUTE_RADIUS)) {
        bubble->SetParachuteBomb();
        _connectedList.push_back(bubble);
    }
}

void HexBoard::CollectBurned(Ref<Bubble> fireball) {
    StartChain(fireball);
    _connectedList.insert(_connectedList.end(), fireball->TouchedBubbles.begin(), fireball->TouchedBubbles.end());
}

// The chain is started for the sake of the root delay, then emptied, because the path begins with
// the touched bubble and not with the snake.
bool HexBoard::StartSnake(Ref<Bubble> shot) {
    QelLog::Info("---- Snake bursted -----");
    StartChain(shot);
    _connectedList.clear();
    if (shot->FirstTouched) {
        shot->FirstTouched->UnFreeze();
        _connectedList.push_back(shot->FirstTouched);
    }
    return !_connectedList.empty();
}

// Needs `FirstTouched`, so StartSnake must have answered true. A snake straight above or below the
// touched bubble counts as leftward.
bool HexBoard::StartsLeftward(const Bubble& snake) {
    return snake.Owner().Position().x >= snake.FirstTouched->Owner().Position().x;
}

// The path must not be empty, since its first bubble is used as the one to follow from.
void HexBoard::ShowSnakeTrail(const BubbleList& path) const {
    std::vector<Vec3> points;
    for (const auto& bubble : path)
        points.push_back(bubble->Owner().Position());
    PathToVGraph::Instance()->StartFollowingPath(std::move(points), path.front()->Owner(), SNAKE_TRAIL_SECONDS);
}

float HexBoard::SettleShot(Ref<Bubble> shot) {
    const int id = shot->ID;
    // A rainbow shot does its own finishing in SettleMagic, or stays the last shot for another
    // pass, so it must not reach FinishShot below.
    if (id == BubbleIds::MAGIC) {
        SettleMagic(shot, ShowsMagicColor());
        return 0;
    }
    if (BubbleIds::IsColor(id)) {
        SettleColor(shot);
    } else if (id >= BubbleIds::BOMB && id <= BubbleIds::SNAKE) {
        CollectBlast(shot);
        RaiseCombo(0);
        // The queue has to be filled before FinishShot, which empties `_connectedList`.
        QueueConnected();
    } else if (!SettleOwnKind(shot)) {
        UpdateChangingBubbles();
        return 0;
    }
    return FinishShot(*shot);
}

void HexBoard::RaiseCombo(int groupSize) {
    const auto controller = GameplayController::Instance();
    controller->SetComboCount(controller->comboCount + 1, groupSize);
    controller->GiveComboReward();
}

void HexBoard::SettleMagic(Ref<Bubble> shot, bool showGroupColor) {
    needUpdateBoard = true;
    int color = -1;
    for (const auto& neighbour : shot->linkedBubbles) {
        if (!neighbour || !BubbleIds::IsColor(neighbour->ID))
            continue;
        color = neighbour->ID;
        BubbleList group;
        GetConnectedBubble(neighbour, group, -1, false);
        // The neighbour enters its own group only when another bubble leads back to it, so a lone
        // one gives 0 and a pair gives 2. Two or more make a group of at least three with the
        // shot.
        if (group.size() > 1) {
            // The id changes even if the colour is not shown yet, since the next pass matches by
            // id. Returning without FinishShot leaves the shot in `_lastFlyingBubble` for that
            // pass.
            shot->ID = color;
            if (showGroupColor)
                shot->SetBubbleColor(color, true);
            return;
        }
    }
    // No neighbour made a group, so the shot takes the colour of the last coloured neighbour, or a
    // random one if there was none.
    if (color == -1)
        color = GetRandomColor();
    shot->SetBubbleColor(color != -1 ? color : Random::Range(1, BubbleIds::COLOR_COUNT + 1), true);
    FinishShot(*shot);
}

float HexBoard::FinishShot(const Bubble& shot) {
    // What hangs from a burning or frozen path waits for its end, and then falls in one piece.
    flatDrop = shot.ID == BubbleIds::FIREBALL || shot.ID == BubbleIds::SNAKE;
    // The delays are read here because the list is emptied on the next line.
    const float dropDelay = flatDrop ? GetDropDelay(_connectedList) : 0;
    _connectedList.clear();
    _lastFlyingBubble = nullptr;
    UpdateChangingBubbles();
    return dropDelay;
}

void HexBoard::UpdateChangingBubbles() {
    for (const auto& bubble : _bubbleList) {
        // Bubbles that are about to pop keep their colour. The others each draw their own, and
        // stay as they are if the draw gives -1.
        if (!bubble || bubble->special != BubbleSpecial::COLOR_CHANGING || bubble->markedToKill || IsQueued(bubble))
            continue;
        if (const int color = GetRandomColor(); color != -1)
            bubble->SetBubbleColor(BubbleIds::ColorChanging(color), true);
    }
}

void HexBoard::HitCounter(bool hit) const {
    if (QelRandom::getRandomBool())
        GameplayAnimReporter::Instance()->SpecialAnim(hit ? SpecialState::BubbleHit : SpecialState::BubbleMiss);
}

void HexBoard::ReportMiss() {
    // Reading the flag also clears it, so a special hit excuses a single miss.
    if (!std::exchange(hitSpecial, false))
        HitCounter(false);
}

void HexBoard::ThunderEffect(const Bubble& root) {
    ShowLightning({0, root.Owner().Position().y, 0}, NoRotation());
}

Ref<SceneObject> HexBoard::ShowLightning(Vec3 center, Quat rotation) {
    BaseManager::Instance()->CreatePlayAudioObject(
        GameplaySoundController::Instance()->inGameSoundEffect.thunderBubble);
    const auto flash = Instantiate(thunderEffectPrefab, center, rotation, Owner());
    Destroy(flash, thunderEffectLife);
    return flash;
}

// From a root in row 5 this takes rows 5 to 13 of its column, the root with 0 hops and the top one
// with 8. The flash is centred on row 9.
BubbleList HexBoard::ActiveVerticalThunderEffect(Ref<Bubble> root) {
    QelLog::Warn("ActiveVerticalThunderEffect");
    const Vec3 middle = GetBubbleWorldPosition(root->_positionX, root->_positionY + MAX_VERTICAL_THUNDER_UP / 2);
    ShowLightning(middle, Owner().Rotation() * FromEuler({0, 0, 90}))->SetLocalScale(COLUMN_LIGHTNING_SCALE);
    BubbleList column;
    for (const auto& bubble : _bubbleList) {
        // A null entry gets a rise that fails the range test, so it is never dereferenced below.
        const int rise = bubble ? bubble->_positionY - root->_positionY : INT_MAX;
        if (rise >= -MAX_VERTICAL_THUNDER_DOWN && rise <= MAX_VERTICAL_THUNDER_UP &&
            bubble->_positionX == root->_positionX) {
            Take(bubble, rise);
            column.push_back(bubble);
        }
    }
    needUpdateBoard = true;
    return column;
}

void HexBoard::ActivePlasmaEffect(int color, Ref<Bubble> root, bool onlyInVisibleGrid, bool setRainbowEffect) {
    if (!BubbleIds::IsCannonColor(color))
        color = GetRandomColor();
    // With the lowest bubble in row 3, rows up to 13 are included.
    const int highestRow = onlyInVisibleGrid ? LowestRow() + RAINBOW_ROWS : INT_MAX;
    std::set<int> rings;
    int count = 0;
    for (const auto& bubble : _bubbleList) {
        if (!bubble || bubble->ID != color || bubble->_positionY > highestRow)
            continue;
        // HandToKillList leaves iced bubbles in the list, so the ice is taken off to let this one
        // go at once.
        bubble->isFreezed = false;
        if (setRainbowEffect) {
            bubble->tempDist = RainbowRing(root, *bubble);
            rings.insert(bubble->tempDist);
        }
        // One after the other, the bubbles get hops 1, 2, 3 and so on; a rainbow keeps the old
        // count and takes its order from the ring.
        Take(bubble, setRainbowEffect ? bubble->dieDelayCount : ++count);
    }
    if (setRainbowEffect)
        SpreadRainbow(rings);
    needUpdateBoard = true;
}

// Closes the gaps between ring numbers by using their rank: with rings 0, 1 and 4, a bubble in
// ring 4 gets 3. A queued bubble whose ring is not in the set gets 0.
void HexBoard::SpreadRainbow(const std::set<int>& rings) {
    for (const auto& bubble : _nextProcessList) {
        if (!bubble)
            continue;
        const auto ring = rings.find(bubble->tempDist);
        bubble->SetRainbow(ring == rings.end() ? 0 : static_cast<int>(std::distance(rings.begin(), ring)) + 1);
    }
}

// The flag keeps a creature from being counted again when its bubble comes through both
// HandToKillList and ShakeLoose.
void HexBoard::CountRescue(Bubble& bubble) {
    if (bubble.special == BubbleSpecial::CREATURE && !std::exchange(bubble.isRescueCounted, true))
        GameplayController::Instance()->IncreaseSquirrel();
}

// The reference is passed by value, so the bubble stays valid here after its entry in the list is
// erased.
void HexBoard::HandToKillList(Ref<Bubble> bubble) {
    // An iced bubble leaves with the loose ones, in the same pass.
    if (!bubble->isFreezed)
        std::erase(_bubbleList, bubble);
    CountRescue(*bubble);
    bubble->DisconnectBubble(true);
    if (!std::exchange(bubble->isHandedOver, true))
        GameplayController::Instance()->AddBubbleToKillList(bubble);
}

void HexBoard::HandToDropList(Ref<Bubble> bubble) {
    std::erase(_bubbleList, bubble);
    bubble->DisconnectBubble(false);
    if (!std::exchange(bubble->isHandedOver, true))
        GameplayController::Instance()->AddBubbleToDropList(bubble);
}

// The delay and the way of falling are set before the handover, and only if there has been none,
// so a bubble already popping or falling keeps its own.
void HexBoard::ShakeLoose(Ref<Bubble> bubble, float delay) {
    CountRescue(*bubble);
    if (!bubble->isHandedOver) {
        bubble->delayedDrop = delay;
        bubble->flatDrop = flatDrop;
    }
    HandToDropList(bubble);
}

} // namespace zorbel
