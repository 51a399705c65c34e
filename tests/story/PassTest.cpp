#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/inventory/BoostManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTest.h"
#include "story/pass/PassRules.h"
#include "story/pass/Pass_Constants.h"
#include "story/pass/Pass_PurchasePopUp.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel::test {
namespace {

void SetDay(int day, int month = 3, int year = 2026) {
    Clock::Simulate(DateTime(year, month, day, 10, 0, 0, DateTimeKind::Utc));
}

/// A player at level 61 whose season has started.
Ref<ZidivuvIrirManager> StartedPass() {
    SetHighestLevel(61);
    const auto pass = ZidivuvIrirManager::Instance();
    pass->playerProgress.IsEventStartNotified = true;
    return pass;
}

TEST(PassTarget, FollowsTheLatestTiersWithinTenToAHundred) {
    struct Case {
        int target;
        float hours;
        int next;
    };
    // A day and a half a tier halves 30, half a day adds 20, and the bounds hold at both ends: a floor, so that slow
    // tiers never bring the target to zero.
    for (const Case c : {Case{30, 36, 15}, Case{30, 12, 50}, Case{80, 6, 100}, Case{20, 72, 10}, Case{10, 300, 10},
                         Case{30, 24, 30}}) {
        std::vector<float> hours(5, c.hours);
        EXPECT_EQ(PassRules::NextTarget(c.target, hours), c.next) << c.target << " after " << c.hours << " h";
        EXPECT_EQ(hours.size(), 4u);
    }
    std::vector<float> few(4, 100);
    EXPECT_EQ(PassRules::NextTarget(30, few), 30);
    EXPECT_EQ(few.size(), 4u);
}

TEST(PassTiers, OpenByDayForAFreePlayerUpToTier27) {
    EXPECT_FALSE(PassRules::IsTierReady(false, 5, 2, 5));
    EXPECT_TRUE(PassRules::IsTierReady(false, 6, 2, 5));
    EXPECT_TRUE(PassRules::IsTierReady(false, 2, 2, 1));
    EXPECT_TRUE(PassRules::IsTierReady(false, 2, 2, 28));
    EXPECT_TRUE(PassRules::IsTierReady(true, 2, 2, 20));
}

TEST(PassSeason, RunsFromTheSecondForPlayersAtLevel61) {
    const auto pass = ZidivuvIrirManager::Instance();
    SetHighestLevel(60);
    EXPECT_FALSE(pass->IsEventLive());
    SetHighestLevel(61);
    EXPECT_TRUE(pass->IsEventLive());
    SetDay(31);
    EXPECT_TRUE(pass->IsEventLive());
    EXPECT_EQ(pass->GetTimeRemaining(), TimeSpan(13, 59, 59));
    SetDay(1, 4);
    EXPECT_FALSE(pass->IsEventLive());

    // The first load of the new month replaces March's record, and the record of April a year ago is no season either.
    pass->playerProgress.CurrentTier = 7;
    pass->CheckForNewEvent();
    EXPECT_EQ(pass->playerProgress.CurrentSeasonMonth, 4);
    EXPECT_EQ(pass->CurrentTier(), 0);
    pass->playerProgress.CurrentSeasonEndDate = DateTime(2025, 4, 30);
    pass->playerProgress.CurrentTier = 3;
    pass->CheckForNewEvent();
    EXPECT_EQ(pass->CurrentTier(), 0);
    EXPECT_EQ(pass->playerProgress.CurrentSeasonEndDate, DateTime(2026, 4, 30, 23, 59, 59));
}

TEST(PassStars, CountOnceStartedAndOnlyWhatIsNew) {
    SetHighestLevel(61);
    const auto pass = ZidivuvIrirManager::Instance();
    pass->AddStars(70, 3);
    EXPECT_EQ(pass->GetStarsCollectedForCurrentTier(), 0);
    pass->playerProgress.IsEventStartNotified = true;
    pass->AddStars(70, 1);
    pass->AddStars(70, 3);
    pass->AddStars(71, 2);
    EXPECT_EQ(pass->GetStarsCollectedForCurrentTier(), 5);
    EXPECT_TRUE(ZidivuvIrirManager::PreviousLevelPassStarAdded);
}

TEST(PassTiers, CarryTheSurplusAndStopAtForty) {
    const auto pass = StartedPass();
    std::vector<int> changes;
    ZidivuvIrirManager::OnTierChange.Add(nullptr, [&](int tier) { changes.push_back(tier); });
    pass->UnlockNewTier();
    EXPECT_EQ(pass->GetStarsCollectedForCurrentTier(), 0);
    pass->playerProgress.TotalStarsCollected = 45;
    pass->UnlockNewTier();
    EXPECT_EQ(pass->GetStarsCollectedForCurrentTier(), 15);
    EXPECT_EQ(changes, (std::vector{1, 2}));
    EXPECT_EQ(pass->playerProgress.TierCompletedInHours.size(), 1u);

    pass->playerProgress.CurrentTier = 39;
    pass->UnlockNewTier();
    EXPECT_EQ(pass->CurrentTier(), 40);
    EXPECT_EQ(pass->GetStarsCollectedForCurrentTier(), 15);
    EXPECT_EQ(changes.size(), 2u);
    ZidivuvIrirManager::OnTierChange.Clear();
}

TEST(PassRewards, WaitForTheDayTheStarsAndTheTrack) {
    const auto pass = StartedPass();
    EXPECT_TRUE(pass->IsRewardAvailable());
    pass->CollectFreeReward(0);
    pass->UnlockNewTier();
    EXPECT_FALSE(pass->IsRewardAvailable());
    pass->playerProgress.TotalStarsCollected = 30;
    EXPECT_TRUE(pass->IsRewardAvailable());

    // On the 3rd, tier 2 of a free player waits for midnight however many stars there are.
    pass->CollectFreeReward(1);
    pass->UnlockNewTier();
    pass->playerProgress.TotalStarsCollected = 30;
    SetDay(2);
    EXPECT_FALSE(pass->IsCurrentTierReady());
    EXPECT_EQ(pass->GetTimeRemainingForTierUnlock(), TimeSpan(14, 0, 0));
    EXPECT_FALSE(pass->IsRewardAvailable());
}

TEST(PassPurchase, EntersPaidTierZeroAndGivesTheBonusWithoutItsPopUp) {
    const auto pass = StartedPass();
    pass->playerProgress.CurrentTier = 12;
    for (int tier = 0; tier < 12; ++tier)
        pass->CollectFreeReward(tier);
    pass->OnPassPurchaseSuccess();
    EXPECT_TRUE(pass->IsPassPurchased());
    EXPECT_EQ(pass->playerProgress.PassPurchaseOnTier, 12);
    EXPECT_TRUE(pass->IsPaidRewardCollectedForTier(0));
    EXPECT_TRUE(pass->IsRewardAvailable());
    // A purchase that arrives with no pop-up open, late or restored, still brings its splash and thunder bubbles.
    const auto boosts = BoostManager::Instance();
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Splash), 1);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::ThunderBubble), 2);
    const auto stored =
        QelJsonConvert::DeserializePlayerPrefs<PP_PlayerProgress>(ZidivuvIrirManager::PP_PLAYER_PROGRESS_KEY);
    EXPECT_TRUE(stored.IsPassPurchased);
}

TEST(PassTables, HoldEachTiersGiftsAndTheSeasonNames) {
    const auto free39 = Pass_Constants::GetGifts(39, false);
    ASSERT_EQ(free39.size(), 2u);
    EXPECT_EQ(free39[0].type, GiftType::GEMS);
    EXPECT_EQ(free39[1].quantity, 2);
    EXPECT_EQ(Pass_Constants::GetGifts(1, true)[0].type, GiftType::INFINITE_LIFE);
    EXPECT_EQ(Pass_Constants::GetGifts(1, true)[0].quantity, 60);
    EXPECT_EQ(Pass_Constants::GetGifts(1, true)[0].reason, ReasonLabel::ZidivuvIrirPaidReward);
    EXPECT_TRUE(Pass_Constants::GetGifts(0, false).empty());
    // Read before the thunder boost is unlocked, the three thunder rewards stay what they were for the run.
    EXPECT_EQ(Pass_Constants::GetGifts(16, false)[0].type, GiftType::INFINITE_ARROW);
    SetHighestLevel(1000);
    EXPECT_EQ(Pass_Constants::GetGifts(13, true)[0].type, GiftType::INFINITE_SPLASH);
    TextStrings::Instance()->Initialize("EN");
    EXPECT_EQ(Pass_Constants::GetSeasonName(0), "Husky Season");
    EXPECT_EQ(Pass_Constants::GetSeasonName(12), "X Mas Season");
    EXPECT_EQ(PassRules::AnimatedCharacter(7), 101);
    EXPECT_EQ(PassRules::AnimatedCharacter(0), 100);
}

using PassPurchaseLine = UiTest;

// The purchase pop-up's line of the golden frame colours its golden word in a language read from either side, and
// never spells out a tag.
TEST_F(PassPurchaseLine, ColoursTheGoldenWordInEitherDirection) {
    Build("/Text: {use: Text}");
    for (const char* language : {"EN", "AR"}) {
        TextStrings::Instance()->Initialize(language);
        const std::string golden = TextStrings::Get(TextId::ID_GOLDEN);
        Get<QelText>("Text")->Set(
            TextStrings::GetFmt(TextId::ID_PASS_GOLDEN_FRAME_INFO, Pass_PurchasePopUp::GoldenInfo(golden)));
        EXPECT_THAT(Get<Label>("Text")->text, testing::HasSubstr("<color=#F1CD35>")) << language;
        EXPECT_THAT(Get<Label>("Text")->PlainText(), testing::Not(testing::HasSubstr("color"))) << language;
    }
}

} // namespace
} // namespace zorbel::test
