/*
 * Samples the camera's height at a fixed step and slides the HUD groups out or in by its speed, by
 * a long press and by the page shown. Unless suspended, an update takes one speed sample, then
 * lets the long press decide, then the speed, then the page. IsHUDActive and leftRightActive
 * remember the last state asked for, so slides start only on a change. HideTopBottomUI suspends
 * all this until ShowTopBottomUI.
 */
#include "shell/map/scroll/HideMapUIOnScroll.h"

#include "foundation/ui/tweens/TweenMe.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/MapUI.h"
#include "shell/map/scroll/TouchScroller.h"
#include "story/lovetale/LoveTaleHandler.h"

#include <cmath>

namespace zorbel {

COMPONENT(HideMapUIOnScroll);

namespace {

constexpr int FAR_BEHIND_LEVELS = 5;

using Groups = std::initializer_list<Ref<TweenMe>>;

void Deactivate(Groups groups) {
    for (const auto& group : groups)
        if (group)
            group->Owner().SetActive(false);
}

void Slide(Groups groups, bool in, const Action& onDone = {}) {
    for (const auto& group : groups) {
        if (group && in)
            group->Show(onDone);
        else if (group)
            group->Close(onDone);
    }
}

} // namespace

void HideMapUIOnScroll::OnCreate() {
    SetUpdateConfig(FRAME_TIME, true);
    MainCamera = Camera::Main();
    if (MapUI::OverrideScreenId) {
        Deactivate({TopHUD, CentreLeftHUD, CentreRightHUD, CentreTopHud});
        leftRightActive = false;
    }
}

bool HideMapUIOnScroll::ShowMaxLevelIcon() {
    // The gap must exceed five levels: on a visit to level 10, a highest level of 16 gives true
    // and 15 gives false.
    const int visited = LevelSelectController::LastVisit;
    return visited >= 2 && UnlockManager::MaxLevelUnlocked() - visited > FAR_BEHIND_LEVELS;
}

void HideMapUIOnScroll::QelUpdate() {
    if (disabledForThiefAnim || LoveTaleHandler::Instance()->loveTaleInProgress)
        return;
    const float speed = SampleSpeed();
    if (IsPressedLong()) {
        SetHudShown(false);
        return;
    }
    if (MapUI::OverrideScreenId)
        return;
    // The newest sample alone brings the HUD back, while hiding needs the average of the queue:
    // after three samples of 0, one of 60 averages 15 and hides nothing. Between the two
    // thresholds the HUD stays as it is.
    if (speed < LOWER_THRESHOLD)
        SetHudShown(true);
    else if (QelExtensions::Average(speedQueue) > UPPER_THRESHOLD)
        SetHudShown(false);

    if (const bool onMap = MapUI::IsMapPanelShown(); onMap != leftRightActive) {
        leftRightActive = onMap;
        SetSidesShown(onMap);
    }
}

float HideMapUIOnScroll::SampleSpeed() {
    const float y = MainCamera->Owner().Position().y;
    speedQueue.push_back(std::abs(y - std::exchange(prevY, y)) / GetDeltaTime());
    if (speedQueue.size() > MAX_QUEUE_SIZE)
        speedQueue.pop_front();
    return speedQueue.back();
}

bool HideMapUIOnScroll::IsPressedLong() {
    if (Input::TouchCount() == 0) {
        TimeComparer = 0;
        return false;
    }
    // The time counted so far is kept, not cleared, while TouchScroller is disabled, as it is
    // during a page drag.
    if (!TouchScroller::Enabled)
        return false;
    TimeComparer += GetDeltaTime();
    return TimeComparer > LONG_PRESS_TIME;
}

void HideMapUIOnScroll::SetHudShown(bool shown) {
    if (std::exchange(IsHUDActive, shown) == shown)
        return;
    Slide({BottomHUD, TopHUD}, shown);
    SetSidesShown(shown);
}

void HideMapUIOnScroll::SetSidesShown(bool shown) {
    Slide({CentreLeftHUD, CentreRightHUD}, shown);
    // Slide skips an empty group, so the callback can rely on CentreTopHud being set.
    Slide({CentreTopHud}, shown, [this, shown] {
        if (const auto group = CentreTopHud->GetComponent<CanvasGroup>())
            group->blocksTouches = shown;
    });
}

void HideMapUIOnScroll::HideTopBottomUI() {
    disabledForThiefAnim = true;
    if (std::exchange(IsHUDActive, false))
        Deactivate({TopHUD, BottomHUD, CentreLeftHUD, CentreRightHUD, CentreTopHud, maxLevelButton});
}

void HideMapUIOnScroll::ShowTopBottomUI() {
    disabledForThiefAnim = false;
    SetHudShown(true);
}

} // namespace zorbel
