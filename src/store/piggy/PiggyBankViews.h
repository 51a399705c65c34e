#pragma once

#include "foundation/loop/QelUpdater.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/core/Enum.h"

#include <optional>

namespace zorbel {

class PlaneTweener;
class ProgressBar_Controller;
class QelText;
class TweenMe;

/// The old piggy event's button. It hides itself when it wakes and whenever an event starts, so that the coin piggy
/// bank's button is the only piggy on the map; a tap opens the old pop-up, full or with its rules.
class PiggyBankButton : public QelButtonInteractable {
public:
    static constexpr const char* POPUP_TEMPLATE = "PiggyBankPopup_Old";

    bool CanShowPiggyBtn() const { return false; }
    void OnClick() override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Hide();
};

/// The coins of the old piggy, counted from what it shows to what the piggy holds.
class PiggyCoinCounter : public Component {
public:
    /// The count has reached the piggy's coins, half a second after the counting ended.
    Event<> OnCounterAnimFinish;

    /// Counts to the piggy's coins when they changed; says it is done at once when they did not.
    void Count();
    /// The seconds that a count from one amount to another takes.
    static float CountSeconds(int from, int to);

private:
    void OnCreate() override;
    void Show(int coins);

    int shown = 0;
};

/// The old piggy event's pop-up, in one of its faces: its rules while it fills, the full piggy with its price, the
/// unlocking and the last deal of an ended event, and the description that its info button opens.
class PiggyBankUI : public QelUpdater {
public:
    MEMBER_ENUM(Face, Info, Full, Unlock, OldDeal, Description);

    Ref<PlaneTweener> tweener;
    MaybeRef<SceneObject> infoPanel, fullPanel, descriptionPanel, closeButton, infoButton;
    MaybeRef<QelText> infoTxt, collectedTxt, timeLeftTxt, fullInfoTxt, priceTxt, headingTxt, messageTxt;
    MaybeRef<ProgressBar_Controller> slider;
    MaybeRef<PiggyCoinCounter> counter;
    FIELDS(tweener, infoPanel, fullPanel, descriptionPanel, closeButton, infoButton, infoTxt, collectedTxt, timeLeftTxt,
           fullInfoTxt, priceTxt, headingTxt, messageTxt, slider, counter)

    void ShowInfoPopUp();
    void ShowFullPopUp();
    void ShowUnlockPopUp();
    void ShowOldDealPopUp();
    void ShowDescriptionPopUp();
    /// Opens the description over this pop-up, while more than a second of the event is left.
    void OpenDescription();
    void BreakPiggy();
    void ResetPiggy();
    void ClosePopUp();
    std::optional<Face> Showing() const { return face; }
    ACTIONS(OpenDescription, BreakPiggy, ResetPiggy, ClosePopUp)

private:
    void OnEnable() override;
    void OnDisable() override;
    void QelUpdate() override;
    void ShowFace(Face shown);
    void FillInfo();
    void FillFull();

    std::optional<Face> face;
    bool resetting = false;
};

/// A strip that tells of the coins the old piggy took since it last told, with the time left of the event.
class PiggyNewCoinsAnim : public QelUpdater {
public:
    /// The strip slides in with its own sound, so it is no panel of its own.
    Ref<TweenMe> tweener;
    MaybeRef<QelText> newCoinsTxt, timeLeftTxt, coinsTxt;
    MaybeRef<SceneObject> timerBackground;
    FIELDS(tweener, newCoinsTxt, timeLeftTxt, coinsTxt, timerBackground)

    void Show();

private:
    void QelUpdate() override;
};

} // namespace zorbel
