/*
 * Shows the paid coins and the time left of the run, and closes itself when that time is gone.
 * Show fills the coin text and the bar once, while QelUpdate keeps the timer current. Both ways
 * out meet in Shut, which closes once and decides whether the level dialog follows.
 */
#include "events/bonanza/CoinBonanzaPopUp.h"

#include "events/bonanza/CoinBonanzaManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "shell/map/LevelSelectController.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(CoinBonanzaPopUp);

namespace {

/// The pop-up gives up on its run with this little left.
constexpr double LAST_SECONDS = 1;

} // namespace

void CoinBonanzaPopUp::Show() {
    tweener->Show();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(EventRatingUI::EventName::CoinBonanza);
    const auto bonanza = CoinBonanzaManager::Instance();
    progressText->Set(fmt::format("{}/{}", bonanza->TotalCoinsCollected, bonanza->TargetCoins));
    // Raising a target of zero to 1 keeps the division defined; 50 of 200 coins fill 0.25 of the
    // bar.
    progressBarController->SetCurValue(static_cast<float>(bonanza->TotalCoinsCollected) /
                                       static_cast<float>(std::max(bonanza->TargetCoins, 1)));
    QelUpdate();
}

void CoinBonanzaPopUp::QelUpdate() {
    const auto left = CoinBonanzaManager::Instance()->GetTimeRemaining();
    timerText->Set(QelExtensions::ToQelString(left));
    // The manager answers zero while no run is live, so a run that ended early closes the pop-up
    // too, by the play button's path.
    if (left.TotalSeconds() <= LAST_SECONDS)
        Close();
}

void CoinBonanzaPopUp::Close() {
    Shut(true);
}

void CoinBonanzaPopUp::ClosePopUp() {
    Shut(false);
}

void CoinBonanzaPopUp::Shut(bool offerLevel) {
    // QelUpdate can call Close again while the closing tween runs; only the first call counts,
    // with its offerLevel.
    if (std::exchange(closing, true))
        return;
    tweener->Close([self = Ref<CoinBonanzaPopUp>(this), offerLevel] {
        if (!self)
            return;
        Destroy(&self->Owner());
        if (offerLevel)
            LevelSelectController::ShowPlayDialog(UnlockManager::MaxLevelUnlocked());
    });
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

} // namespace zorbel
