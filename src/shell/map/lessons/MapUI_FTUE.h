#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/tween/Ease.h"
#include "shell/map/MapUI.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

class Image;
class PanelButton;
class PlaneTweener;
class QelText;

/// The steps of the tour of the bottom bar.
ENUM(FTUE_Steps, WELCOME, REWARDS, OPEN_RAID, GO_TO_VILLAGE, COLLECT_FREE_REWARD);

/// The glow and the hand on one tab of the bottom bar.
class MapUI_Btn_FTUE : public Component {
public:
    Ref<SceneObject> yellowGlow;
    MaybeRef<SceneObject> handPointer;
    FIELDS(yellowGlow, handPointer)

    void ShowGlow() { yellowGlow->SetActive(true); }
    /// Lets this tab alone take taps, and points at it.
    void HighlightBtn();
    void DehighlightBtn();
};

/// The message of the tour, with its okay button and the pictures that fly to the store.
class MapUI_PopUp_FTUE : public Component {
public:
    static constexpr float HAND_DELAY = 4, FLY_SECONDS = 2, SECOND_FLIGHT_DELAY = 0.1f, FLY_OVERSHOOT = 0.3f;

    Ref<PlaneTweener> tweener;
    Ref<QelText> ftueMsg, btnText;
    Ref<SceneObject> handObj, rewardsObj, freeGiftObj, spinWheelObj;
    Ref<QelButtonInteractable> okayBtn;
    FIELDS(tweener, ftueMsg, btnText, handObj, rewardsObj, freeGiftObj, spinWheelObj, okayBtn)

    void ShowWelcomeMessage();
    void ShowRewardsMessage();
    void ShowOpenRaidMessage();
    void ShowGoToVillageMessage();
    void ShowFreeRewardMessage();
    void OnOkayBtnClick();
    void PlayFlyAnimForGiftSpinWheel();
    void FlyMe(Ref<SceneObject> mover, Vec3 destination, float flyTime, float delay, Vec2 offset, Ease ease,
               Action onComplete);
    void EnableFingerAnimation() { handObj->SetActive(true); }
    void Reset();
    void Hide();
    ACTIONS(OnOkayBtnClick)

private:
    void Open(const std::string& message);

    std::optional<int> handAnimTweenId;
    bool canTakeBtnClick = false;
};

/// The two first-time tours of the map's bottom bar: the tour of the new bar for a player who comes from an older
/// build, and the village tab pointed out once the village opens.
class MapUI_FTUE : public QelSingletonScene<MapUI_FTUE> {
public:
    static constexpr const char* PP_NEW_MAP_UI_FTUE_KEY = "MapUI_PopUp_FTUE.PP_NEW_MAP_UI_FTUE_KEY";
    static constexpr const char* PP_FTUE_RAID = "MapUI_RaidIntro";
    /// Players who come from a build older than this take the tour.
    static constexpr const char* TOUR_BEFORE_VERSION = "7.0";
    static constexpr int TOUR_FROM_LEVEL = 4;
    static constexpr int RAID_AFTER_LEVEL = 54;
    static constexpr float GO_TO_MAP_DELAY = 3;

    /// False while a tour holds the map.
    static inline bool IsFTUEFinished = true;

    Ref<SceneObject> panel;
    Ref<Image> blackBg;
    Ref<MapUI_PopUp_FTUE> ftuePopUp;
    /// In the order of `MapUI::Screen`.
    std::vector<Ref<MapUI_Btn_FTUE>> bottomBtns;
    Ref<SceneObject> shopBtnPosRef;
    MaybeRef<SceneObject> raidTutorialOverlay;
    FIELDS(panel, blackBg, ftuePopUp, bottomBtns, shopBtnPosRef, raidTutorialOverlay)

    FTUE_Steps currentStep = FTUE_Steps::WELCOME;

    /// Starts the tour of the bar when it is due.
    bool CanStartFTUE();
    bool CanShowRaidUnlock();
    void RaidUnlocked();
    /// The village's tutorial has closed.
    void RaidUnlockFinish(Action onComplete);
    static bool IsRaidTutorialActive();
    static void FinishRaidTutorial();
    /// Compares dotted versions of two to four numbers; false for anything else.
    static bool IsLessThan(const std::string& current, const std::string& target);

    void HighLightBtn(MapUI::Screen screen);
    void DehighLightBtn(MapUI::Screen screen);
    void DisableBottomBtns();
    void EnableBottomBtns();
    void DisableFtueBtns();
    void ShowBottomBtnsGlow();
    void ShowMsgPopUp(bool show) { panel->SetActive(show); }
    Vec3 GetShopBtnPos() const;
    void ShowOpenRaidPanel();
    /// The okay button of the message.
    void OnOkay();

private:
    void OnStart() override;
    void StartFTUE();
    void ShowWelcomeMsg();
    void OnBarSelection(int index);
    void OnReachedNewPanel(int index);
    void PointAtMap();
    void SetDim(float alpha, bool catchesTouches);
    void CollectFreeReward();
    void FinishTutorial();
    Ref<PanelButton> Tab(MapUI::Screen screen) const;
    void DisableBottomBtnsAfter(float seconds);

    std::optional<int> tweenId;
    bool touring = false;
    /// Waits for the next selection of a tab, once.
    std::function<void(int)> nextSelection;
};

} // namespace zorbel
