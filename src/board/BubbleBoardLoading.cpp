/*
 * Prepares a level: reads its layout, places the board and the camera, and finishes the setup once
 * the bubbles exist. InitBubbleBoard has to run first, because it creates mapData and resets the
 * loading state. UpdateLoadingMap then asks for more bubbles on each call and goes on to centring,
 * colour regions and butterflies only when didFinishLoading is set. The static id tests work on
 * raw layout entries, so a level can be checked before any bubble is created.
 */
#include "board/BubbleBoard.h"

#include "board/Shooter.h"
#include "board/bubble/Bubble.h"
#include "foundation/QelLog.h"
#include "foundation/ui/layout/QelUILib.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/levels/GlobalData.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "play/BonusLevel.h"
#include "play/GameplayController.h"
#include "play/butterfly/BabyButterfly.h"
#include "play/butterfly/MotherButterfly.h"
#include "shell/map/LevelSelectController.h"

namespace zorbel {

// Between 101 and 999 only the last two digits decide, so 234 and 534 get the same answer. The big
// bird's parent counts as well, its child does not.
bool BubbleBoard::IsSquirrel(int id) {
    return id == BubbleIds::BIG_BIRD_BUBBLE_PARENT || (id > 100 && id < 1000 && id % 100 == BubbleSpecial::CREATURE);
}

// Integer division also accepts ids that carry two more digits: a centre id of 9 would match 9 and
// 900 to 999.
bool BubbleBoard::IsCircular(int id) {
    return id == BubbleIds::CIRCULAR_LEVEL_CENTER || id / 100 == BubbleIds::CIRCULAR_LEVEL_CENTER;
}

bool BubbleBoard::IsBigBird(int id) {
    return id == BubbleIds::BIG_BIRD_BUBBLE_PARENT || id == BubbleIds::BIG_BIRD_BUBBLE_CHILD;
}

// The third value of a layout entry is the bubble id.
int BubbleBoard::CountSquirrel(const MapData& layout) {
    return static_cast<int>(
        std::ranges::count_if(layout.BubbleData, [](const auto& entry) { return IsSquirrel(entry[2]); }));
}

bool BubbleBoard::IsCircularLevel(const MapData& layout) {
    return std::ranges::any_of(layout.BubbleData, [](const auto& entry) { return IsCircular(entry[2]); });
}

void BubbleBoard::InitBubbleBoard() {
    const int level = GlobalData::GetCurrentLevelMapped(LevelSelectController::IsSecondWitchAttack);
    // Builds a new map in place, so nothing of the previous level's layout survives.
    mapData.emplace();
    if (BonusLevel::startBonusLevel && QelFireConfig::ENABLE_BONUS_LEVELS())
        mapData->LoadBonusData();
    else
        mapData->LoadData(level);
    didFinishLoading = false;
    currentLoadState = 0;
    // The top row is 0 and rows count downwards, so a map of 12 rows has its lowest at -11.
    lowestBubbleY = static_cast<float>(1 - mapData->MapSizeY);
    CannonBubbleOrderSaverList.clear();
    BubbleCountEachTurnList.clear();
    TakeStartPosition();
    ValidateLevel(level);
}

void BubbleBoard::TakeStartPosition() {
    // A circular board is only shifted by a fixed offset; the camera stays where it is.
    if (GlobalData::IsCircularLevel()) {
        Owner().Translate({0, QelUILib::GAMEPLAY_ERRORY(), 0});
        return;
    }
    const float y = StartHeight(VisibleRows());
    // Subtracting the current height makes the move end at y: a board at 4 with a target of 6
    // moves by 2.
    Owner().Translate({GetMapDisplacement(), y - Owner().Position().y, 0});
    // The level opens on the top of the board, and pans down to the cannon.
    SceneObject& camera = Camera::Main()->Owner();
    // The camera does not start below 0: with a topLimit of 8, y = 12 puts it at 4, and y = 5 at
    // 0.
    camera.SetPosition({camera.Position().x, std::max(y - GameplayController::topLimit, 0.f), camera.Position().z});
}

void BubbleBoard::ValidateLevel(int level) const {
    // A reference into the controller, so this const method can still correct the goal. The layout
    // wins over the config: asking for more birds than the map holds would make the level
    // impossible to finish.
    int& required = _gameplayController().requiredSquirrel;
    if (const int found = CountSquirrel(*mapData); found != required) {
        QelLog::Error("Level: {} has {} birds but config has {} birds", level, found, required);
        required = found;
    }
    // This mismatch is only logged; the level type stays as configured.
    if (!GlobalData::IsCircularLevel() && IsCircularLevel(*mapData))
        QelLog::Error(
            "Level: {} has circular centre but config has leveltype as normal, Add LevelType 1 in GameConfig ", level);
}

void BubbleBoard::UpdateLoadingMap() {
    LoadNextBubbles();
    // The steps below need the complete bubble list.
    if (!didFinishLoading)
        return;
    if (GlobalData::IsCircularLevel())
        shooter = GetComponentInParent<Shooter>();
    else
        Center();
    FindColorsInRegion();
    if (IsButterflyLevel())
        StartRoutine(LoadButterflies());
    RowCount = mapData->MapSizeY;
    BubbleCount = static_cast<int>(_bubbleList.size());
}

void BubbleBoard::Center() {
    // minmax needs at least one element, so an empty board leaves here.
    if (_bubbleList.empty())
        return;
    const auto x = [](const Ref<Bubble>& bubble) { return bubble->Owner().LocalPosition().x; };
    const auto [left, right] = std::ranges::minmax(_bubbleList, {}, x);
    // With the outermost bubbles at local x 0 and 10, the board moves to x = -5, which brings
    // their midpoint to 0.
    Owner().SetPosition({-(std::abs(x(left)) + std::abs(x(right))) / 2, Owner().Position().y, Owner().Position().z});
}

void BubbleBoard::CreateBubbleRow() {
    for (int column = 0; column < _bubbleEachRow; ++column)
        CreateBubbleAt(column, _currentRowCount, GetRandomColor());
    // The next call builds the row below this one.
    --_currentRowCount;
}

// THUNDER bubbles divide the board into regions numbered from 0 at the bottom. Going up, 2, 5, 2,
// THUNDER, 3 gives {2, 5} for region 0 and {3} for region 1. Two THUNDER bubbles in succession
// leave an empty region between them, for which GetBubbleFromRegion falls back to a random colour.
void BubbleBoard::FindColorsInRegion() {
    int region = 0;
    colorsInRegion = {{region, {}}};
    for (const auto& bubble : FromBottom()) {
        if (bubble->ID == BubbleIds::THUNDER)
            colorsInRegion[++region] = {};
        else if (BubbleIds::IsCannonColor(bubble->ID) && std::ranges::count(colorsInRegion[region], bubble->ID) == 0)
            colorsInRegion[region].push_back(bubble->ID);
    }
}

// The two butterflies are created a frame apart. The babyButterfly field is filled only after both
// exist; until then the local variable holds the baby.
Routine BubbleBoard::LoadButterflies() {
    const auto baby = Instantiate(Resources::LoadTemplate<BabyButterfly>(BABY_BUTTERFLY_PATH), Owner());
    co_await NextFrame();
    motherButterfly = Instantiate(Resources::LoadTemplate<MotherButterfly>(MOTHER_BUTTERFLY_PATH), Owner());
    co_await NextFrame();
    babyButterfly = baby;
    // The link is made before the mother is activated, so she already has her baby when she
    // becomes active.
    motherButterfly->SetBabyButterfly(baby);
    motherButterfly->Owner().SetActive(true);
    baby->Initialize(mapData->MapSizeY + 1, _bubbleList);
    if (butterflyBranches)
        butterflyBranches->SetActive(true);
}

} // namespace zorbel
