/*
 * Sets up a level and ties together its board, goals, ball supply and camera. OnCreate fixes
 * measurements, then OnStart prepares the scene, loads level data, builds the board, takes the
 * goals from a config row or the endless mode, and begins loading. RestartBabyWitchSecondAttack
 * repeats the later part of that path on a fresh board within the same scene. GlobalData and a few
 * static flags, such as the bonus level's, decide at each step which kind of level is being built.
 * A pending life and the record of repeated plays are settled here too.
 */
#include "play/GameplayController.h"

#include "board/BubbleBoard.h"
#include "board/IBubbleBoard.h"
#include "board/aim/ArrowController.h"
#include "board/aim/Canon.h"
#include "board/bubble/Bubble.h"
#include "board/creatures/HutBubbleHandler.h"
#include "board/creatures/LevelCharacterManager.h"
#include "board/effects/PaintPowerupDrop.h"
#include "events/liveops/KeyProgressionUI.h"
#include "events/short/PowerUpRushCannonUI.h"
#include "foundation/QelLog.h"
#include "foundation/lifecycle/DelayedEnable.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/layout/QelUILib.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/Extensions.h"
#include "gamedata/GameDataHooks.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Label.h"
#include "play/BonusLevel.h"
#include "play/GameplayAnimReporter.h"
#include "play/LastPlayedLevelData.h"
#include "play/butterfly/ButterflyCocoon.h"
#include "play/butterfly/GameModeProgressUICtrl.h"
#include "play/creatures/FlyingBird.h"
#include "play/endless/NGameplayController.h"
#include "play/hud/GameplayScoreBoard.h"
#include "play/hud/TextEffects.h"
#include "play/levelup/LevelUpMonitor.h"
#include "play/scene/GameSceneController.h"
#include "presentation/characters/AnimalWalk.h"
#include "presentation/effects/ShakeEffect.h"
#include "presentation/effects/flights/BonusBubbleEffect.h"
#include "presentation/effects/flights/CoinPfxController.h"
#include "presentation/effects/flights/MoveMeManipulated.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "settings/help/NewBallHelper.h"
#include "settings/options/AimingController.h"
#include "shell/map/LevelSelectController.h"
#include "store/piggy/PiggyBankCoinEffectUI.h"
#include "story/lantern/LanternHandler.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "story/wager/WagerEventManager.h"

#include <limits>
#include <utility>

namespace zorbel {

COMPONENT(GameplayController);

namespace {
// The controller is looked up at each call, so the answer is false while none exists.
const GameHooks::Fill boostBallFill{GameDataHooks::isBoostBallLoaded, [](BoostType boost) {
                                        return GameplayController::HasInstance() &&
                                               GameplayController::Instance()->HasLoadedBoostBall(
                                                   BubbleIds::GetBoostBubbleId(boost));
                                    }};
} // namespace

namespace {

// Added to the upper limit in OnCreate; the smaller one serves the butterfly levels.
constexpr float TOP_LIMIT = 3.26f, TOP_LIMIT_BUTTERFLY = 1.785f;
constexpr Vec3 CIRCULAR_BOARD_POSITION{-2.11f, 7.65f, -0.01f};
constexpr int BALL_COUNTER_ORDER = 5;
constexpr float ABOVE_BALL_COUNTER = 0.25f;
constexpr float ENDLESS_LOADING_FACTOR = 0.75f;
constexpr const char* LAST_LEVEL_KEY = "LastLevelPlayed";

/// The first levels deal their colours in a fixed order, so that every shot of a newcomer can match.
const std::map<int, std::deque<int>> SCRIPTED_COLORS{
    {1, {2, 4, 5}},
    {2, {4, 1, 3, 2, 4}},
    {3, {2, 1, 2, 1, 2, 1}},
    {4, {1, 5, 3, 3, 5, 1}},
    {6, {2, 3, 2, 3, 2, 3, 2, 3, 3}},
    {7, {1, 1, 3, 2, 5, 1, 2, 1}},
    {8, {3, 1, 3, 4, 2, 1}},
    {9, {4, 3, 5, 2, 3, 1}},
    {10, {4, 1, 2, 4, 3, 5, 2, 4, 1}},
};

/// Chains of pops run slower in the early levels, where they are still worth watching.
float ChainDelayFactor(int level) {
    // Level 20 still gets 1.25, level 21 gets 1.1, and from level 51 the delay is unchanged.
    return level <= 20 ? 1.25f : level <= 50 ? 1.1f : 1;
}

// Returns a copy of the row, or nothing when the key is missing, so callers can react without an
// exception.
std::optional<LevelConfigData> FindRow(const LevelConfigMap& table, int key) {
    const auto row = table.find(key);
    return row == table.end() ? std::nullopt : std::optional(row->second);
}

std::optional<LevelConfigData> FindCurrentRow() {
    // The bonus level comes first because it has its own table and number; the validity check
    // below concerns ordinary levels only.
    if (BonusLevel::startBonusLevel)
        return FindRow(GlobalData::GetBonusRawData(), GlobalData::GetCurrentBonusLevel());
    if (!GlobalData::IsValidLevel())
        return std::nullopt;
    return FindRow(GlobalData::LevelConfigDataMap, GlobalData::GetCurrentLevelMapped(false));
}

GameMode::Type ModeOf(const LevelConfigData& config) {
    // The row's own mode counts only outside dragon levels. On a dragon level it is ignored and
    // the mode follows the cast, falling back to Rescue when there is no character manager.
    if (!GlobalData::IsDragonLevel())
        return static_cast<GameMode::Type>(config.GameMode);
    const bool penguinsAttack =
        LevelCharacterManager::HasInstance() && LevelCharacterManager::Instance()->CanShowNewAttackingDaved;
    return penguinsAttack ? GameMode::Type::RescueNewDaved : GameMode::Type::Rescue;
}

LastPlayedLevelData ReadStuckRecord() {
    return QelJsonConvert::DeserializePlayerPrefs<LastPlayedLevelData>(LAST_LEVEL_KEY);
}

void SetHeight(SceneObject& object, float y) {
    // Moves by the difference: from height 2 to height 5 is a shift of 3.
    object.Translate({0, y - object.Position().y, 0});
}

} // namespace

GameType GameplayController::GetGameType() const {
    // Tested first, so a level that answers to both checks runs as the endless mode.
    if (GlobalData::IsNeverlandLevel())
        return GameType::Infinte;
    return GlobalData::IsCherryMonsterLevel() ? GameType::CherryMonster : GameType::Normal;
}

Ref<BubbleBoard> GameplayController::GetBubbleBoard() const {
    return _bubbleBoard.As<BubbleBoard>();
}

bool GameplayController::IsLoveTaleLevel() {
    return LoveTaleHandler::HasInstance() && LoveTaleHandler::Instance()->loveTaleInProgress;
}

bool GameplayController::CountsForEvents() {
    return !BonusLevel::startBonusLevel && !WagerEventManager::IsWagerLevel && !IsLoveTaleLevel();
}

void GameplayController::OnCreate() {
    QelSingletonScene::OnCreate();
    // An instance that is not the singleton stops here and leaves its measurements unset.
    if (!IsMe())
        return;
    MainCamera = Camera::Main();
    ENABLE_DIE_DELAY = QelFireConfig::ENABLE_DIE_DELAY();
    if (!gameSceneController)
        gameSceneController = SceneObject::FindComponent<GameSceneController>();
    const float offset = !IsEndless() && GlobalData::IsLeadTheButterflyLevel() ? TOP_LIMIT_BUTTERFLY : TOP_LIMIT;
    // The limit takes off the same vertical shift that the object receives on the next line. With
    // a size of 5, a wall of 1, a shift of 0.5 and an offset of 3.26, it is 6.76.
    topLimit = MainCamera->orthographicSize - TopWall - QelUILib::GAMEPLAY_ERRORY() + offset;
    Owner().Translate({0, QelUILib::GAMEPLAY_ERRORY(), 0});
    // This multiplies the field in place, so a second run on the same instance would stretch the
    // delay again.
    if (ENABLE_DIE_DELAY)
        BubbleDieChainDelay *= ChainDelayFactor(GlobalData::Level);
}

void GameplayController::OnStart() {
    PrepareScene();
    GlobalData::LoadLevelData();
    CreateBoard();
    // A normal game cannot go on without its config row: the start ends here, before any report,
    // loading or event subscription.
    if (GetGameType() == GameType::Normal && !ConfigureLevel())
        return;
    if (IsEndless())
        ConfigureEndlessLevel();
    // Reported after the configuration, so the ball count includes the extra balls granted there.
    if (!IsLoveTaleLevel() && !WagerEventManager::IsWagerLevel)
        LevelPlayMonitor::Instance()->LevelStarted(GlobalData::GetReportingLevel(false), remainBubbleShoot);
    gameSceneController->EnableBottomPanel(true);
    BeginLoading();

    AimingController::OnAimSettingUpdate.AddOnce(this, &GameplayController::OnAimSettingUpdate);
    Bubble::KeyGained.AddOnce(this, &GameplayController::ShowKey);
    Bubble::EventItemGained.AddOnce(this, &GameplayController::ShowFrenzyFood);
    if (keyProgressionUI)
        keyProgressionUI->UpdateHUD();
    // Depends on levelType, which ConfigureLevel has taken from the row by now.
    SetUpButterflyLevel();
    if (LanternHandler::HasInstance())
        LanternHandler::Instance()->Init();
}

void GameplayController::PrepareScene() {
    QelExtensions::SafeSetActive(InfiniteBalls, false);
    SetBubbleOrder();
    for (const BoostType boost : EnumValues<BoostType>())
        if (Extensions::IsPreLevelBoost(boost))
            preLvlBoosterActivated[boost] = preLvlBoosterApplied[boost] = false;
    // The heights set below derive from the counter, so without it there is nothing to align.
    if (!txtRemainingBubble)
        return;
    if (const auto renderer = txtRemainingBubble->GetComponent<WorldLabel>())
        renderer->sortingOrder = BALL_COUNTER_ORDER;
    txtRemainingBubble->Owner().SetActive(false);
    // One height, taken from the counter, is shared by the text beneath it and the landing area,
    // which keeps them level with each other.
    const float y = txtRemainingBubble->Owner().Position().y + ABOVE_BALL_COUNTER;
    SetHeight(*subTextRoot, y);
    if (gameSceneController->landingArea)
        SetHeight(*gameSceneController->landingArea, y);
}

void GameplayController::SetBubbleOrder() {
    // The queue receives a copy, so dealing from it leaves the table whole for a replay. A level
    // without a script, such as 5, leaves the queue as it was.
    if (const auto script = SCRIPTED_COLORS.find(GlobalData::Level); script != SCRIPTED_COLORS.end())
        specialLevelBallQueue = script->second;
}

void GameplayController::CreateBoard() {
    // During the bonus level GlobalData still describes another level, so its circular shape must
    // not apply to the bonus board.
    bubbleBoardObject = GlobalData::IsCircularLevel() && !BonusLevel::startBonusLevel
                            ? Instantiate(bubbleBoardPrefab, CIRCULAR_BOARD_POSITION, NoRotation(), rotatorBoard)
                            : Instantiate(bubbleBoardPrefab);
    _bubbleBoard = bubbleBoardObject->GetComponentInChildren<IBubbleBoard>();
}

// Fills in mode, goals and balls from the row, and returns false when there is none. The order
// matters for the balls: TakeGoals sets the base number, AddStartBalls works out its limits from
// that base, and the help for a stuck player comes on top.
bool GameplayController::ConfigureLevel() {
    const int level = GlobalData::Level;
    const auto config = FindCurrentRow();
    if (!config) {
        QelLog::Error("{} current level data not found", level);
        return false;
    }
    isTutorialLevel = Extensions::IsGameplayBoost(UnlockManager::ToUnlockBoost(level, true));
    gameMode.SetMode(ModeOf(*config));
    levelType = static_cast<LevelType>(config->LevelType);
    TakeGoals(*config);
    for (const auto& label : txtLevelPopups)
        if (label)
            label->text = Format("{0:00}", level);
    HutBubbleHandler::birdCounter = 0;

    // The bonus level runs under the next level's number, and must not use up that level's first attempt.
    const bool countsAsPlay = !BonusLevel::startBonusLevel;
    if (countsAsPlay)
        LevelUpMonitor::Instance()->LevelStarted(level);
    if (!WagerEventManager::IsWagerLevel && !IsLoveTaleLevel())
        AddStartBalls(level);
    if (countsAsPlay && QelFireConfig::USER_STUCK_FROM_DAYS_EXTRA_BALLS()) {
        // Must come first: the record is read back from storage on the next line, and by then it
        // has to belong to this level and count this play.
        UpdateDetails();
        AddMoreBall(IsUserStuckGetExtraBalls());
    }
    // TakeGoals stored the bare number of the row; this second assignment takes in the balls added
    // since.
    allottedBubbles = remainBubbleShoot;
    isBossDeathAnimationStart = !GlobalData::IsDragonLevel();
    return true;
}

void GameplayController::ConfigureEndlessLevel() {
    // Both waits shrink to three quarters, so 0.4 seconds become 0.3. They are changed in place,
    // so this must run once per scene.
    loadingBubbleTime *= ENDLESS_LOADING_FACTOR;
    loadingBubbleSwapTime *= ENDLESS_LOADING_FACTOR;
    // Stands for an endless supply. Nothing may be added to it, since one more would overflow the
    // int.
    remainBubbleShoot = std::numeric_limits<int>::max();
    NGameplayController::Instance()->Initialize();
    gameSceneController->CheckForNeverlandBoost();
}

// Both ball counts start at the row's number. Callers that add balls afterwards must set
// allottedBubbles again.
void GameplayController::TakeGoals(const LevelConfigData& config) {
    requiredSquirrel = config.SquirrelBirds;
    remainBubbleShoot = allottedBubbles = config.Balls;
    starTargets = {config.StarOneScore, config.StarTwoScore, config.StarThreeScore};
    if (scoreBoard)
        scoreBoard->Initialize();
}

// Keeps the adjustment within two fractions of the present ball count, which must therefore still
// be the row's. The cast cuts towards zero: a fraction of 0.15 of 27 balls is 4.05, so the limit
// is 4.
void GameplayController::AddStartBalls(int level) {
    const auto share = [this](float fraction) {
        return static_cast<int>(fraction * static_cast<float>(remainBubbleShoot));
    };
    AddMoreBall(Clamp(LevelUpMonitor::Instance()->GetExtraBalls(level), share(AppConfig::MAX_SUB_PERCENT),
                      share(AppConfig::MAX_ADD_PERCENT)));
}

// Shared by the first start and the second attack. It puts the phase flags back to the beginning
// and fills the board, so CreateBoard must have run before it.
void GameplayController::BeginLoading() {
    UpdateHUD();
    gameStarted = gameEnded = allLoadingDone = startGamePhase1Ended = false;
    _bubbleBoard->InitBubbleBoard();
    ResetArrow();
}

void GameplayController::SetUpButterflyLevel() {
    const bool isButterflyLevel = levelType == LevelType::LeadTheButterfly;
    if (butterflyCocoon) {
        // Set in both directions, so the cocoon is also hidden on levels of other types.
        butterflyCocoon->Owner().SetActive(isButterflyLevel);
        if (isButterflyLevel)
            butterflyCocoon->Initialize();
    }
    if (butterflyModeProgressBar && isButterflyLevel)
        butterflyModeProgressBar->Initialize();
}

// Starts a second fight without reloading the scene: state left from the first is cleared, the
// board is replaced, and goals and balls are taken anew. Anything that the first fight changes and
// the second needs fresh must be reset here, because OnCreate and OnStart do not run again.
void GameplayController::RestartBabyWitchSecondAttack() {
    constexpr float SECOND_BOARD_LIFT = 5;
    isGameTouchActive = isBossDeathAnimationStart = true;
    isGameAboutToWin = allBirdRescued = false;
    GameplayAnimReporter::Instance()->birdLanded = futureCurrentSquirrel = currentSquirrel = comboCount = 0;
    // Closes the first fight as won in the reports; the matching LevelStarted below follows only
    // once the new ball count is known.
    LevelPlayMonitor::Instance()->LevelFinished(true, LevelSelectController::UsingLevelUp, currentScore);
    camMoveTime = 0;
    camMoveStartTime = -1;

    // The cannon and the old board are cleared before CreateBoard overwrites the references to
    // that board.
    EmptyCannon();
    bubbleBoardObject->SetActive(false);
    Destroy(bubbleBoardObject);
    CreateBoard();
    const int reportingLevel = GlobalData::GetReportingLevel(true);
    // Unlike FindCurrentRow, this throws when the row is missing, so the second attack's level
    // must be in the table.
    TakeGoals(GlobalData::LevelConfigDataMap.at(GlobalData::GetCurrentLevelMapped(true)));
    AddStartBalls(reportingLevel);
    allottedBubbles = remainBubbleShoot;
    BeginLoading();

    if (LevelSelectController::IsSecondWitchAttack) {
        // The resting position is saved before the lift; the other way round, it would be 5 units
        // too high.
        boardOrigPos = bubbleBoardObject->Position();
        bubbleBoardObject->Translate({0, SECOND_BOARD_LIFT, 0});
        LevelCharacterManager::Instance()->PickDragon();
    }
    // The cannon is filled by the ready-go phase, once the new board has colours to deal.
    LevelPlayMonitor::Instance()->LevelStarted(reportingLevel, remainBubbleShoot);
    gameSceneController->EnableBottomPanel(true);
    // Read before PlaceCameraAt, so it records the height at which the camera stood when the
    // second fight was set up.
    origY = MainCamera->Owner().Position().y;
    PlaceCameraAt(0);
}

void GameplayController::OnGamePause(bool pause) {
    // Closing the settings over a lesson leaves the level to the lesson, which resumes it when it is done.
    gamePaused = pause || (newBallHelper && newBallHelper->HoldsPlay());
    // The bird gets the plain request, not the combined state: when the settings close over a
    // lesson, gamePaused stays true while the bird is told false.
    if (const auto bird = FlyingBird::Instance)
        bird->OnGamePause(pause);
}

void GameplayController::OnDestroy() {
    QelSingletonScene::OnDestroy();
    RefundLife();
    // The bonus level follows without a visit to the map, and must not begin as a second attack.
    LevelSelectController::IsSecondWitchAttack = false;
}

void GameplayController::OnQuit() {
    QelSingletonScene::OnQuit();
    RefundLife();
}

void GameplayController::RefundLife() {
    // The exchange clears the flag as it reads it. Both OnDestroy and OnQuit come here, and a
    // pending life is still given back just once.
    if (std::exchange(pendingLifeAdd, false))
        ItemManager::Instance()->AddLife(1, false, false);
}

// Counts repeats of the same level: the first play stores 0, the third in a row stores 2. The time
// stays that of the first play, and switching to another level starts both afresh.
void GameplayController::UpdateDetails() {
    LastPlayedLevelData record = ReadStuckRecord();
    if (record.level == GlobalData::Level)
        ++record.playedCount;
    else
        record = {.level = GlobalData::Level, .playedCount = 0, .dateTime = Clock::UtcNow()};
    Save(record);
}

// Works from the stored record, not from a member, so it sees only what Save has written.
int GameplayController::IsUserStuckGetExtraBalls() {
    return ReadStuckRecord().ExtraBalls(Clock::UtcNow());
}

void GameplayController::Save(const LastPlayedLevelData& record) {
    QelJsonConvert::SerializePlayerPrefs(LAST_LEVEL_KEY, record);
}

void GameplayController::Reset() {
    // Overwrites the stored record with a default one, which drops both the count and the time of
    // the first play.
    Save(LastPlayedLevelData{});
}

} // namespace zorbel
