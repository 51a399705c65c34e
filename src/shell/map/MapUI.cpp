/*
 * Runs the map scene's pages from two streams of events. A selection from the button group goes
 * through OnButtonClicked, which closes the old page's content, opens the new one's and raises
 * OnScreenChange. The scroll controller's events report the strip's movement instead, and set
 * CurrentScreen, the canvas order and whether the level map takes touches. selectedScreen and
 * CurrentScreen are therefore separate: the first changes with the selection, the second when the
 * strip nears a page.
 */
#include "shell/map/MapUI.h"

#include "accounts/promo/CrossPromoUI.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "platform/ui/Canvas.h"
#include "play/endless/NeverlandButton.h"
#include "shell/map/scroll/ScrollButtonGroup.h"
#include "shell/map/scroll/ScrollController.h"
#include "shell/map/scroll/TouchScroller.h"
#include "shell/map/worlds/MapWorld.h"
#include "shell/map/worlds/MapWorldManager.h"
#include "store/screens/StoreUIController.h"
#include "village/home/RaidMapUI.h"
#include "village/tourney/NewTourneyPopup.h"
#include "village/tourney/TourneyButton.h"
#include "village/tourney/TourneyPopUpManager.h"

namespace zorbel {

COMPONENT(MapUI);

namespace {

/// A drag that has come this share of the way to the next page counts as heading there.
constexpr float DRAG_TURN_SHARE = 0.1f;

void ForEachWorld(void (MapWorld::*step)()) {
    // Without a world manager there is nothing to walk over, and empty entries are skipped.
    if (!MapWorldManager::HasInstance())
        return;
    for (const auto& [id, world] : MapWorldManager::Instance()->worlds)
        if (world)
            ((*world).*step)();
}

} // namespace

void MapUI::OnStart() {
    scrollController->onDragBegin.Add(this, [this] { HandleLayerOfCanvas(true); });
    scrollController->aboutToReachNewPanel.Add(this, &MapUI::OnAboutToReachNewPanel);
    scrollController->onRechedNewPanel.Add(this, &MapUI::OnReachedNewPanel);
    scrollController->onDragingPanel.Add(this, &MapUI::OnDraggingPanel);
    scrollButtonGroup->onButtonClicked.Add(this, &MapUI::OnButtonClicked);
    auto first = Screen::MAP;
    if (OverrideScreenId) {
        notifyScreen = true;
        // So that the first page that shows the top bar slides it in.
        topBarActive = false;
        first = static_cast<Screen>(*OverrideScreenId);
    }
    scrollButtonGroup->ShowPanel(first);
}

void MapUI::ShowPanel(Screen screen) {
    scrollButtonGroup->ShowPanel(screen);
}

void MapUI::OpenCoinPurchasePanel() {
    // The flag is set before the page is selected, because opening the store calls its Show.
    StoreUIController::Instance()->OpenCoinPanel = true;
    ShowPanel(Screen::STORE);
}

void MapUI::ShowTopBarHUD(bool show) {
    // Asking for the state the bar already has ends here, so its tween does not start over.
    if (std::exchange(topBarActive, show) == show)
        return;
    if (show)
        TopHUD->Show();
    else
        TopHUD->Close();
}

void MapUI::ShowBottomBarHUD(bool show) {
    if (std::exchange(bottomBarActive, show) == show)
        return;
    if (show)
        bottomHUD->Show();
    else
        bottomHUD->Close();
}

void MapUI::ToggleScrolling(bool enable) {
    scrollController->EnableScroll(enable);
}

void MapUI::HandleLayerOfCanvas(bool raise) {
    if (raise == canvasLayerIncreased)
        return;
    canvasLayerIncreased = raise;
    mapUICanvas->sortingOrder = raise ? CANVAS_ORDER_RAISED : CANVAS_ORDER_LOWERED;
}

// Selection

void MapUI::OnButtonClicked(int index) {
    // Closing comes first because pages share the corner buttons: from STORE to NEVERLAND,
    // ClosePanel shows both objects and OpenPanel then hides the profile one again. selectedScreen
    // starts as STORE, so the first selection begins by hiding the store.
    ClosePanel(selectedScreen);
    selectedScreen = static_cast<Screen>(index);
    OpenPanel(selectedScreen);
    OnScreenChange.Raise(selectedScreen);
}

void MapUI::SetStoreCornerShown(bool shown) {
    profile_piggy_settings_Obj->SetActive(shown);
    coinAddBtn->SetActive(shown);
}

void MapUI::ClosePanel(Screen screen) {
    switch (screen) {
    case Screen::STORE:
        SetStoreCornerShown(true);
        StoreUIController::Instance()->Hide();
        break;
    case Screen::RAID: raidMapUI->Hide(); break;
    case Screen::MAP:
        ForEachWorld(&MapWorld::HideLevels);
        // The canvas stays raised until OnReachedNewPanel reports the map again.
        HandleLayerOfCanvas(true);
        break;
    case Screen::NEVERLAND:
        SetStoreCornerShown(true);
        neverlandBtn->HideNeverlandUI();
        break;
    case Screen::TOURNEY:
        if (TourneyPopUpManager::HasInstance())
            if (const auto popup = TourneyPopUpManager::Instance()->tourneyPopUp)
                popup->HideUI();
        if (CrossPromoUI::HasInstance())
            CrossPromoUI::Instance()->Close();
        break;
    }
}

void MapUI::OpenPanel(Screen screen) {
    switch (screen) {
    case Screen::STORE:
        ShowTopBarHUD(true);
        SetStoreCornerShown(false);
        StoreUIController::Instance()->Show();
        break;
    case Screen::RAID:
        ShowTopBarHUD(false);
        raidMapUI->Show();
        break;
    case Screen::MAP:
        ShowTopBarHUD(true);
        ForEachWorld(&MapWorld::ShowLevels);
        break;
    case Screen::NEVERLAND:
        ShowTopBarHUD(true);
        profile_piggy_settings_Obj->SetActive(false);
        // notifyScreen is true only from a start with OverrideScreenId until the strip first
        // reports a page reached, so later selections pass false.
        neverlandBtn->FireClick(notifyScreen);
        break;
    case Screen::TOURNEY:
        ShowTopBarHUD(false);
        tourneyBtn->FireClick(notifyScreen);
        break;
    }
}

// The page strip

void MapUI::OnAboutToReachNewPanel(int index) {
    CurrentScreen = static_cast<Screen>(index);
    if (playerIconSpot)
        playerIconSpot->SetActive(CurrentScreen == Screen::MAP);
}

void MapUI::OnReachedNewPanel(int /*current*/, int index) {
    notifyScreen = false;
    // Touch scrolling belongs to the level map, so it goes off on arrival and comes back only if
    // the page is the map.
    TouchScroller::Enabled = false;
    const bool onMap = static_cast<Screen>(index) == Screen::MAP;
    HandleLayerOfCanvas(!onMap);
    if (onMap)
        TouchScroller::Enabled = true;
}

void MapUI::OnDraggingPanel(int index, float fraction) {
    // A share of 0.15 already switches CurrentScreen, and with it the player's marker, before the
    // page has arrived; a share below 0.1 does not.
    if (fraction > DRAG_TURN_SHARE && index != scrollController->CurrentIndex())
        OnAboutToReachNewPanel(index);
}

} // namespace zorbel
