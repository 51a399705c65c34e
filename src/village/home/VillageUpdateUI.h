#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "village/home/Village.h"

#include <array>

namespace zorbel {

class Image;
class PlaneTweener;
class QelText;
class Skeleton;

/// A landmark on a card: its picture, stage, guard and name.
class LandmarkObjUI : public Component {
public:
    MaybeRef<Image> img;
    MaybeRef<QelText> stageTxt, guardNameTxt, landmarkNameTxt;
    MaybeRef<Skeleton> guardSkeleton;
    FIELDS(img, stageTxt, guardSkeleton, guardNameTxt, landmarkNameTxt)

    /// With `showFuture`, the next stage.
    void Set(const Landmark& landmark, bool showFuture, bool playGuardSound);
    static int ShownStage(int stage, bool showFuture);
};

/// One landmark's tab on the build pop-up, showing the guard posted there.
class VillageUITab : public Component {
public:
    int index = 0;
    MaybeRef<Skeleton> graphic;
    MaybeRef<SceneObject> content;
    FIELDS(index, graphic, content)

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The build pop-up of one landmark: its next stage or its repair, and its guard, with tabs for the four landmarks.
class VillageUpdateUI : public Component {
public:
    static inline Event<> guardUpdated;

    Ref<PlaneTweener> tween;
    std::array<Ref<SceneObject>, 4> tabsActive, tabsDeActive;
    Ref<LandmarkObjUI> s1LandmarkUI, section2Curr, section2Next, section2Fixed, repairCurr;
    Ref<SceneObject> hedgehogToggle, upgradeRootObj, upgradeUIObj, fixedUIObj;
    Ref<QelText> priceTxt, lockedPriceTxt, availableGuardCountTxt;
    Ref<SceneObject> buyButtonObj, lockedBuyButtonObj;
    std::array<Ref<SceneObject>, 4> activeStagesObj;
    Ref<SceneObject> repairRootObj, buyGuardObj, setGuardObj, selectedGuardObj1, selectedGuardObj2;
    Ref<Skeleton> bombGuard, rainbowGuard, purchaseGuard;
    FIELDS(tween, tabsActive, tabsDeActive, s1LandmarkUI, section2Curr, section2Next, section2Fixed, repairCurr,
           hedgehogToggle, upgradeRootObj, upgradeUIObj, fixedUIObj, priceTxt, lockedPriceTxt, availableGuardCountTxt,
           buyButtonObj, lockedBuyButtonObj, activeStagesObj, repairRootObj, buyGuardObj, setGuardObj,
           selectedGuardObj1, selectedGuardObj2, bombGuard, rainbowGuard, purchaseGuard)

    void Show(int index, bool autoClose);
    void SelectLandmark(int index);
    void OnClickOnLandmarkUI(int index);
    void PurchaseUpgrade();
    void PurchaseRepair();
    void SetGuard(int guard);
    void OnClickActivateGuard();
    void OnClickGuardBuy();
    void ClosePopUp();
    void Close();
    ACTIONS(OnClickOnLandmarkUI, PurchaseUpgrade, PurchaseRepair, SetGuard, OnClickActivateGuard, OnClickGuardBuy,
            ClosePopUp)

    int landmarkIndex = 0;
    int reqGems = 0;

private:
    Landmark Selected() const;
    void Refresh();
    void RefreshSection1(bool playGuardSound);
    void RefreshSection2();
    void RefreshGuardSection();
    /// What follows a guard set or activated: the panel shows it, the lesson moves on and the village is told.
    void ShowGuardChanged();

    bool autoClose = false;
    bool isCloseing = false;
    /// Kept for the designers' tools; nothing reads it.
    bool isChangingGuard = false;
};

/// The repair pop-up of one broken landmark.
class VillageRepairUI : public Component {
public:
    Ref<PlaneTweener> tween;
    Ref<SceneObject> repairButton, lockedRepaidButton;
    Ref<QelText> repairCostTxt, repairCostTxtLocked;
    Ref<LandmarkObjUI> landmarkObj;
    FIELDS(tween, repairButton, lockedRepaidButton, repairCostTxt, repairCostTxtLocked, landmarkObj)

    void Show(int index);
    void PurchaseRepair();
    void ClosePopUp();
    ACTIONS(PurchaseRepair, ClosePopUp)

private:
    int repairCost = 0;
    int landmarkIndex = 0;
    bool closing = false;
};

/// Whether the map's lessons let a village pop-up close now.
bool VillagePopUpMayClose();

} // namespace zorbel
