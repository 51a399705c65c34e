#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/inventory/BoostManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTest.h"
#include "story/pass/PassRules.h"
#include "story/pass/Pass_Constants.h"
#include "story/pass/Pass_PurchasePopUp.h"
#include "story/pass/Pass_TierRow.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "support/GameData.h"
#include "support/GiftText.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

#include <algorithm>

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
                         Case{30, 24, 30}, Case{80, 72, 40}, Case{40, 26.4f, 30}, Case{90, 23, 100}}) {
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
    EXPECT_FALSE(PassRules::IsTierReady(false, 27, 2, 27));
    EXPECT_TRUE(PassRules::IsTierReady(false, 28, 2, 27));
    EXPECT_TRUE(PassRules::IsTierReady(true, 2, 2, 20));
}

TEST(PassSeason, RunsFromTheSecondForPlayersAtLevel61) {
    const auto pass = ZidivuvIrirManager::Instance();
    SetHighestLevel(60);
    EXPECT_FALSE(pass->IsEventLive());
    SetHighestLevel(61);
    EXPECT_TRUE(pass->IsEventLive());
    SetDay(2);
    EXPECT_TRUE(pass->IsEventLive());
    SetDay(1);
    EXPECT_FALSE(pass->IsEventLive());
    SetDay(31);
    EXPECT_TRUE(pass->IsEventLive());
    EXPECT_EQ(pass->GetTimeRemaining(), TimeSpan(13, 59, 59));
    SetDay(1, 4);
    EXPECT_FALSE(pass->IsEventLive());

    // The first load of the new month replaces March's record, and the record of April a year ago is no season either.
    pass->playerProgress.CurrentTier = 7;
    SetDay(31);
    pass->CheckForNewEvent();
    EXPECT_EQ(pass->CurrentTier(), 7) << "March's season stays through its last day";
    SetDay(1, 4);
    pass->CheckForNewEvent();
    EXPECT_EQ(pass->playerProgress.CurrentSeasonMonth, 4);
    EXPECT_EQ(pass->CurrentTier(), 0);
    pass->playerProgress.CurrentSeasonEndDate = DateTime(2025, 4, 30);
    pass->playerProgress.SeasonsBegun = {PassRules::SeasonNumber(2026, 3), PassRules::SeasonNumber(2025, 4)};
    pass->playerProgress.CurrentTier = 3;
    pass->CheckForNewEvent();
    EXPECT_EQ(pass->CurrentTier(), 0);
    EXPECT_EQ(pass->playerProgress.CurrentSeasonEndDate, DateTime(2026, 4, 30, 23, 59, 59));

    // A clock set back to March and forward again keeps April's season: its tiers are not earned a second time.
    pass->playerProgress.CurrentTier = 5;
    for (const auto [day, month] : {std::pair{31, 3}, std::pair{2, 4}}) {
        SetDay(day, month);
        pass->CheckForNewEvent();
        EXPECT_EQ(pass->playerProgress.CurrentSeasonMonth, 4) << month;
        EXPECT_EQ(pass->CurrentTier(), 5) << month;
    }
    // A clock far ahead and then right begins the season of the month that it was never in, and going far ahead
    // again keeps that season rather than beginning the far one a second time.
    const struct {
        int year, month, tierSet, tierAfter;
    } runs[] = {{2036, 3, 6, 0}, {2026, 5, 2, 0}, {2036, 3, 2, 2}};
    for (const auto [year, month, tierSet, tierAfter] : runs) {
        SetDay(2, month, year);
        pass->CheckForNewEvent();
        EXPECT_EQ(pass->CurrentTier(), tierAfter) << year << "-" << month;
        pass->playerProgress.CurrentTier = tierSet;
    }
    EXPECT_EQ(pass->playerProgress.CurrentSeasonMonth, 5);

    // A record kept before the seasons were listed knows its own season: once the clock has been back in March, April
    // is not begun again.
    pass->playerProgress.SeasonsBegun.clear();
    pass->playerProgress.CurrentSeasonMonth = 4;
    pass->playerProgress.CurrentSeasonEndDate = DateTime(2026, 4, 30, 23, 59, 59);
    for (const int month : {3, 4}) {
        SetDay(2, month);
        pass->CheckForNewEvent();
    }
    EXPECT_EQ(pass->playerProgress.CurrentSeasonMonth, 3);
}

// The pass keeps two years of the seasons begun, the latest last: a clock that has been through more months forgets the
// oldest, never the latest, and each month is a season of its own, those at the turn of a year too.
TEST(PassSeason, KeepsTheLatestTwoYearsOfSeasonsBegun) {
    PP_PlayerProgress progress;
    for (int months = 0; months < 30; ++months) {
        const int year = 2025 + months / 12, month = 1 + months % 12;
        ASSERT_TRUE(PassRules::BeginsSeason(progress, year, month)) << year << "-" << month;
        PassRules::BeginSeason(progress, year, month, DateTime(year, month, 28));
    }
    ASSERT_EQ(progress.SeasonsBegun.size(), 24u);
    EXPECT_EQ(progress.SeasonsBegun.front(), PassRules::SeasonNumber(2025, 7));
    EXPECT_EQ(progress.SeasonsBegun.back(), PassRules::SeasonNumber(2027, 6));
    for (int months = 6; months < 30; ++months)
        EXPECT_FALSE(PassRules::BeginsSeason(progress, 2025 + months / 12, 1 + months % 12)) << months;
    EXPECT_TRUE(PassRules::BeginsSeason(progress, 2027, 7));

    // A record kept before the seasons were listed knows that its own season runs, in its month and after it.
    PP_PlayerProgress old;
    old.CurrentSeasonMonth = 12;
    old.CurrentSeasonEndDate = DateTime(2026, 12, 31, 23, 59, 59);
    EXPECT_FALSE(PassRules::BeginsSeason(old, 2026, 12));
    EXPECT_TRUE(PassRules::BeginsSeason(old, 2027, 1));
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

std::string Gifts(int tier, bool paid) {
    const auto gifts = Pass_Constants::GetGifts(tier, paid);
    for (const GiftReward& gift : gifts)
        EXPECT_EQ(gift.reason, paid ? ReasonLabel::ZidivuvIrirPaidReward : ReasonLabel::ZidivuvIrirReward) << tier;
    return GiftText(gifts);
}

TEST(PassTables, GiveEachTierItsFreeAndItsGoldenReward) {
    // Tier by tier from 1, for a player who has not reached the thunder bubble: its free reward, then its golden one.
    const char* const tiers[39][2] = {
        {"COLORFUL 1", "INFINITE_LIFE 60"},
        {"FIREBALL 1", "BOMB 2"},
        {"SNAKE 1", "ARROW 2"},
        {"INFINITE_LIFE 30", "GEMS 10"},
        {"ARROW 1", "INFINITE_SPLASH 60"},
        {"INFINITE_SPLASH 30", "COLORFUL 2"},
        {"GEMS 5", "SPLASH 2"},
        {"SPLASH 1", "INFINITE_ARROW 60"},
        {"INFINITE_LIFE 30", "BOMB 2"},
        {"THUNDER_BUBBLE 1", "LIFE 3"},
        {"LIFE 2", "FIREBALL 2"},
        {"GEMS 5", "GEMS 10"},
        {"INFINITE_ARROW 30", "INFINITE_SPLASH 20"},
        {"INFINITE_LIFE 30", "THUNDER_BUBBLE 2"},
        {"BOMB 1", "SNAKE 2"},
        {"INFINITE_ARROW 30", "GEMS 10"},
        {"GEMS 15", "INFINITE_LIFE 60"},
        {"SNAKE 1", "BOMB 2 + ARROW 1"},
        {"INFINITE_LIFE 30", "SPLASH 2"},
        {"FIREBALL 1", "COLORFUL 2"},
        {"LIFE 2", "INFINITE_ARROW 60"},
        {"GEMS 15", "GEMS 20"},
        {"SNAKE 1", "LIFE 3"},
        {"INFINITE_LIFE 30", "FIREBALL 2"},
        {"ARROW 2", "INFINITE_SPLASH 60"},
        {"INFINITE_SPLASH 30", "GEMS 20"},
        {"GEMS 15", "THUNDER_BUBBLE 2"},
        {"THUNDER_BUBBLE 2", "SNAKE 2"},
        {"INFINITE_LIFE 30", "GEMS 40"},
        {"INFINITE_LIFE 60", "INFINITE_LIFE 120"},
        {"BOMB 2", "BOMB 3"},
        {"ARROW 2", "COLORFUL 3"},
        {"INFINITE_ARROW 60", "INFINITE_ARROW 120"},
        {"GEMS 15", "GEMS 30"},
        {"COLORFUL 2", "FIREBALL 3"},
        {"INFINITE_SPLASH 60", "INFINITE_SPLASH 120"},
        {"THUNDER_BUBBLE 2", "LIFE 3"},
        {"FIREBALL 2 + SNAKE 1", "SNAKE 3"},
        {"GEMS 50 + SPLASH 2", "GEMS 100 + THUNDER_BUBBLE 3"},
    };
    for (int tier = 1; tier <= 39; ++tier) {
        EXPECT_EQ(Gifts(tier, false), tiers[tier - 1][0]) << "free tier " << tier;
        EXPECT_EQ(Gifts(tier, true), tiers[tier - 1][1]) << "golden tier " << tier;
    }
    EXPECT_EQ(Gifts(40, false), "");
}

TEST(PassTables, GiveTheThunderBoostWhereItIsUnlockedWhenTheyAreFirstRead) {
    SetHighestLevel(249);
    EXPECT_EQ(Gifts(16, false), "INFINITE_THUNDER_BOOST 30");
    EXPECT_EQ(Gifts(13, true), "INFINITE_THUNDER_BOOST 20");
    EXPECT_EQ(Gifts(25, true), "INFINITE_THUNDER_BOOST 60");
}

// A row of the tiers screen, laid out for the pass as it stands.
Ref<Pass_TierRow> TierRow(int tier) {
    SpawnScreenHosts();
    const auto row = Instantiate(Resources::LoadTemplate<Pass_TierRow>("Pass/TierRow"));
    row->SetData(tier);
    return row;
}

TEST(PassTierRow, OffersAFreeTierOnItsDayWithItsStarsAndAGoldenOneOnceBought) {
    const auto pass = StartedPass();
    pass->playerProgress.CurrentTier = 5;
    struct Case {
        int day, stars;
        bool bought, freeCollect, paidCollect, countdown;
    };
    // Tier 5 opens for a free player on the 6th; a buyer needs only the stars.
    for (const Case c : {Case{5, 40, false, false, false, true}, Case{6, 40, false, true, false, false},
                         Case{6, 29, false, false, false, false}, Case{6, 30, false, true, false, false},
                         Case{5, 30, true, true, true, false}, Case{5, 29, true, false, false, false}}) {
        SetDay(c.day);
        pass->playerProgress.TotalStarsCollected = c.stars;
        pass->playerProgress.IsPassPurchased = c.bought;
        const auto row = TierRow(5);
        EXPECT_EQ(row->FreeRewards->collectGO->IsActiveSelf(), c.freeCollect) << c.day << " " << c.stars;
        EXPECT_EQ(row->PaidRewards->collectGO->IsActiveSelf(), c.paidCollect) << c.day << " " << c.stars;
        EXPECT_EQ(row->PaidRewards->lockGO->IsActiveSelf(), !c.bought) << c.day << " " << c.stars;
        EXPECT_EQ(row->tierReadyTimerPanel->IsActiveSelf(), c.countdown) << c.day << " " << c.stars;
    }
}

TEST(PassTierRow, KeepsAPassedTiersRewardsCollectableAndLocksTheTiersAhead) {
    const auto pass = StartedPass();
    pass->playerProgress.CurrentTier = 5;
    pass->playerProgress.IsPassPurchased = true;
    pass->CollectPaidReward(3);
    auto row = TierRow(3);
    EXPECT_TRUE(row->FreeRewards->collectGO->IsActiveSelf());
    EXPECT_FALSE(row->PaidRewards->collectGO->IsActiveSelf());
    EXPECT_TRUE(row->PaidRewards->checkMarkGO->IsActiveSelf());
    row = TierRow(6);
    EXPECT_TRUE(row->FreeRewards->lockGO->IsActiveSelf());
    EXPECT_TRUE(row->PaidRewards->lockGO->IsActiveSelf());
    EXPECT_FALSE(row->FreeRewards->collectGO->IsActiveSelf());
}

TEST(PassTierRow, TierZerosBombIsCollectedOnceAndOpensTierOne) {
    const auto pass = StartedPass();
    const auto boosts = BoostManager::Instance();
    const int bombs = boosts->GetBoostCount(BoostType::Bomb);
    auto row = TierRow(0);
    row->FreeRewards->Collect();
    RunSeconds(3);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), bombs + 1);
    EXPECT_TRUE(pass->IsFreeRewardCollectedForTier(0));
    EXPECT_EQ(pass->CurrentTier(), 1);
    row->FreeRewards->Collect();
    RunSeconds(3);
    EXPECT_EQ(boosts->GetBoostCount(BoostType::Bomb), bombs + 1) << "collected once";
    EXPECT_EQ(pass->CurrentTier(), 1);
}

TEST(PassTierRow, ABuyerMovesOnOnlyOnceBothRewardsOfTheTierAreCollected) {
    const auto pass = StartedPass();
    pass->playerProgress.CurrentTier = 5;
    pass->playerProgress.TotalStarsCollected = 30;
    pass->playerProgress.IsPassPurchased = true;
    auto row = TierRow(5);
    row->FreeRewards->Collect();
    EXPECT_EQ(pass->CurrentTier(), 5);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Arrow), 1);
    row->PaidRewards->Collect();
    EXPECT_EQ(pass->CurrentTier(), 6);
    row->PaidRewards->Collect();
    EXPECT_EQ(std::ranges::count(pass->playerProgress.TierIdsForCollectedPaidRewards, 5), 1) << "collected once";
    // A paid reward collected first moves the pass on at once, and the free one waits on the passed row.
    pass->playerProgress.TotalStarsCollected = 30;
    row = TierRow(6);
    row->PaidRewards->Collect();
    EXPECT_EQ(pass->CurrentTier(), 7);
    EXPECT_FALSE(pass->IsFreeRewardCollectedForTier(6));
    const auto stored =
        QelJsonConvert::DeserializePlayerPrefs<PP_PlayerProgress>(ZidivuvIrirManager::PP_PLAYER_PROGRESS_KEY);
    EXPECT_EQ(stored.CurrentTier, 7);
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
