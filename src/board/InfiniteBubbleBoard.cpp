/*
 * Runs the endless board: opens it with random pieces, lets it sink, adds rows on top and notices
 * when it has come too low. InitBubbleBoard comes first, as it loads the pieces that
 * GetRandomLevelData draws from. From then on OnFrame drives the rest in a fixed order: settle
 * queued pops, measure the bubbles, supply rows, then move the board by a fast move or by the slow
 * descent. The boosts queue bubbles and set flags such as moveBoardUp and needUpdateBoard, which
 * OnFrame picks up.
 */
#include "board/InfiniteBubbleBoard.h"

#include "board/BubbleGrid.h"
#include "board/bubble/Bubble.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/tween/Tween.h"
#include "play/GameplayController.h"
#include "play/endless/NGameplayController.h"

#include <numeric>

namespace zorbel {

COMPONENT(InfiniteBubbleBoard);

namespace {

constexpr int PIECE_COUNT = 15;
constexpr int FIRST_PIECE = GlobalData::NEVERLAND_LEVEL_NUMBER + 1;
constexpr int START_ROWS = 12;
constexpr float BOARD_X = -2.24f;
/// A piece is added when the top of the board comes below this height, which is out of sight.
constexpr float SUPPLY_HEIGHT = 5;
constexpr float GOLD_KEY_CHANCE = 25, SILVER_KEY_CHANCE = 75;
constexpr Vec3 SNOWBALL_START{0, 6, 0};
constexpr float SNOWBALL_SECONDS = 0.5f;

NGameplayController& Run() {
    return *NGameplayController::Instance();
}

} // namespace

void InfiniteBubbleBoard::InitBubbleBoard() {
    didFinishLoading = false;
    mapsdata.assign(PIECE_COUNT, {});
    for (int index = 0; index < PIECE_COUNT; ++index)
        mapsdata[index].LoadNeverlandLevelData(FIRST_PIECE + index);
    CreateInitialBoard(START_ROWS);
    SetKeySpawnDuration();
    Owner().SetPosition({BOARD_X, StartHeight(VISIBLE_ROWS), Owner().Position().z});
    endY = DEFAULT_BOARD_MOVE;
    currentMoveTime = 0;
}

void InfiniteBubbleBoard::CreateInitialBoard(int rows) {
    mapData.emplace();
    int row = 1;
    std::optional<int> previousRow;
    // At the start `row` is 1, so `1 - row` counts the rows made so far. The last piece is used
    // whole: pieces of 5 rows end the loop at 15 rows, the lowest numbered -14. The cap on pieces
    // ends it even if they hold no bubbles.
    for (int pieces = 0; 1 - row < rows && pieces < PIECE_COUNT; ++pieces) {
        const MapData& piece = GetRandomLevelData();
        for (const auto& [column, pieceRow, id] : piece.BubbleData) {
            if (std::exchange(previousRow, pieceRow) != pieceRow)
                --row;
            mapData->BubbleData.push_back({column, row, id});
        }
        mapData->MapSizeY += piece.MapSizeY;
    }
}

const MapData& InfiniteBubbleBoard::GetRandomLevelData() {
    // Deals the pieces like a shuffled pack: the indices are refilled only after each piece has
    // been drawn once.
    if (mapsIndex.empty()) {
        mapsIndex.resize(mapsdata.size());
        std::iota(mapsIndex.begin(), mapsIndex.end(), 0);
    }
    const int index = QelRandom::pickRandom(mapsIndex);
    std::erase(mapsIndex, index);
    return mapsdata[index];
}

void InfiniteBubbleBoard::OnFrame() {
    const auto controller = GameplayController::Instance();
    if (controller->gameStarted && !controller->gameEnded) {
        // Cleared before the pass, so that a request for another one, made by UpdateProcessList
        // itself, survives until the next frame.
        if (std::exchange(needUpdateBoard, false)) {
            UpdateProcessList();
            // Measured anew, as the pass may just have cleared the row that was too low.
            MeasureBubbles();
            UpdateWinLose();
        }
        RunKeyClocks();
        UpdateBoardedBubbles();
        UpdateMoving();
        UpdateBoardPosition();
        controller->needUpdateArrowPosition = true;
        UpdateFlyingBubble();
    }
    if (!didFinishLoading && mapData)
        LoadNextBubbles();
}

void InfiniteBubbleBoard::MeasureBubbles() {
    lowestBubblePos = Owner().Position().y;
    lowestBubbleY = static_cast<float>(currentAdditionAt);
    highestBubblePos = GameplayController::BotWall;
    for (const auto& bubble : _bubbleList) {
        const float y = bubble->Owner().Position().y;
        if (y < lowestBubblePos) {
            lowestBubblePos = y;
            lowestBubbleY = static_cast<float>(bubble->_positionY);
        }
        highestBubblePos = std::max(highestBubblePos, y);
    }
    GameplayController::Instance()->lowestBubblePos = lowestBubblePos;
}

void InfiniteBubbleBoard::UpdateBoardedBubbles() {
    MeasureBubbles();
    if (highestBubblePos < SUPPLY_HEIGHT)
        AddBubbleRows();
}

void InfiniteBubbleBoard::AddBubbleRows() {
    const auto& entries = GetRandomLevelData().BubbleData;
    std::optional<int> previousRow;
    // From the piece's last row to its first, since new rows stack upward: with the newest row at
    // 20, a piece of 3 rows gets its bottom at 21 and its top at 23.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const auto [column, pieceRow, id] = *entry;
        if (std::exchange(previousRow, pieceRow) != pieceRow)
            ++currentAdditionAt;
        // A shot may have slipped in above the newest row.
        if (!GetBubbleAtGrid(column, currentAdditionAt))
            CreateBubbleAt(column, currentAdditionAt, WithKeyIfDue(id));
    }
    if (entries.empty())
        return;
    // The board's object moves up to the newest row and the grid is then put back where it was, so
    // the bubbles already there do not jump.
    const Vec3 gridPosition = customParent->Position();
    Owner().SetPosition({Owner().Position().x, GetBubbleWorldPosition(0, currentAdditionAt).y, 0});
    customParent->SetPosition(gridPosition);
}

void InfiniteBubbleBoard::UpdateBoardPosition() {
    const auto& run = Run();
    // These states stop the clock together with the descent, so they bring the next speed-up no
    // closer.
    if (GameplayController::Instance()->gamePaused || needUpdateMoving || run.IsBoostActive_Freeze ||
        run.IsBoostActive_Parachute || run.IsBoostActive_SuperBomb)
        return;
    currentMoveTime += Time::Delta();
    Owner().Translate({0, -endY * Time::Delta() / DEFAULT_BOARD_MOVE_DURATION, 0});
    UpdateWinLose();
    if (currentMoveTime >= DEFAULT_BOARD_MOVE_DURATION) {
        currentMoveTime = 0;
        // Adds 0.405 to 0.486. The first period sinks by 0.81, or 0.027 a second; the second by
        // 1.215 to 1.296, if no fast drop or continue changes endY in between.
        endY += Random::Range(0.5f, 0.6f) * DEFAULT_BOARD_MOVE_RATE;
    }
}

void InfiniteBubbleBoard::UpdateMoving() {
    if (!movingFast && !StartFastMove()) {
        needUpdateMoving = false;
        return;
    }
    const float step = MOVING_SPEED * Time::Delta();
    newBoardYPos -= step;
    if (newBoardYPos > 0) {
        Owner().Translate({0, step * boardMoveDir, 0});
    } else {
        // What is left is no longer than this step and is not travelled, so the board stops at
        // most one step short of its target.
        needUpdateMoving = movingFast = moveBoardUp = false;
        newBoardYPos = 0;
    }
}

bool InfiniteBubbleBoard::StartFastMove() {
    const bool isViewCleared = lowestBubblePos > GameplayController::topLimit - BubbleGrid::ROW_PITCH;
    if (!moveBoardUp && !isViewCleared)
        return false;
    // Aims to show the five lowest rows: with the newest row at 20 and the lowest at 6, 20 - 6 - 4
    // = 10 rows go above topLimit, so row 10 lies on it and row 6 four rows below.
    const int rowsAboveView = currentAdditionAt - LowestRow() - (VISIBLE_ROWS - 1);
    const float target = GameplayController::topLimit + rowsAboveView * BubbleGrid::ROW_PITCH;
    newBoardYPos = std::abs(Owner().Position().y - target);
    boardMoveDir = moveBoardUp ? 1 : -1;
    if (!moveBoardUp && !Run().IsBoostActive_Freeze)
        endY += endY * FASTDROP_SPEED_MULTI;
    movingFast = needUpdateMoving = true;
    return true;
}

void InfiniteBubbleBoard::UpdateWinLose() {
    // A lift begins while the bubbles are still too low. Without the second test, a pop during the
    // lift could end the run that the shield has just saved.
    if (lowestBubblePos >= LOWEST_BUBBLE_POSITION || moveBoardUp)
        return;
    if (Run().IsBoostActive_Sheild) {
        Run().DeactivateBoostEffects(BoostType::Sheild);
        ActivateSheild(false);
    } else {
        GameplayController::Instance()->AnnounceDefeated();
    }
}

void InfiniteBubbleBoard::ActivateSheild(bool isContinued) {
    if (isContinued)
        endY -= endY * FASTDROP_SPEED_MULTI;
    moveBoardUp = needUpdateMoving = true;
}

void InfiniteBubbleBoard::ActivateSuperBomb() {
    _nextProcessList.clear();
    for (int row = LowestRow(); row < LowestRow() + SUPER_BOMB_ROWS; ++row)
        GetBubbleRow(LowestRow(), row);
    needUpdateBoard = true;
    Run().DeactivateBoostEffects(BoostType::SuperBomb);
}

bool InfiniteBubbleBoard::ActivateParachute(Vec3 position) {
    BubbleList targets = GetRadiusBubble(position, PARACHUTE_RADIUS);
    if (targets.empty() || !Run().IsBoostActive_Parachute)
        return false;
    StartRoutine(DropParachute(position, std::move(targets)));
    return true;
}

Routine InfiniteBubbleBoard::DropParachute(Vec3 position, BubbleList targets) {
    constexpr int NO_COLOR = -1;
    const auto snowball = Instantiate(snowballObj, SNOWBALL_START);
    Tween::Move(snowball, position, SNOWBALL_SECONDS).OnComplete(snowball, [snowball] { Destroy(snowball); });
    co_await Seconds(SNOWBALL_SECONDS);
    co_await GameplayController::Instance()->CreateDropForBubbles(position, targets, NO_COLOR);

    for (const auto& bubble : targets) {
        // Frames have passed since the targets were chosen, so some may have left the board by
        // other means.
        if (bubble && !bubble->isHandedOver) {
            bubble->SetParachuteBomb();
            Queue(bubble);
        }
    }
    needUpdateBoard = true;
    // Switched off last, because UpdateBoardPosition holds the board still for as long as this
    // boost is active.
    Run().DeactivateBoostEffects(BoostType::Parachute);
}

float InfiniteBubbleBoard::KeySpawnDuration() const {
    // Halved on reading and not in the stored value, so the boost acts at once on a running clock:
    // 40 seconds become 20.
    return Run().IsBoostActive_DoubleKey ? keySpawnDuration / 2 : keySpawnDuration;
}

void InfiniteBubbleBoard::SetKeySpawnDuration() {
    keySpawnDuration = static_cast<float>(Random::Range(20, 50));
    // Drawn anew whenever a silver key falls due, until the gold one is planted. The gold clock
    // itself is not set back.
    if (!goldKeyAdded)
        goldkeySpawnDuration = static_cast<float>(Random::Range(150, 180));
}

void InfiniteBubbleBoard::RunKeyClocks() {
    currentSilverTime += Time::Delta();
    if (currentSilverTime > KeySpawnDuration() && !addCollectorKey) {
        SetKeySpawnDuration();
        currentSilverTime = 0;
        addCollectorKey = true;
    }
    if (!goldKeyAdded)
        currentGoldTime += Time::Delta();
}

bool InfiniteBubbleBoard::AddGoldKey() const {
    return goldkeySpawnDuration < currentGoldTime;
}

int InfiniteBubbleBoard::WithKeyIfDue(int id) {
    if (id < 1 || id > BubbleIds::COLOR_COUNT)
        return id;
    // A lost draw leaves the flags as they are, so the next coloured bubble tries again. Gold goes
    // first, and its return keeps a bubble from getting two keys.
    if (!goldKeyAdded && AddGoldKey() && QelRandom::getRandomWeightageBool(GOLD_KEY_CHANCE)) {
        goldKeyAdded = true;
        return BubbleIds::Holding(id, BubbleSpecial::GOLD_KEY);
    }
    if (addCollectorKey && QelRandom::getRandomWeightageBool(SILVER_KEY_CHANCE)) {
        addCollectorKey = false;
        return BubbleIds::Holding(id, BubbleSpecial::SILVER_KEY);
    }
    return id;
}

} // namespace zorbel
