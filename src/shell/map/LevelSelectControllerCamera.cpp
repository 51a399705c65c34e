/*
 * Keeps the level map's camera in step with the touch scroller, requests the worlds around it and
 * runs the automatic scrolls. Movement passes through the scroller's position, held in world units
 * times UNITS: AutoScroll, like a drag, changes it, and OnAfterFrame limits it, waits for missing
 * worlds and hands it to MoveCam. prevY holds the last scroll value applied, so an equal value
 * means there is nothing to do. SetScaling has to come before the upper limit is worked out,
 * because that depends on the canvas scale. isAutoScrolling keeps a second automatic scroll from
 * starting over a running one.
 */
#include "shell/map/LevelSelectController.h"

#include "events/thief/CatchTheThiefController.h"
#include "foundation/ui/layout/QelUILib.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "shell/map/scroll/TouchScroller.h"
#include "shell/map/worlds/MapWorld.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "shell/map/worlds/SelectLevel.h"
#include "story/lovetale/LoveTaleHandler.h"

#include <cmath>

namespace zorbel {

namespace {

constexpr float WORLD_HEIGHT = MapWorldManager::WORLD_Y_SIZE;
constexpr float UNITS = TouchScroller::UNITS;

/// The camera's further room, up to the wall three worlds ahead, at 4:3 and at 16:9.
constexpr float WALL_GAP_MAX = 47, WALL_GAP_MIN = 35;
/// From here on the map ends before there would be a wall.
constexpr int FIRST_LEVEL_WITHOUT_WALL = 49'940;
constexpr float PHONE_MAP_SCALE = QelUILib::IPAD_RES / QelUILib::IPHONE_RES;

/// An automatic scroll takes five frames for each of its step values in the distance.
constexpr int FRAMES_PER_STEP = 5;
constexpr int STEPS_TO_INDICATOR = 400;
/// The thief is shown with this many levels of the way to him.
constexpr int LEVELS_BEFORE_THIEF = 3;

/// The further the thief or a rival is, the faster the way there.
int StepsForGap(int levelGap) {
    constexpr struct {
        int above, steps;
    } SPEEDS[] = {{40, 100}, {30, 80}, {20, 60}, {10, 40}};
    // The first row whose bound is exceeded wins, so the rows must stay in falling order: a gap of
    // 41 gives 100, 40 gives 80, and 10 or less falls through to 8.
    for (const auto [above, steps] : SPEEDS)
        if (levelGap > above)
            return steps;
    return 8;
}
constexpr int FASTEST_STEPS_TO_RIVAL = 40;

float ClampScroll(float scroll) {
    return Clamp(scroll, LevelSelectController::MinCam * UNITS, LevelSelectController::MaxCam * UNITS);
}

} // namespace

float LevelSelectController::CameraY() const {
    return MainCamera->Owner().Position().y;
}

float LevelSelectController::CameraYForPlayerLevel(const SceneObject& level) const {
    // Dividing by the canvas scale puts x back into the map's own units, so the comparison does
    // not depend on the screen.
    const float x = level.Position().x / MapCanvas->LocalScale().x;
    if (std::abs(x) <= LEVEL_X_UNDER_COLUMNS)
        return level.Position().y + CAM_Y_OFFSET;
    return level.Position().y +
           QelUILib::LerpResolution(CAM_Y_OFFSET_BESIDE_COLUMNS_MAX, CAM_Y_OFFSET_BESIDE_COLUMNS_MIN);
}

void LevelSelectController::SetScaling() {
    const float scale = QelUILib::IPAD_RES / QelUILib::ScreenRatio();
    MapCanvas->SetLocalScale({scale, scale, 1});
    // At this height the lower edge of the view lies MAP_OFFSET below the bottom of a first world
    // centred on zero. With a scale of 1, a world 40 high, a view half-height of 10 and no offset,
    // that would be 10 - 20 = -10.
    MinCam = MainCamera->orthographicSize - scale * WORLD_HEIGHT / 2 - QelUILib::MAP_OFFSET;
    visibilityDelta = scale * WORLD_HEIGHT + MainCamera->orthographicSize + MAX_CAM_MOVE_PER_FRAME;
}

void LevelSelectController::SetMaxCam() {
    worldManager->GetLevelAsync(UnlockManager::GetCamLockLevel(),
                                [this](Ref<SelectLevel> button) { SetMaxCamByLevel(button); });
}

void LevelSelectController::SetMaxCamByLevel(Ref<SelectLevel> button) {
    if (!button)
        return;
    const float phoneness = QelUILib::GetMyLerpResolution();
    float room = LerpUnclamped(GATE_GAP_MAX, GATE_GAP_MIN, phoneness);
    if (UnlockManager::MaxLevelUnlocked() < FIRST_LEVEL_WITHOUT_WALL)
        room += LerpUnclamped(WALL_GAP_MAX, WALL_GAP_MIN, phoneness);
    // Beyond 16:9 the worlds go on shrinking, and the camera would sail past the wall.
    room *= std::min(1.f, MapCanvas->LocalScale().y / PHONE_MAP_SCALE);
    MaxCam = button->GetComponentInParent<MapWorld>()->Owner().Position().y + room;
}

void LevelSelectController::MoveCam(float y, bool checkLoading) {
    // The scroll position keeps the unclamped y, and it is written first because
    // NeedAnyWorldIdToLoad reads it.
    myScroller->scrollPosition.y = y * UNITS;
    Vec3 position = MainCamera->Owner().Position();
    position.y = Clamp(y, MinCam, MaxCam);
    MainCamera->Owner().SetPosition(position);
    if (checkLoading)
        HasAnyExtraWorldToLoad = NeedAnyWorldIdToLoad();
    if (!lastCheckPosY || std::abs(position.y - *lastCheckPosY) > MIN_MOVE_VISIBILITY_CHECK) {
        lastCheckPosY = position.y;
        CheckWorldVisibility();
    }
}

void LevelSelectController::UpdateCamPosition(float y) {
    // With both values equal OnAfterFrame sees no change, so this adopts a position without moving
    // the camera.
    prevY = myScroller->scrollPosition.y = y * UNITS;
}

void LevelSelectController::OnAfterFrame() {
    Vec2& scroll = myScroller->scrollPosition;
    if (!finishedPositioning || scroll.y == prevY)
        return;
    float wanted = ClampScroll(scroll.y);
    // One frame moves the camera by at most MAX_CAM_MOVE_PER_FRAME, unless NO_SCROLL_YET lifts
    // that limit for a jump.
    if (prevY != NO_SCROLL_YET)
        wanted = Clamp(wanted, prevY - MAX_CAM_MOVE_PER_FRAME * UNITS, prevY + MAX_CAM_MOVE_PER_FRAME * UNITS);
    scroll = {0, wanted};

    const bool waitsForWorld = NeedAnyWorldIdToLoad();
    TouchScroller::EnableFlip = !waitsForWorld;
    if (waitsForWorld) {
        // While a world in sight is missing, the scroller goes back to where the camera stands, so
        // the refused movement does not pile up.
        scroll.y = ClampScroll(CameraY() * UNITS);
        TouchScroller::IsMoving = false;
    } else {
        MoveCam(wanted / UNITS, false);
        prevY = scroll.y;
    }
}

// ---- Worlds

float LevelSelectController::GetWorldPosition(int worldId) const {
    // Ids count from 1: world 1 sits at the manager's own height, world 3 two scaled world heights
    // above it.
    return static_cast<float>(worldId - 1) * WORLD_HEIGHT * MapCanvas->LocalScale().y +
           worldManager->Owner().Position().y;
}

bool LevelSelectController::IsWorldIdVisible(int worldId) const {
    return IsWorldPositionVisible(GetWorldPosition(worldId), 0);
}

bool LevelSelectController::IsWorldPositionVisible(float y, float addDelta) const {
    return std::abs(y - CameraY()) < visibilityDelta + addDelta;
}

bool LevelSelectController::NeedAnyWorldIdToLoad() {
    if (LoveTaleHandler::Instance()->loveTaleInProgress)
        return false;
    const float worldsBelow = myScroller->scrollPosition.y / UNITS / WORLD_HEIGHT / MapCanvas->LocalScale().y;
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): a little overscroll below the first world counts as the first.
    const int below = static_cast<int>(worldsBelow + 0.5f);
    // At 2.3 world heights below is 2, so worlds 2 to 5 are looked at, or 2 to 4 with the
    // indicator at its maximum. At -0.7 it is 0, because the cast cuts towards zero.
    const int count = MAP_INDICATOR_AT_MAX ? 3 : 4;
    bool isOneNear = false;
    for (int world = below; world < below + count; ++world) {
        const int level = std::max(world * UnlockManager::WORLD_SIZE, 1);
        if (worldManager->IsLevelLoaded(level))
            continue;
        // Each missing world in the range is requested, but only one within sight makes the caller
        // hold the camera.
        isOneNear |= IsWorldIdVisible(world);
        worldManager->GetLevelAsync(level);
    }
    return isOneNear;
}

void LevelSelectController::CheckWorldVisibility() {
    for (const auto& [id, world] : worldManager->worlds)
        world->SetVisibility(IsWorldPositionVisible(world->Owner().Position().y, 0));
}

void LevelSelectController::OnWorldAdded() {
    // A camera that rests would never notice that the world it was waiting for has come.
    if (!lastCheckPosY)
        return;
    CheckWorldVisibility();
    if (HasAnyExtraWorldToLoad)
        HasAnyExtraWorldToLoad = NeedAnyWorldIdToLoad();
}

// ---- Scrolling by itself

void LevelSelectController::MoveCameraToIndicator() {
    if (isAutoScrolling || DisableTouch)
        return;
    // AutoScroll clears this flag but does not set it, so its callers must. The target below has
    // CAM_Y_OFFSET taken off because AutoScroll adds it again.
    isAutoScrolling = true;
    // Back to where the map opened on the player.
    StartRoutine(AutoScroll(CameraYForPlayerLevel(*squirrelIcon) - CAM_Y_OFFSET, STEPS_TO_INDICATOR, {}));
}

std::optional<int> LevelSelectController::MinionCameraLevel() {
    const int target = CatchTheThiefController::Instance()->GetTargetLevel();
    if (target < UnlockManager::MaxLevelUnlocked())
        return std::nullopt;
    // Target 50 gives level 47, and target 2 is held at 1.
    return std::max(target - LEVELS_BEFORE_THIEF, 1);
}

void LevelSelectController::MoveCameraToMinion(int levelgap) {
    if (const auto level = MinionCameraLevel())
        ScrollToLevel(*level, StepsForGap(levelgap), {});
}

void LevelSelectController::ForetellCameraToMinion() {
    const auto level = MinionCameraLevel();
    if (!level || isAutoScrolling)
        return;
    worldManager->GetLevelAsync(*level, [this](Ref<SelectLevel> button) {
        if (button && !isAutoScrolling)
            Graphics::GlidesTo(*MainCamera,
                               {MainCamera->Owner().Position().x, ScrollGoal(button->Owner().Position().y) / UNITS});
    });
}

float LevelSelectController::ScrollGoal(float targetY) {
    return ClampScroll((targetY + CAM_Y_OFFSET) * UNITS);
}

void LevelSelectController::MoveCameraToRaceRivals(int targetLvl, int levelgap, Action onScrollFinish) {
    ScrollToLevel(targetLvl, std::min(StepsForGap(levelgap), FASTEST_STEPS_TO_RIVAL), std::move(onScrollFinish));
}

void LevelSelectController::ScrollToLevel(int level, int steps, Action onScrollDone) {
    // The flag is taken before the level has loaded, so a second request in the meantime is
    // refused and its onScrollDone never runs.
    if (std::exchange(isAutoScrolling, true))
        return;
    worldManager->GetLevelAsync(level, [this, steps, onScrollDone](Ref<SelectLevel> button) {
        StartRoutine(AutoScroll(button->Owner().Position().y, steps, onScrollDone));
    });
}

Routine LevelSelectController::AutoScroll(float targetY, int steps, Action onScrollDone) {
    TouchScroller::Enabled = false;
    const float goal = (targetY + CAM_Y_OFFSET) * UNITS;
    const float distance = goal - myScroller->scrollPosition.y;
    // A larger step value means fewer frames: a distance of 1000 takes 50 frames at 100 and 625 at
    // 8. A distance shorter than one step, such as 350 at 400, is cut to 0 frames and becomes a
    // jump.
    const int frames = std::abs(static_cast<int>(distance / static_cast<float>(steps)) * FRAMES_PER_STEP);
    // Where it stops is known now, so what it shows on the way is made ready from its first frame.
    const Vec3 camera = MainCamera->Owner().Position();
    Graphics::GlidesTo(*MainCamera, {camera.x, ScrollGoal(targetY) / UNITS});
    for (int frame = 0; frame < frames; ++frame) {
        myScroller->scrollPosition.y += distance / static_cast<float>(frames);
        co_await NextFrame();
    }
    // Over a long way the limit on the camera's speed, and worlds still loading, hold the steps back.
    const float reachable = ClampScroll(goal);
    // The comparison uses the clamped goal, since prevY cannot reach one outside the limits. The
    // goal is written again each frame because OnAfterFrame replaces it with the limited value.
    while (frames > 0 && finishedPositioning && std::abs(reachable - prevY) > MAX_CAM_MOVE_PER_FRAME * UNITS) {
        myScroller->scrollPosition.y = goal;
        co_await NextFrame();
    }
    myScroller->scrollPosition.y = goal;
    // A jump must not be slowed by the per-frame limit, which OnAfterFrame skips for this value.
    if (frames == 0)
        prevY = NO_SCROLL_YET;
    if (onScrollDone)
        onScrollDone();
    isAutoScrolling = false;
    TouchScroller::Enabled = true;
}

} // namespace zorbel
