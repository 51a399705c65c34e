#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/progress/MapLevels.h"

#include <limits>
#include <optional>

namespace zorbel {

class BranchPairSetup;
class Camera;
class MapWorldManager;
class MR_MapIconCanvas;
class PreLevelPopUp;
class SelectLevel;
class TouchScroller;
class WhatsNextButton;

/// The controller of the world map: it fits the map to the screen, moves the camera, asks for the worlds around the
/// view, walks the player icon to a new level and opens the queued pre-level pop-up once all has settled. Its static
/// members are the mailbox through which state travels between the map and the levels; none of it is saved.
class LevelSelectController : public QelSingletonScene<LevelSelectController> {
public:
    static constexpr int MAXLEVEL = 50'000;
    /// World units a second.
    static constexpr float LEVEL_INDICATOR_SPEED = 1.7f;
    /// The camera's room above the middle of the player's world, at 4:3 and at 16:9.
    static constexpr float GATE_GAP_MAX = 7.5f, GATE_GAP_MIN = 4;
    /// The camera stands this far above a level that it is brought to.
    static constexpr float CAM_Y_OFFSET = 1;
    /// And this far above the player's level where it lies on an outer bend of the road, so that the level shows below
    /// the columns of event buttons at the screen's sides, which reach from the top down past the middle; at 4:3 and at
    /// 16:9.
    static constexpr float CAM_Y_OFFSET_BESIDE_COLUMNS_MAX = 2.05f, CAM_Y_OFFSET_BESIDE_COLUMNS_MIN = 1.9f;
    /// How far from the road's middle, in the world's own units, a level lies under a column.
    static constexpr float LEVEL_X_UNDER_COLUMNS = 1;
    static constexpr float MIN_MOVE_VISIBILITY_CHECK = 0.5f;
    static constexpr float MAX_CAM_MOVE_PER_FRAME = 0.9f;

    // The mailbox

    /// The level that the pre-level pop-up is for, with its stars and best score.
    static inline int& QueuedLevel = MapLevels::queued;
    static inline int QueuedStar = 0, QueuedHighScore = 0;
    /// Where the player icon stands when the map opens.
    static inline int LastVisit = -1;
    /// The level that the last win unlocked, until the icon has walked there; else -1.
    static inline int& NewUnlockedLevel = MapLevels::newUnlocked;
    static inline float MaxCam = 500, MinCam = 0;
    static inline bool FinishedSetup = false;
    /// A world near the view is still missing, so the transition keeps the map covered.
    static inline bool HasAnyExtraWorldToLoad = true;
    static inline bool NeedShowPlayDialog = false;
    /// The very last level was won.
    static inline bool NeedShowLevelsComplete = false;
    /// The icon's walk must start, and no walk is under way.
    static inline bool NeedUpdateMoveSquirrelIcon = false, FinishedMoveSquirrelIcon = true;
    /// The level-up offer was taken for the level about to be played.
    static inline bool UsingLevelUp = false;
    /// A boss level is in its second attack.
    static inline bool IsSecondWitchAttack = false;
    static inline bool NewLevelRewardRecieved = true;
    static inline bool FinishedShowingTrophies = false;
    static inline bool BubbleChestRewardAvailable = false, BubbleChestRewardInProgress = false;

    /// Queues the pre-level pop-up, which opens when the map has settled.
    static void ShowPlayDialog(int level);

    Ref<BranchPairSetup> branchPairSetup;
    Ref<MapWorldManager> worldManager;
    /// Carries all the worlds, and is scaled to the screen.
    Ref<SceneObject> MapCanvas;
    MaybeRef<WhatsNextButton> whatsNextButton;
    /// The player icon, which `MapIndicatorHandler` builds.
    MaybeRef<SceneObject> squirrelIcon;
    MaybeRef<MR_MapIconCanvas> raceMapIconCanvas;
    MaybeRef<PreLevelPopUp> preLevelPopup;
    Ref<Camera> mapScrollCamera;
    /// The map opens on the highest level rather than on the one visited last.
    bool MAP_INDICATOR_AT_MAX = true;
    FIELDS(branchPairSetup, worldManager, MapCanvas, whatsNextButton, squirrelIcon, raceMapIconCanvas, preLevelPopup,
           mapScrollCamera, MAP_INDICATOR_AT_MAX)

    /// The scroller ignores touch.
    bool DisableTouch = false;

    // Touch and the player icon

    void EnableMapScrolling(bool enable);
    /// Also takes the HUD away, or brings it back.
    void DisableMapTouch(bool disable);
    void UpdateMapIconReferences(Ref<SceneObject> icon) { squirrelIcon = icon; }
    /// Puts the icon on the highest level as soon as that has a button.
    void SetIconAtLevel();

    // The camera

    Ref<Camera> GetMapCamera() const { return mapScrollCamera; }
    void MoveCam(float y, bool checkLoading);
    /// Tells the scroller where someone else has put the camera.
    void UpdateCamPosition(float y);
    void SetMaxCamByLevel(Ref<SelectLevel> button);
    void MoveCameraToIndicator();
    void MoveCameraToMinion(int levelgap);
    /// For the thief's jump as it begins, before the camera follows him: tells the drawing where the camera will glide
    /// to, so that what it shows on the way is made ready in the frames before (`Graphics::GlidesTo`).
    void ForetellCameraToMinion();
    void MoveCameraToRaceRivals(int targetLvl, int levelgap, Action onScrollFinish);
    /// The camera is on its way to a level by itself; another such scroll is refused meanwhile.
    bool IsAutoScrolling() const { return isAutoScrolling; }

    // The worlds

    float GetWorldPosition(int worldId) const;
    bool IsWorldIdVisible(int worldId) const;
    bool IsWorldPositionVisible(float y, float addDelta) const;
    /// Starts loading the missing worlds around the scroll position, and answers whether one is near the camera.
    bool NeedAnyWorldIdToLoad();
    void CheckWorldVisibility();

    // The love tale's map

    void SetMaxCamForLoveTale(Ref<SceneObject> endPoint);
    void SetMinCamForLoveTale(Ref<SceneObject> startPoint);
    /// Opens the play pop-up of the tale's current level after a delay.
    void OpenMaxLevelAuto(float delay);
    void CancelTween();

private:
    static constexpr float NO_SCROLL_YET = std::numeric_limits<float>::lowest();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    void PlaceOnNewLevel();
    void PlaceOnMarkerLevel();
    void PutIconOn(Ref<SelectLevel> button);
    bool CanOpenPlayDialog() const;
    Routine UnlockingAnimations();
    Routine MovingIcon();
    Routine WorldOf(int level);
    Routine UpdatePlayerIcon();

    void SetScaling();
    void SetMaxCam();
    void OnWorldAdded();
    float CameraY() const;
    /// Where the camera stands to show the player's level.
    float CameraYForPlayerLevel(const SceneObject& level) const;
    void ScrollToLevel(int level, int steps, Action onScrollDone);
    Routine AutoScroll(float targetY, int steps, Action onScrollDone);
    /// Where the camera comes to rest scrolled to a level whose button stands at `targetY`, in scroll units.
    static float ScrollGoal(float targetY);
    /// The level that the camera scrolls to as it follows the thief; none when it stays.
    static std::optional<int> MinionCameraLevel();

    void RunLoveTale();
    Routine ShowLoveTaleLevel();

    Ref<Camera> MainCamera;
    Ref<TouchScroller> myScroller;
    /// The camera has been placed for this visit.
    bool finishedPositioning = false;
    bool setCamPosOnlyOnce = false;
    bool isAutoScrolling = false;
    bool gettingLevelAsync = false;
    bool isUnlockingAnimations = false;
    bool loveTaleMapLoaded = false;
    /// The camera's height at the last visibility pass; none until it has first been moved.
    std::optional<float> lastCheckPosY;
    float visibilityDelta = 0;
    /// The scroll position that was accepted last.
    float prevY = NO_SCROLL_YET;
    std::optional<int> playPopupTweenID;
};

} // namespace zorbel
