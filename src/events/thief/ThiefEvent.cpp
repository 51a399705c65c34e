// Catch the thief as one of the timed events: its row of the event table.
#include "events/EventDescriptor.h"
#include "events/thief/CatchTheThiefController.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {
namespace {

CatchTheThiefController& Thief() {
    return *CatchTheThiefController::Instance();
}

// Puts the model's questions to a stored record, discards the answers and then ends the chase in
// it. The questions come first, while the chase is still as it was stored.
void AskOfRecord(CatchTheThiefEventModel& thief) {
    (void)thief.IsLive();
    (void)thief.IsHalfEventFinish();
    (void)thief.TotalTimePassed();
    thief.FinishEvent();
}

constexpr EventTemplate POPUPS[] = {{QelAssetBundleManager::EVENT_POPUPS_BUNDLE_NAME, "CatchTheThiefPopup"}};

} // namespace

// A const at namespace scope has internal linkage by default; this extern declaration lets other
// source files name the descriptor.
extern const EventDescriptor THIEF_EVENT;
// constinit demands that the row be initialised at compile time, so it is ready before any dynamic
// initialisation runs. The lambdas capture nothing and look the controller up when they are
// called. Rating opens at five completed levels, as 4 is not above 4.
constinit const EventDescriptor THIEF_EVENT{
    .name = "CatchTheThief",
    .mapEvent = EventScheduler::GameEvents::CatchTheThief,
    .rotation = EventRotation::Common,
    .rotationPlace = 0,
    .isLive = [] { return Thief().IsEventLive(); },
    .liveTestPlace = 2,
    .createManager = []() -> Component& { return Thief(); },
    .batch = {12, 1},
    .storedKey = CatchTheThiefController::PP_DATA_KEY,
    .soundRecord = R"({"StartTime":"2026-03-03T08:00:00Z","EndTime":"2026-03-04T08:00:00Z","IsIntroShown":true,)"
                   R"("StartingLevel":88,"TargetLevel":96})",
    .rewriteRecord = RewriteRecord<CatchTheThiefEventModel, AskOfRecord>,
    .mapButton = "SafeArea/LeftColumn/Thief",
    .popups = POPUPS,
    .popupRule = [] { return Thief().CanShowAnyPopUp(); },
    .ruleHoldsPlayDialog = true,
    .ratingName = EventRatingUI::EventName::CatchTheThief,
    .canRate = [] { return Thief().GetTotalLevelsCompleted() > 4; },
    .clickAction = NotificationClickAction::Thief,
    .onNotificationTap =
        [] {
            // Without a controller or a live chase the tap is answered with false and no popup is
            // asked for.
            if (!CatchTheThiefController::HasInstance() || !Thief().IsEventLive())
                return false;
            Thief().ShowEventInfoPopUp();
            return true;
        },
    .driverName = "thief",
    .prizeReason = ReasonLabel::CatchTheThiefReward,
};

} // namespace zorbel
