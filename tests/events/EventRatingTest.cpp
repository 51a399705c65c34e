#include "events/EventRatingUI.h"
#include "events/buildoclock/BuildOClockManager.h"
#include "foundation/loop/QelUpdateManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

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
    panel.rating->RateBad();
    RunSeconds(1);
    EXPECT_FALSE(panel.Shown());
    EXPECT_TRUE(Prefs::GetBool("EventRatingUI.Building"));
    EXPECT_EQ(EventHits("LiveEventRating_V3"), (std::vector<std::string>{"Building,Good,"}));
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    EXPECT_FALSE(panel.Shown()) << "rated once a device";

    BuildOClockManager::Instance()->EventData->Theme = BuildOClockThemeType::Map;
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    EXPECT_TRUE(panel.Shown()) << "the pins' look is its own";
}

TEST(EventRating, WaitsUntilThePlayerHasTakenPart) {
    SetRemote("enable_event_rating", true);
    Panel panel;
    BuildOClockManager::Instance()->EventData->TotalGoldPinsCollected = 0;
    panel.rating->Show(EventRatingUI::EventName::BuildORama);
    EXPECT_FALSE(panel.Shown());
}

} // namespace
} // namespace zorbel::test
