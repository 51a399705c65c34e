/*
 * Serves both the free booster and the happy hour with one pop-up. Show picks the text and the
 * rating for the live event, and QelUpdate then keeps the countdown and closes the pop-up at its
 * end. The rating pop-up is opened and closed along with it.
 */
#include "events/short/SE_InfoPopup.h"

#include "events/short/FreeBoosterEventManager.h"
#include "events/short/HappyHourManager.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "shell/map/popups/ShowAdPopup.h"

namespace zorbel {

COMPONENT(SE_InfoPopup);

namespace {

/// The time at which the pop-up gives up on its event.
constexpr double LAST_SECONDS = 1;

} // namespace

void SE_InfoPopup::Show() {
    auto rating = EventRatingUI::EventName::FreeBooster;
    if (descText && HappyHourManager::Instance()->IsEventLive()) {
        descText->Set(TextStrings::GetFmt(TextId::ID_HAPPY_HOUR_INFO, "<color=#FFE300>2x</color>"));
        rating = EventRatingUI::EventName::PiggyRush;
    }
    tweener->Show();
    // Fills the timer at once instead of leaving it to the next update.
    QelUpdate();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->ShowRateEventPopup(rating);
}

void SE_InfoPopup::QelUpdate() {
    const auto freeBooster = FreeBoosterEventManager::Instance();
    const auto happyHour = HappyHourManager::Instance();
    TimeSpan left;
    if (freeBooster->IsEventLive())
        left = freeBooster->GetTimeRemaining();
    else if (happyHour->IsEventLive())
        left = happyHour->GetTimeRemaining();
    else
        return;
    timerText->Set(QelExtensions::ToQelString(left));
    // The limit lies above zero because an event that is no longer live leaves through the return
    // above and does not reach this test.
    if (left.TotalSeconds() <= LAST_SECONDS)
        ClosePopUp();
}

void SE_InfoPopup::ClosePopUp() {
    // QelUpdate can ask again while the closing tween runs; the flag lets the close happen once.
    if (closing)
        return;
    closing = true;
    tweener->CloseDestroy();
    if (ShowAdPopup::HasInstance())
        ShowAdPopup::Instance()->CloseRateEventPopup();
}

} // namespace zorbel
