#pragma once

#include "foundation/loop/QelUpdater.h"

namespace zorbel {

class PlaneTweener;
class ProgressBar_Controller;
class QelText;

/// The piggy bank's pop-up: how full it is, what it costs, and for the free one, breaking it.
class GoldPiggyBankUI : public QelUpdater {
public:
    Ref<PlaneTweener> tweenMe;
    Ref<QelText> messageTxt, timerText;
    Ref<SceneObject> fullPiggyBank, emptyPiggyBank;
    Ref<ProgressBar_Controller> progressBarController;
    Ref<QelText> progressBarTxt, priceTxt;
    Ref<SceneObject> btnLocked, btnUnlocked, closeButton;
    Ref<QelText> halfcoinText, fullCoinText;
    Ref<SceneObject> notNow, timerObject, tutorialOverlay;
    FIELDS(tweenMe, messageTxt, timerText, fullPiggyBank, emptyPiggyBank, progressBarController, progressBarTxt,
           priceTxt, btnLocked, btnUnlocked, closeButton, halfcoinText, fullCoinText, notNow, timerObject,
           tutorialOverlay)

    void ClosePopUp();
    void BreakPiggy();
    ACTIONS(ClosePopUp, BreakPiggy)

private:
    void OnEnable() override;
    void OnDisable() override;
    void QelUpdate() override;
    void Fill();

    bool piggyRewardsInProgress = false;
};

/// The piggy bank for less, offered now and then to players who have never paid.
class PiggyBankDeal : public Component {
public:
    Ref<QelText> oldPriceTxt, newPriceTxt;
    /// Says whether the bank is full or only half full, as the deal comes for either.
    Ref<QelText> infoTxt;
    FIELDS(oldPriceTxt, newPriceTxt, infoTxt)

    void Show();
    void ClosePopUp();
    void BreakPiggy();
    ACTIONS(ClosePopUp, BreakPiggy)

private:
    void OnEnable() override;
    void OnDestroy() override;
};

} // namespace zorbel
