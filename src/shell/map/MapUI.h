#pragma once

#include "foundation/QelSingleton.h"

#include <optional>

namespace zorbel {

class Canvas;
class NeverlandButton;
class RaidMapUI;
class ScrollButtonGroup;
class ScrollController;
class TourneyButton;
class TweenMe;

/// The map scene is a strip of five pages: the store, the village, the level map, the endless mode and the tourney. The
/// bottom bar picks one; this opens and closes each page's content as the choice changes, and shows or hides the HUD.
class MapUI : public QelSingletonScene<MapUI> {
public:
    /// The value is also the place of the tab in the bar and of the page in the strip.
    MEMBER_ENUM(Screen, STORE, RAID, MAP, NEVERLAND, TOURNEY);

    static constexpr int CANVAS_ORDER_RAISED = 8, CANVAS_ORDER_LOWERED = 6;

    /// Raised after every selection of a page.
    static inline Event<Screen> OnScreenChange;
    /// The page that opens first, when a notification asks for one.
    static inline std::optional<int> OverrideScreenId;

    Ref<ScrollButtonGroup> scrollButtonGroup;
    Ref<ScrollController> scrollController;
    Ref<TweenMe> TopHUD, bottomHUD;
    /// The profile, piggy-bank and settings buttons of the top left.
    Ref<SceneObject> profile_piggy_settings_Obj;
    Ref<SceneObject> coinAddBtn;
    Ref<Canvas> mapUICanvas;
    Ref<RaidMapUI> raidMapUI;
    /// Carries the player's marker when the icon is off the screen.
    MaybeRef<SceneObject> playerIconSpot;
    Ref<NeverlandButton> neverlandBtn;
    Ref<TourneyButton> tourneyBtn;
    FIELDS(scrollButtonGroup, scrollController, TopHUD, bottomHUD, profile_piggy_settings_Obj, coinAddBtn, mapUICanvas,
           raidMapUI, playerIconSpot, neverlandBtn, tourneyBtn)

    /// The page shown, or the one the strip is on its way to.
    Screen CurrentScreen = Screen::MAP;

    bool IsMapUIActive() const { return CurrentScreen == Screen::MAP; }
    bool IsRaidUIActive() const { return CurrentScreen == Screen::RAID; }
    bool IsNeverlandUIActive() const { return CurrentScreen == Screen::NEVERLAND; }
    bool IsTourneyUIActive() const { return CurrentScreen == Screen::TOURNEY; }
    /// Whether the level map is the page in view; also where there is no strip of pages.
    static bool IsMapPanelShown() { return !HasInstance() || Instance()->IsMapUIActive(); }

    /// Selects a page as its tab would, without asking whether taps are allowed.
    void ShowPanel(Screen screen);
    void OpenCoinPurchasePanel();
    void ShowTopBarHUD(bool show);
    void ShowBottomBarHUD(bool show);
    void ToggleScrolling(bool enable);
    void OpenCrossPromoPanel() {}
    /// Puts the HUD above the pages, or back under the map's own marker.
    void HandleLayerOfCanvas(bool raise);
    ACTIONS(OpenCoinPurchasePanel)

private:
    void OnStart() override;
    void OnButtonClicked(int index);
    void ClosePanel(Screen screen);
    void OpenPanel(Screen screen);
    void SetStoreCornerShown(bool shown);
    void OnAboutToReachNewPanel(int index);
    void OnReachedNewPanel(int current, int index);
    void OnDraggingPanel(int index, float fraction);

    Screen selectedScreen = Screen::STORE;
    /// The present selection came from a notification, and forces the page's content open.
    bool notifyScreen = false;
    bool canvasLayerIncreased = false;
    bool topBarActive = true, bottomBarActive = true;
};

} // namespace zorbel
