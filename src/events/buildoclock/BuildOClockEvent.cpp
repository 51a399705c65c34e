// Build-o-clock as one of the timed events: its row of the event table.
#include "events/EventDescriptor.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {
namespace {

BuildOClockManager& Build() {
    return *BuildOClockManager::Instance();
}

// Runs the record's own methods and drops their answers; what stays in the record is the new end
// time.
void AskOfRecord(BuildOClockEvent& event) {
    (void)event.IsLive();
    (void)event.TotalTimePassed();
    (void)event.ToString();
    // Goes last because it moves EndTime to now; called earlier, it would make IsLive and ToString
    // see that end instead of the stored one.
    event.FinishEvent();
}

constexpr EventTemplate POPUPS[] = {{QelAssetBundleManager::BUILD_O_CLOCK_BUNDLE_NAME, "BuildOClockUI"}};

} // namespace

// A const object at namespace scope is local to its file by default; this extern declaration gives
// the row external linkage.
extern const EventDescriptor BUILD_O_CLOCK_EVENT;
// constinit demands a constant initialiser, so the row is ready before start-up code runs, and the
// manager is reached only when a callback is called. The order in onNotificationTap matters:
// HasInstance precedes Build, and ShowingAnyPopup comes last because it can open a window or start
// a run.
constinit const EventDescriptor BUILD_O_CLOCK_EVENT{
    .name = "BuildORama",
    .mapEvent = EventScheduler::GameEvents::BuildORama,
    .rotation = EventRotation::Rare,
    .rotationPlace = 1,
    .isLive = [] { return Build().IsEventLive(); },
    .liveTestPlace = 0,
    .createManager = []() -> Component& { return Build(); },
    .batch = {12, 3},
    .storedKey = BuildOClockManager::PP_DATA_KEY,
    .soundRecord = R"({"StartTime":"2026-03-03T09:00:00Z","EndTime":"2026-03-03T12:00:00Z","IsIntroShown":true,)"
                   R"("TotalGoldPinsCollected":3,"TargetGoldPins":10})",
    .rewriteRecord = RewriteRecord<BuildOClockEvent, AskOfRecord>,
    .mapButton = "SafeArea/LeftColumn/BuildOClock",
    .popups = POPUPS,
    .popupRule = [] { return Build().ShowingAnyPopup(); },
    .testerLabel = "Forced Build'O'Rama ",
    .testerPress = [] { EventScheduler::SetForcedEvent(EventScheduler::GameEvents::BuildORama); },
    .testerPlace = 2,
    .ratingName = EventRatingUI::EventName::BuildORama,
    .canRate = [] { return Build().GetProgressValue() > 0.3f; },
    .clickAction = NotificationClickAction::BuildORama,
    .onNotificationTap =
        [] { return BuildOClockManager::HasInstance() && Build().IsEventLive() && Build().ShowingAnyPopup(); },
    .driverName = "build",
    .prizeReason = ReasonLabel::BuildOClock,
};

} // namespace zorbel
