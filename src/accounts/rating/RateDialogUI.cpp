/*
 * Runs the rating dialog from offer to payment. Enabling it draws a coin offer; the tap on "rate
 * now" records a time, and the pause and resume of the game then decide from that time whether the
 * coins are paid. Payment goes through the dialog host, since this dialog closes right after. The
 * button further down works apart from this and talks to the rating prompt directly.
 */
#include "accounts/rating/RateDialogUI.h"

#include "accounts/Communicator.h"
#include "accounts/rating/RateDialog.h"
#include "foundation/QelLog.h"
#include "foundation/ui/widgets/QelToast.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/services/RatingPrompt.h"
#include "platform/tween/Tween.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/SpriteLoader.h"
#include "shell/dialogs/QelDialog.h"

namespace zorbel {

COMPONENT(RateDialogUI);
COMPONENT(RateMeButton);
COMPONENT(PlusOneButton);

void RateDialogUI::OnEnable() {
    message = Communicator::RateMeDialog();
    if (descriptionTxt)
        descriptionTxt->Set(message);
    // A fresh offer each time the dialog is enabled. The value also acts as a flag: at 0 nothing
    // is left to pay, and pauses are ignored.
    offeredCoins = QelRandom::pickRandom(AppConfig::GoldGiftRate);
    rewardedCoinsText->Set(std::to_string(offeredCoins));
    tweenObj->Show();
}

void RateDialogUI::OnDisable() {
    Tween::CancelAll(tweenObj);
}

void RateDialogUI::SendRateEvent(const std::string& label, int value) {
    if (QelGoogleAnalytics::HasInstance())
        QelGoogleAnalytics::Instance()->SendEventHit("RateUI", EnumName(PopupType), label, value, message);
}

void RateDialogUI::RateNow() {
    SendRateEvent("RateNow", 1);
    RatingPrompt::Get().RateNow();
    exitTime = Clock::UtcNow();
}

void RateDialogUI::LaterClicked() {
    SendRateEvent("LaterClicked", 0);
    RatingPrompt::Get().RemindLater();
    Hide();
}

void RateDialogUI::ShowNewRateDialog() {
    RateDialog::ShowNewRateDialog();
    Hide();
}

void RateDialogUI::Hide() {
    const Ref<SceneObject> root = &Owner();
    // The callback holds the root object rather than this component, and checks it, as it may be
    // gone by the time the animation ends.
    tweenObj->Close([root] {
        if (root)
            Destroy(root);
    });
}

double RateDialogUI::SecondsSinceTap() const {
    // Before the first tap the time is the minimum date, so the result is huge and a pause cannot
    // pass for a visit to the store.
    return (Clock::UtcNow() - exitTime).TotalSeconds();
}

void RateDialogUI::OnPause(bool paused) {
    if (offeredCoins == 0)
        return;
    if (paused) {
        addCoinsOnAppResume = SecondsSinceTap() < LEAVE_WITHIN_SECONDS;
        if (addCoinsOnAppResume)
            QelLog::Dbg("game is paused by rate click button");
    } else if (addCoinsOnAppResume) {
        Returned();
    }
}

void RateDialogUI::Returned() {
    const double elapsed = SecondsSinceTap();
    QelLog::Dbg("game resume time  = {}", elapsed);
    // Time counts from the tap, not from leaving: leaving after 3 seconds and returning at 9
    // brings the reminder, returning at 15 pays. Exactly 10 is still too soon.
    if (elapsed > RATE_ME_DELAY) {
        AwardCoins();
        RatingPrompt::Get().SetRatedThisVersion(true);
        Hide();
    } else {
        QelLog::Warn("Faking for coins");
        QelToast::Instance()->Show(TextStrings::Get(TextId::ID_FAKE_REVIEW_TEXT), FAKE_REVIEW_TOAST_SECONDS);
        RatingPrompt::Get().SetRatedThisVersion(false);
    }
    QelLog::Dbg("removing  addCoinsOnAppResume");
    addCoinsOnAppResume = false;
}

void RateDialogUI::AwardCoins() {
    QelLog::Info("Awarding: {}", offeredCoins);
    QelDialog::Instance()->Show({.text = TextStrings::GetFmt(TextId::ID_ADDED_GOLD, offeredCoins),
                                 .title = TextStrings::Get(TextId::ID_THANK_YOU),
                                 .buttonsText = {TextStrings::Get(TextId::ID_OK)},
                                 .icon = SpriteLoader::Instance()->others.coinStackThankyou,
                                 .showEffect = TweenMe::ShowEffect::Scale0to1});
    AddingCoins(offeredCoins);
    // Paid once: a second return must not pay again.
    offeredCoins = 0;
}

void RateDialogUI::AddingCoins(int coins) {
    if (const auto host = RateDialog::Instance())
        host->GrantLater(coins);
}

void RateMeButton::OnCreate() {
    QelButtonInteractable::OnCreate();
    // The replacement is hidden first and comes back only if the button removes itself.
    if (backupObjOnDestroy)
        backupObjOnDestroy->SetActive(false);
    if (destroyIfRated && !RatingPrompt::Get().ShouldPrompt()) {
        Owner().SetActive(false);
        if (backupObjOnDestroy)
            backupObjOnDestroy->SetActive(true);
        Destroy(&Owner());
    }
}

void RateMeButton::OnClick() {
    QelButtonInteractable::OnClick();
    // The review sheet is tried only when the flag is set; if it reports that it did not open, the
    // rating page opens instead.
    if (!showNativePopup || !RatingPrompt::Get().OpenInAppReview())
        RatingPrompt::Get().OpenRatingPage();
}

} // namespace zorbel
