// The three short events, power-up rush, happy hour and free booster: their rows of the event table.
#include "events/EventDescriptor.h"
#include "events/short/FreeBoosterEventManager.h"
#include "events/short/HappyHourManager.h"
#include "events/short/PowerUpRushManager.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {
namespace {

using ShortEvents = ShortEventSchedular::ShortEvents;

// The answers are dropped: the calls only put the record's questions to it, as the function handed
// to RewriteRecord for the rush.
void AskOfRush(PowerUpRushManager::PowerUpRushEventData& rush) {
    (void)rush.IsLive();
    (void)rush.TotalTimePassed();
}

// The same for the record that happy hour and the free booster share, which can also be asked for
// its time left.
void AskOfRun(ShortEventRecord& event) {
    (void)event.IsLive();
    (void)event.TotalTimePassed();
    (void)event.Remaining();
}

/// Live once its manager is made and its run is.
template <class Manager>
bool IsLive() {
    // HasInstance comes first, so that asking whether an event is live does not reach for a
    // manager not yet made.
    return Manager::HasInstance() && Manager::Instance()->IsEventLive();
}

/// Opens its intro, which starts it, when its turn has come.
template <class Manager>
bool ShowIntro() {
    const auto manager = Manager::Instance();
    if (!manager->CanShowEventUnlockPopUp())
        return false;
    // Sets the run, opens the intro, books the rotation and saves, in that order. The true below
    // means that a run was started, not that the pop-up was seen to open.
    manager->ShowEventStartPopUp();
    return true;
}

/// Forgets its run.
template <class Manager>
void EndRun() {
    // The empty record is saved as well; otherwise Init would read the old run back from the key
    // after a restart.
    Manager::Instance()->EventData.reset();
    Manager::Instance()->Save();
}

// Gives each descriptor a plain function that hands out its manager as a Component. Having no
// state, it can stand in a constant table.
template <class Manager>
Component& Create() {
    return *Manager::Instance();
}

constexpr EventTemplate HAPPY_HOUR_POPUPS[] = {
    {QelAssetBundleManager::EVENT_POPUPS_BUNDLE_NAME, "HappyHourStartPopup"}};
constexpr EventTemplate FREE_BOOSTER_POPUPS[] = {
    {QelAssetBundleManager::EVENT_POPUPS_BUNDLE_NAME, "FreeBoosterEventStartPopup"}};

// One hour, from 09:30 to 10:30, in the field names of ShortEventRecord. Happy hour and the free
// booster both use it because they store the same type.
constexpr const char* SOUND_RUN =
    R"({"StartTime":"2026-03-03T09:30:00Z","EndTime":"2026-03-03T10:30:00Z","IsIntroShown":true})";

} // namespace

// A const at namespace scope is private to its source file unless it is first declared extern, so
// this line lets other files refer to the three rows.
extern const EventDescriptor POWER_UP_RUSH_EVENT, HAPPY_HOUR_EVENT, FREE_BOOSTER_EVENT;

// The rush keeps its own record type with an ActiveBoost, ends through its own FinishEvent, and
// has no pop-up, pop-up rule or rating in its row. constinit has the row built at compile time, so
// it does not depend on the order of static initialisation.
constinit const EventDescriptor POWER_UP_RUSH_EVENT{
    .name = "PowerupRush",
    .shortEvent = ShortEvents::PowerupRush,
    .rotation = EventRotation::Short,
    .rotationPlace = 0,
    .isLive = IsLive<PowerUpRushManager>,
    .liveTestPlace = 0,
    .createManager = Create<PowerUpRushManager>,
    .batch = {11, 4},
    .endRun = [] { PowerUpRushManager::Instance()->FinishEvent(); },
    .storedKey = PowerUpRushManager::PP_EVENT_DATA_KEY,
    .soundRecord = R"({"StartTime":"2026-03-03T09:30:00Z","EndTime":"2026-03-03T10:30:00Z","ActiveBoost":9})",
    .rewriteRecord = RewriteRecord<PowerUpRushManager::PowerUpRushEventData, AskOfRush>,
    .testerLabel = "powerup Rush",
    .testerPress = [] { ShortEventSchedular::SetForcedEvent(ShortEvents::PowerupRush); },
    .testerPlace = 16,
    .driverName = "rush",
    .prizeReason = ReasonLabel::PowerUpRush,
};

// Second in the rotation and in the live test, the same place that ShortEventUI gives it. Its
// pop-up rule both checks the turn and starts the run.
constinit const EventDescriptor HAPPY_HOUR_EVENT{
    .name = "HappyHour",
    .shortEvent = ShortEvents::HappyHour,
    .rotation = EventRotation::Short,
    .rotationPlace = 1,
    .isLive = IsLive<HappyHourManager>,
    .liveTestPlace = 1,
    .createManager = Create<HappyHourManager>,
    .batch = {11, 6},
    .endRun = EndRun<HappyHourManager>,
    .storedKey = HappyHourManager::PP_EVENT_DATA_KEY,
    .soundRecord = SOUND_RUN,
    .rewriteRecord = RewriteRecord<ShortEventRecord, AskOfRun>,
    .popups = HAPPY_HOUR_POPUPS,
    .popupRule = ShowIntro<HappyHourManager>,
    .testerLabel = "Happy Hour",
    .testerPress = [] { ShortEventSchedular::SetForcedEvent(ShortEvents::HappyHour); },
    .testerPlace = 18,
    .ratingName = EventRatingUI::EventName::PiggyRush,
    .canRate = [] { return HappyHourManager::Instance()->CanRate(); },
    .driverName = "happyhour",
};

// Last in the rotation and in the live test, as in ShortEventUI. Its tester place, 17, falls
// between the rush at 16 and happy hour at 18.
constinit const EventDescriptor FREE_BOOSTER_EVENT{
    .name = "FreeBooster",
    .shortEvent = ShortEvents::FreeBooster,
    .rotation = EventRotation::Short,
    .rotationPlace = 2,
    .isLive = IsLive<FreeBoosterEventManager>,
    .liveTestPlace = 2,
    .createManager = Create<FreeBoosterEventManager>,
    .batch = {11, 5},
    .endRun = EndRun<FreeBoosterEventManager>,
    .storedKey = FreeBoosterEventManager::PP_EVENT_DATA_KEY,
    .soundRecord = SOUND_RUN,
    .rewriteRecord = RewriteRecord<ShortEventRecord, AskOfRun>,
    .popups = FREE_BOOSTER_POPUPS,
    .popupRule = ShowIntro<FreeBoosterEventManager>,
    .testerLabel = "Free Booster",
    .testerPress = [] { ShortEventSchedular::SetForcedEvent(ShortEvents::FreeBooster); },
    .testerPlace = 17,
    .ratingName = EventRatingUI::EventName::FreeBooster,
    .canRate = [] { return FreeBoosterEventManager::Instance()->CanRate(); },
    .driverName = "freebooster",
};

} // namespace zorbel
