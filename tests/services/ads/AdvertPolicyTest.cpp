/*
 * Drives the advert policy through videos that are watched, skipped, failing or missing, and
 * counts the two callbacks to show that a request gets a single answer. The fixture has a video
 * ready, the test scripts its outcome, asks for it, closes the card and lets time run. Time scale
 * is checked alongside, since a showing video holds it at 0. The last two tests do without the
 * fixture and cover network names and calls made before the mediation starts.
 */
#include "platform/scene/Time.h"
#include "services/ads/AdvertFixture.h"

namespace zorbel::test {
namespace {

class AdvertPolicy : public AdvertFixture {
protected:
    /// Asks for a video whose answers are counted.
    void AskForVideo() {
        adverts->ShowRewardedVideo("Test", [this] { ++rewards; }, [this] { ++failures; });
    }

    // Counters rather than flags, so that a second answer to the same request would show as 2.
    int rewards = 0, failures = 0;
};

TEST_F(AdvertPolicy, AWatchedVideoStopsTimeAndPaysOnceASecondAfterItCloses) {
    AskForVideo();
    ASSERT_TRUE(RunUntil([this] { return adverts->IsAdShowing(); }, 1));
    EXPECT_EQ(Time::Scale(), 0);
    WatchAndClose();
    ASSERT_TRUE(RunUntil([this] { return !adverts->IsAdShowing(); }, 1));
    EXPECT_EQ(Time::Scale(), 1);
    // This stops at about 0.5 seconds after the close and the next run at about 1.5, on either
    // side of the one-second delay. The five seconds after that would reveal a repeated reward.
    RunSeconds(0.5);
    EXPECT_EQ(rewards, 0) << "the reward waits a second after the close";
    RunSeconds(1);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(failures, 0);
    RunSeconds(5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertPolicy, EachWayOfMissingTheRewardAnswersWithTheFailureOnce) {
    const struct {
        Mediation::VideoOutcome outcome;
        bool fill;
        const char* what;
    } cases[] = {{Mediation::VideoOutcome::Skip, true, "skipped"}, {Mediation::VideoOutcome::Fail, true, "failing"}};
    for (const auto& [outcome, fill, what] : cases) {
        rewards = failures = 0;
        // The previous case used up its video. Without this wait the request could fail for want
        // of a video and not for the scripted outcome.
        ASSERT_TRUE(RunUntil([] { return AdController::IsRewardedVideoAdReady(); }, 3)) << what;
        Script(outcome, fill);
        AskForVideo();
        if (outcome != Mediation::VideoOutcome::Fail)
            WatchAndClose();
        RunSeconds(2);
        EXPECT_EQ(rewards, 0) << what;
        EXPECT_EQ(failures, 1) << what;
        EXPECT_FALSE(adverts->IsAdShowing()) << what;
        EXPECT_EQ(Time::Scale(), 1) << what;
    }

    rewards = failures = 0;
    Script(Mediation::VideoOutcome::Reward, false);
    ASSERT_FALSE(AdController::IsRewardedVideoAdReady());
    AskForVideo();
    EXPECT_EQ(failures, 1) << "with none ready the failure comes at once";
    EXPECT_FALSE(AdvertCard::Current());
}

TEST_F(AdvertPolicy, ANewRequestRightAfterACloseKeepsTheEarnedReward) {
    int secondRewards = 0, secondFailures = 0;
    AskForVideo();
    WatchAndClose();
    // The limit of 0.8 seconds is shorter than the reward's one-second delay, so the second
    // request is made while the first reward is still pending.
    ASSERT_TRUE(RunUntil([this] { return !adverts->IsAdShowing() && AdController::IsRewardedVideoAdReady(); }, 0.8));
    Script(Mediation::VideoOutcome::Skip);
    adverts->ShowRewardedVideo("Test", [&] { ++secondRewards; }, [&] { ++secondFailures; });
    // The first decision waits in game time, which stands still while the second video plays.
    WatchAndClose();
    RunSeconds(2);
    EXPECT_EQ(rewards, 1) << "the first video's reward";
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(secondRewards, 0);
    EXPECT_EQ(secondFailures, 1);
}

TEST(AdNetworks, AreToldByTheirNameAsTheMediationSpellsIt) {
    // The second name contains two networks' names and must give Applovin, so the order in which
    // names are matched matters.
    const struct {
        const char* name;
        AdNetwork network;
    } cases[] = {{"", AdNetwork::Admob},
                 {"applovin_admob_bridge", AdNetwork::Applovin},
                 {"googleadmob", AdNetwork::Admob},
                 {"adcolony", AdNetwork::AdColony},
                 {"Vungle", AdNetwork::Unknown},
                 {"zorbel_house", AdNetwork::Unknown}};
    for (const auto& [name, network] : cases)
        EXPECT_EQ(IronSourceAdapter::GetAdNetwork({name, std::nullopt}), network) << name;
}

TEST(AdvertFacade, ForwardsNothingBeforeTheMediationHasStarted) {
    LogCapture log;
    QelMainThreadDispatcher::Instance();
    AdController::ShowInterstitialAd();
    AdController::SetAppMuted(true);
    int opened = 0;
    AdController::OnInterstitialOpened.Add(nullptr, [&](AdNetwork) { ++opened; });
    RunSeconds(1);
    EXPECT_EQ(opened, 0);
    // The texts are matched letter by letter as they are logged, so a new wording in the facade
    // has to be repeated here.
    EXPECT_TRUE(log.Contains("LoadInterstitialAd shoudl be called only after Init function. Call ignored"));
    EXPECT_TRUE(log.Contains("SetAppMuted should be called only after Init function. Call ignored"));
}

} // namespace
} // namespace zorbel::test
