/*
 * Checks when the panel with three faces asks the player to rate an event, and what one answer
 * leaves behind. Showing it needs the remote switch, enough progress in that event and no earlier
 * rating of it. Progress is read from the managers of the events, which are shared instances, so
 * the cases write their state directly and then call Show. The panel's active flag tells whether
 * it asked.
 */
#include "events/EventRatingUI.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "events/liveops/LiveOpsManager.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Clock.h"
#include "story/lovetale/LoveTaleHandler.h"
#include "support/GameData.h"
#include "support/Harness.h"
#include "village/duel/StarDuelController.h"
#include "village/race/MultiplayerRaceManager.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorbel::test {
namespace {

// Builds the scene with the panel inactive, so it can only be found open after a Show. It also
// leaves a build-o-clock run with 3 pins in the shared manager, so a case that wants another state
// has to set it after making the Panel.
struct Panel {
    Panel() {
        QelUpdateManager::Instance();
        root = Spawn(R"(
size: [1080, 1920]
/Rating:
  active: false
  size: [700, 220]
  PlaneTweener: {}
  EventRatingUI: {tweener: ., badSmiley: Bad, okaySmiley: Okay, goodSmiley: Good}
  /Bad: {size: 120}
  /Okay: {size: 120}
  /Good: {size: 120}
)");
        rating = root->Find("Rating")->GetComponent<EventRatingUI>();
        // Build-o-clock has come far enough to be asked about.
        SetHighestLevel(120);
        SetRemote("use_event_schdeduler", false);
        BuildOClockManager::Instance()->EventData = BuildOClockEvent(1440, 25, true);
        BuildOClockManager::Instance()->EventData->TotalGoldPinsCollected = 3;
    }

    bool Shown() const { return rating->Owner().IsActiveSelf(); }

    Ref<SceneObject> root;
    Ref<EventRatingUI> rating;
};

TEST(EventRating, AsksOnlyWhenTheRemoteSwitchAllowsIt) {
    Panel panel;
    // The switch has not been set yet, and progress is already sufficient, so the switch is all
    // that holds the panel back.
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    EXPECT_FALSE(panel.Shown());
    SetRemote("enable_event_rating", true);
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    EXPECT_TRUE(panel.Shown());
}

TEST(EventRating, CountsTheFirstFaceOnceAndAsksAboutEachLookOfBuildOClockApart) {
    SetRemote("enable_event_rating", true);
    Panel panel;
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    panel.rating->RateGood();
    // A second face pressed while the panel is closing must not count, which is why a single
    // "Good" is expected in the events below.
    panel.rating->RateBad();
    // Lets the panel finish closing before its state is read.
    RunSeconds(1);
    EXPECT_FALSE(panel.Shown());
    EXPECT_TRUE(Prefs::GetBool("EventRatingUI.Building"));
    EXPECT_EQ(EventHits("LiveEventRating_V3"), (std::vector<std::string>{"Building,Good,"}));
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    EXPECT_FALSE(panel.Shown()) << "rated once a device";

    // Another theme gives the same event another name, and the rating is remembered by name, so
    // the earlier answer under "Building" does not stop this question.
    BuildOClockManager::Instance()->EventData->Theme = BuildOClockThemeType::Map;
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    EXPECT_TRUE(panel.Shown()) << "the pins' look is its own";
}

TEST(EventRating, WaitsUntilThePlayerHasTakenPart) {
    SetRemote("enable_event_rating", true);
    Panel panel;
    // Replaces the 3 pins given by the Panel; the switch is on, so the missing pins alone keep it
    // hidden.
    BuildOClockManager::Instance()->EventData->TotalGoldPinsCollected = 0;
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    EXPECT_FALSE(panel.Shown());
}

/// Sets how far the player has come in an event: not far enough, or just far enough, to be asked about it.
using Progress = std::function<void(bool farEnough)>;

void DuelStartedHoursAgo(bool farEnough) {
    auto& duel = StarDuelController::Instance()->starDuelData;
    duel = StarDuel::StarDuelData();
    duel->EventStartTime = UnbiasedTime::UtcNow() - TimeSpan::FromHours(farEnough ? 2.1 : 1.9);
}

void TaleLevelsCleared(bool farEnough) {
    auto& tale = LoveTaleHandler::Instance()->loveTaleEventData;
    // A new tale each time, so no cleared level is left from the call before. Two cleared levels
    // are too few and three are enough.
    tale = LoveTaleModel();
    for (int level = 0; level < (farEnough ? 3 : 2); ++level)
        tale->levels[level] = 1;
}

void LevelsPastTheRacesStart(bool farEnough) {
    const auto races = MultiplayerRaceManager::Instance();
    races->StartNewRace();
    // The start level is read back from the new race because the previous call has already raised
    // the highest level. Four levels past the start are too few and five are enough.
    SetHighestLevel(races->GetRaceStartLevel() + (farEnough ? 5 : 4));
}

TEST(EventRating, AsksAboutTheFrenzyTheDuelTheLoveTaleAndTheRaceOnceThePlayerIsFarEnoughIn) {
    SetRemote("enable_event_rating", true);
    const struct {
        EventRatingUI::EventName event;
        Progress progress;
    } cases[] = {
        {EventRatingUI::EventName::FeedingFrenzy,
         [](bool farEnough) { LiveOpsManager::Instance()->LiveEventsData.FeedingFrenzyStage = farEnough ? 2 : 1; }},
        {EventRatingUI::EventName::StarDuel, DuelStartedHoursAgo},
        {EventRatingUI::EventName::TikiHunt, TaleLevelsCleared},
        {EventRatingUI::EventName::Race, LevelsPastTheRacesStart},
    };
    Panel panel;
    for (const auto& c : cases) {
        const std::string name = EventRatingUI::GetEventName(c.event);
        // The short progress comes first, while the panel is still hidden; after a successful Show
        // it would be open already and the check for a hidden panel would mean nothing.
        c.progress(false);
        panel.rating->Show(c.event);
        EXPECT_FALSE(panel.Shown()) << name;
        c.progress(true);
        panel.rating->Show(c.event);
        EXPECT_TRUE(panel.Shown()) << name;
        // One panel serves all the cases, so it is hidden by hand. No face is pressed, so nothing
        // is recorded as rated.
        panel.rating->Owner().SetActive(false);
    }
}

// The keys asked about are those of a live key rush or puzzle quest: keys left over from either count for nothing while
// a feeding frenzy runs.
TEST(EventRating, CountsTheKeysOfALiveKeyRushOrPuzzleQuestOnly) {
    SetRemote("enable_event_rating", true);
    // For each event there is one key too few, then just enough, then the same number again while
    // a feeding frenzy is live: 10 and 11 for the key rush, 2 and 3 for the puzzle quest.
    const struct {
        EventRatingUI::EventName event;
        LiveEvent live;
        int keys;
        bool asked;
    } cases[] = {
        {EventRatingUI::EventName::KeyRush, LiveEvent::KeyRush, 10, false},
        {EventRatingUI::EventName::KeyRush, LiveEvent::KeyRush, 11, true},
        {EventRatingUI::EventName::KeyRush, LiveEvent::FeedingFrenzy, 11, false},
        {EventRatingUI::EventName::PuzzleQuest, LiveEvent::PuzzleQuest, 2, false},
        {EventRatingUI::EventName::PuzzleQuest, LiveEvent::PuzzleQuest, 3, true},
        {EventRatingUI::EventName::PuzzleQuest, LiveEvent::FeedingFrenzy, 3, false},
    };
    Panel panel;
    const auto liveOps = LiveOpsManager::Instance();
    for (const auto& c : cases) {
        liveOps->LiveEventsData = LiveOpsModel();
        liveOps->LiveEventsData.SetLiveEvent(LiveEventModel(c.live, 24));
        Clock::Advance(TimeSpan::FromSeconds(1));
        // Written after the model has been replaced, since keys set earlier would be lost with the
        // old one.
        liveOps->LiveEventsData.KeysCollected = c.keys;
        panel.rating->Show(c.event);
        EXPECT_EQ(panel.Shown(), c.asked)
            << EventRatingUI::GetEventName(c.event) << " " << EnumName(c.live) << " " << c.keys;
        panel.rating->Owner().SetActive(false);
    }
}

} // namespace
} // namespace zorbel::test
