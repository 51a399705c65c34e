/*
 * Runs the map's opening as a set of flags that OnFrame checks in order: start a pending icon
 * walk, wait until the icon stands at its start, place the camera, then open the queued pre-level
 * pop-up. The walk itself is a routine that spans many frames and reports through
 * FinishedMoveSquirrelIcon, which holds both the end of the camera's placing and the pop-up back.
 * Buttons of levels exist only once their world is loaded, so each placing first asks the world
 * manager for the level. A love tale in progress replaces all these steps.
 */
#include "shell/map/LevelSelectController.h"

#include "foundation/QelLog.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/render/Camera.h"
#include "presentation/audio/BgMusicManager.h"
#include "presentation/effects/flights/MovingQueue.h"
#include "shell/QelLoading.h"
#include "shell/map/MapUI.h"
#include "shell/map/buttons/WhatsNextButton.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/prelevel/PreLevelPopUp.h"
#include "shell/map/scroll/HideMapUIOnScroll.h"
#include "shell/map/scroll/TouchScroller.h"
#include "shell/map/worlds/BranchPairSetup.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "village/race/MR_MapIconCanvas.h"
#include "village/tourney/NewTourneyManager.h"

namespace zorbel {

COMPONENT(LevelSelectController);

namespace {

constexpr float WALK_PAUSE_BEFORE = 0.2f, WALK_PAUSE_AFTER = 0.3f;
constexpr float SHORTEST_WALK = 0.4f, LONGEST_WALK = 4;

// Without an ad pop-up nothing holds the icon back.
bool MayIconMove() {
    return !ShowAdPopup::HasInstance() || ShowAdPopup::Instance()->CanMoveLevelIndicator();
}

} // namespace

// The level is clamped before the stars and score are read, so all three always belong to the same
// level: 0 becomes 1, and 60000 becomes 50000. Nothing opens here; OnFrame picks up the flag.
void LevelSelectController::ShowPlayDialog(int level) {
    NeedShowPlayDialog = true;
    QueuedLevel = Clamp(level, 1, MAXLEVEL);
    QueuedStar = LevelPlayerPrefs::GetStar(QueuedLevel);
    QueuedHighScore = LevelPlayerPrefs::GetScore(QueuedLevel);
}

void LevelSelectController::OnCreate() {
    QelSingletonScene::OnCreate();
    // A second instance stops here, before it can subscribe or touch the shared state.
    if (!IsMe())
        return;
    MainCamera = mapScrollCamera;
    myScroller = GetComponent<TouchScroller>();
    // With only the first level unlocked and no walk pending, the icon has just one place to
    // stand.
    if (UnlockManager::MaxLevelUnlocked() == 1 && NewUnlockedLevel == -1)
        LastVisit = 1;
    HasAnyExtraWorldToLoad = true;
    if (BgMusicManager::HasInstance())
        BgMusicManager::Instance()->PlayMapClip();
    LoveTaleHandler::onPlayPopupRequired.Add(this, &LevelSelectController::OpenMaxLevelAuto);
    worldManager->WorldAdded.Add(this, &LevelSelectController::OnWorldAdded);
}

void LevelSelectController::OnEnable() {
    myScroller->SetEnabled(true);
    if (preLevelPopup)
        preLevelPopup->Clean();
    SetScaling();
    // Both flags belong to one visit, so the camera is placed afresh each time the map is enabled.
    finishedPositioning = false;
    setCamPosOnlyOnce = false;
    // A walk that was cut off by leaving the map is taken again.
    if (!FinishedMoveSquirrelIcon)
        NeedUpdateMoveSquirrelIcon = true;
    FinishedSetup = true;
    SetMaxCam();
    if (QelLoading::HasInstance())
        QelLoading::Instance()->Hide(false);
    const auto tourney = NewTourneyManager::Instance();
    // False only while the tourney is enabled but not yet unlocked, and then CanOpenPlayDialog
    // keeps the pop-up waiting.
    FinishedShowingTrophies = !tourney->IsTourneyEnable() || tourney->GetIsTourneyUnlocked();
}

void LevelSelectController::OnDisable() {
    // This may cut a walk short and leave FinishedMoveSquirrelIcon false, which is how OnEnable
    // knows to start the walk again.
    StopAllRoutines();
    if (preLevelPopup)
        preLevelPopup->Clean();
    // A pop-up still queued is dropped and does not open on the next visit.
    NeedShowPlayDialog = false;
    LoveTaleHandler::onPlayPopupRequired.RemoveAll(this);
}

void LevelSelectController::EnableMapScrolling(bool enable) {
    TouchScroller::Enabled = enable;
}

void LevelSelectController::DisableMapTouch(bool disable) {
    DisableTouch = disable;
    const auto hud = GetComponent<HideMapUIOnScroll>();
    if (disable)
        hud->HideTopBottomUI();
    else
        hud->ShowTopBottomUI();
}

void LevelSelectController::OnFrame() {
    if (LoveTaleHandler::Instance()->loveTaleInProgress) {
        RunLoveTale();
        return;
    }
    if (!FinishedSetup)
        return;
    // The routine lowers this flag itself, so one request starts one walk.
    if (NeedUpdateMoveSquirrelIcon)
        StartRoutine(UnlockingAnimations());
    // Until the icon has been put at its start, its position is no use for placing the camera.
    if (isUnlockingAnimations)
        return;
    if (!finishedPositioning) {
        if (NewUnlockedLevel != -1)
            PlaceOnNewLevel();
        else
            PlaceOnMarkerLevel();
    }
    if (CanOpenPlayDialog()) {
        NeedShowPlayDialog = false;
        preLevelPopup->Show();
    }
}

// The request is kept until all conditions hold in the same frame, so a pop-up queued during a
// walk or with scrolling off opens later instead of being lost.
bool LevelSelectController::CanOpenPlayDialog() const {
    return NeedShowPlayDialog && preLevelPopup && FinishedMoveSquirrelIcon && FinishedShowingTrophies &&
           TouchScroller::Enabled && MapUI_FTUE::IsFTUEFinished && MapUI::IsMapPanelShown();
}

// Runs each frame until the walk is over. For the first level of a world the camera follows the
// icon frame by frame; for other levels it is moved once, to the goal.
void LevelSelectController::PlaceOnNewLevel() {
    if (NewUnlockedLevel % UnlockManager::WORLD_SIZE == 1) {
        // The way into a new world is long, so the camera goes along.
        MoveCam(squirrelIcon->Position().y + CAM_Y_OFFSET, true);
    } else if (!setCamPosOnlyOnce) {
        setCamPosOnlyOnce = true;
        worldManager->GetLevelAsync(Clamp(NewUnlockedLevel, 1, MAXLEVEL), [this](Ref<SelectLevel> button) {
            MoveCam(CameraYForPlayerLevel(button->Owner()), true);
        });
    }
    // NewUnlockedLevel must survive until the walk ends, because MovingIcon reads its goal from
    // it. Then a new level of 35 leaves LastVisit at 35 and NewUnlockedLevel at -1, so the next
    // placing uses the marker.
    finishedPositioning = FinishedMoveSquirrelIcon;
    if (finishedPositioning)
        LastVisit = std::exchange(NewUnlockedLevel, -1);
}

// OnFrame calls this again while the level is loading, so gettingLevelAsync lets only one request
// out at a time. It is raised before the request, so that a callback that runs at once can still
// lower it.
void LevelSelectController::PlaceOnMarkerLevel() {
    if (gettingLevelAsync)
        return;
    gettingLevelAsync = true;
    // The last visit counts only from level 2 up and when the indicator is not set to the maximum.
    // A LastVisit of -1 or 1 leads to the highest unlocked level.
    const bool onLastVisit = !MAP_INDICATOR_AT_MAX && LastVisit >= 2 && LastVisit <= MAXLEVEL;
    worldManager->GetLevelAsync(onLastVisit ? LastVisit : UnlockManager::MaxLevelUnlocked(),
                                [this](Ref<SelectLevel> button) {
                                    QelLog::Warn("-- Got the level : {}", UnlockManager::MaxLevelUnlocked());
                                    PutIconOn(button);
                                    // The exchange lets the camera move and the friends' icons
                                    // appear once per visit.
                                    if (!std::exchange(setCamPosOnlyOnce, true)) {
                                        MoveCam(CameraYForPlayerLevel(button->Owner()), true);
                                        if (raceMapIconCanvas)
                                            raceMapIconCanvas->ShowFriendsIcon();
                                    }
                                    if (whatsNextButton)
                                        whatsNextButton->SetWhatsNextPosition();
                                    finishedPositioning = true;
                                    gettingLevelAsync = false;
                                });
}

void LevelSelectController::PutIconOn(Ref<SelectLevel> button) {
    squirrelIcon->SetPosition(button->Owner().Position());
}

// Finishes only when the level's world is loaded, so that callers can use GetLevelButton right
// afterwards.
Routine LevelSelectController::WorldOf(int level) {
    worldManager->GetLevelAsync(level);
    co_await Until([this, level] { return worldManager->IsLevelLoaded(level); });
}

// Has two stages. First the icon is put on the level visited last while OnFrame waits; then
// OnFrame goes on while the icon waits for leave to move and walks.
Routine LevelSelectController::UnlockingAnimations() {
    isUnlockingAnimations = true;
    NeedUpdateMoveSquirrelIcon = false;
    FinishedMoveSquirrelIcon = false;
    QelLog::Info("squirrelIcon{}", squirrelIcon->name);

    // Clamping is written back to LastVisit too, so the initial -1 becomes 1.
    const int start = LastVisit = Clamp(LastVisit, 1, MAXLEVEL);
    co_await WorldOf(start);
    PutIconOn(worldManager->GetLevelButton(start));
    if (whatsNextButton)
        whatsNextButton->SetWhatsNextPosition();
    // From here the camera may be placed and can follow the icon, but FinishedMoveSquirrelIcon is
    // still false and keeps the pop-up closed.
    isUnlockingAnimations = false;

    co_await Until(MayIconMove);
    co_await Seconds(WALK_PAUSE_BEFORE);
    co_await Until(TouchScroller::IsEnabled);
    co_await MovingIcon();
    // Scrolling may have been switched off during the walk, so the end is not reported until it is
    // on again.
    co_await Until(TouchScroller::IsEnabled);
    FinishedMoveSquirrelIcon = true;
    if (raceMapIconCanvas)
        raceMapIconCanvas->StartLevelChangeAnimation();
}

Routine LevelSelectController::MovingIcon() {
    const int level = NewUnlockedLevel;
    QelLog::Warn("MovingIcon on map to: {}", level);
    // With no new level the value is -1 and the icon stays where it was put; the caller still
    // marks the walk as finished.
    if (level < 1 || level > MAXLEVEL)
        co_return;
    co_await WorldOf(level);
    const Vec3 goal = worldManager->GetLevelButton(level)->Owner().Position();
    // Only x and y count, so a difference in depth does not lengthen the walk.
    const float distance = Distance(Vec2(goal), Vec2(squirrelIcon->Position()));
    // A distance of 3.4 takes 2 seconds at 1.7 units a second; 0.17 would take 0.1 and is raised
    // to 0.4, and 17 would take 10 and is cut to 4. The pop-up's factor is applied after the
    // clamp, so it can lead outside these limits.
    const float seconds = Clamp(distance / LEVEL_INDICATOR_SPEED, SHORTEST_WALK, LONGEST_WALK) *
                          (preLevelPopup ? preLevelPopup->DelayMulti() : 1.f);
    squirrelIcon->GetComponent<MovingQueue>()->moveTo(goal, seconds);
    // The move runs on its own, so the routine waits for its length and a short rest: 2.3 seconds
    // for a walk of 2.
    co_await Seconds(seconds + WALK_PAUSE_AFTER);
}

void LevelSelectController::SetIconAtLevel() {
    StartRoutine(UpdatePlayerIcon());
}

// Looks for the button at the end of each frame until it exists. It asks for no loading itself, so
// the icon moves only once the level's world has been brought in elsewhere.
Routine LevelSelectController::UpdatePlayerIcon() {
    Ref<SelectLevel> button;
    while (!button) {
        co_await EndOfFrame();
        button = worldManager->GetLevelButton(UnlockManager::MaxLevelUnlocked());
    }
    PutIconOn(button);
}

} // namespace zorbel
