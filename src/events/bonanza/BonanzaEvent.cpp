// The coin bonanza as one of the timed events: its row of the event table.
#include "events/EventDescriptor.h"
#include "events/bonanza/CoinBonanzaManager.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {
namespace {

// Dereferences the singleton without a check; the tester's press and the notification tap ask
// HasInstance before coming here.
CoinBonanzaManager& Bonanza() {
    return *CoinBonanzaManager::Instance();
}

void AskOfRecord(CoinBonanzaEventData& bonanza) {
    (void)bonanza.IsLive();
    (void)bonanza.TotalCollectedCoins();
    (void)bonanza.TotalTimePassed();
}

constexpr EventTemplate POPUPS[] = {{QelAssetBundleManager::EVENT_POPUPS_BUNDLE_NAME, "CoinBonanzaPopup"}};

} // namespace

// A const object at namespace scope has internal linkage by default. This extern declaration makes
// it external, and without it the event table could not link to the row.
extern const EventDescriptor BONANZA_EVENT;
constinit const EventDescriptor BONANZA_EVENT{
    .name = "CoinBonanza",
    .mapEvent = EventScheduler::GameEvents::CoinBonanza,
    .rotation = EventRotation::Common,
    .rotationPlace = 1,
    .isLive = [] { return Bonanza().IsEventLive(); },
    .liveTestPlace = 3,
    .createManager = []() -> Component& { return Bonanza(); },
    .batch = {12, 6},
    .storedKey = CoinBonanzaManager::PP_EVENT_DATA_KEY,
    .soundRecord = R"({"StartTime":"2026-03-03T09:00:00Z","EndTime":"2026-03-03T11:00:00Z","LevelCoinsMap":{"12":40}})",
    .rewriteRecord = RewriteRecord<CoinBonanzaEventData, AskOfRecord>,
    .mapButton = "SafeArea/LeftColumn/CoinBonanza",
    .popups = POPUPS,
    .popupRule =
        [] {
            // True is returned only when a run was started. Starting one stores the shown flag, so
            // the next call gives false until FinishEvent clears it.
            if (!Bonanza().CanShowEventUnlockPopUp())
                return false;
            Bonanza().ShowEventStartPopUp();
            return true;
        },
    .ruleHoldsPlayDialog = true,
    .testerLabel = "Coin Bonanza",
    .testerPress =
        [] {
            // The unlock test is not asked, so each press starts a new run, even in place of a
            // live one.
            if (CoinBonanzaManager::HasInstance())
                Bonanza().ShowEventStartPopUp();
        },
    .testerPlace = 8,
    .ratingName = EventRatingUI::EventName::CoinBonanza,
    .canRate = [] { return Bonanza().TotalCoinsCollected > 50; },
    .clickAction = NotificationClickAction::CoinBonaza,
    .onNotificationTap =
        [] {
            if (!CoinBonanzaManager::HasInstance() || !Bonanza().IsEventLive())
                return false;
            // The info pop-up leaves the record alone, while the start pop-up would replace the
            // live run and its coins.
            Bonanza().ShowEventInfoPopUp();
            return true;
        },
    .driverName = "bonanza",
    .prizeReason = ReasonLabel::CoinBonanza,
};

} // namespace zorbel
