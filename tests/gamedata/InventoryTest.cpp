/*
 * Checks the player's stock of coins, lives, spins, boosts and timed bonuses through the singleton
 * managers, often by reading the key-value store Prefs directly instead of asking a manager. A
 * second call of Init or Initilize plays the part of a restart: it shows that a change had already
 * reached the store. Expected times are exact, so a test moves time on with Clock::Advance. The
 * counts assume a new player's state at the start.
 */
#include "foundation/Constants.h"
#include "foundation/time/QelEventManager.h"
#include "gamedata/Extensions.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/inventory/TimelyEventsManager.h"
#include "localization/TextStrings.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using enum BoostType;
using Texts = std::vector<std::string>;

TEST(Items, ANewPlayerHasFiveLivesAndAMissingKeyLeavesTheOthersAlone) {
    const auto items = ItemManager::Instance();
    EXPECT_EQ(Prefs::GetInt("Lifes"), 5);
    Prefs::SetInt("Gems", 120);
    Prefs::SetInt("Lifes", 2);
    Prefs::DeleteKey("Spins");
    items->Init();
    EXPECT_EQ(Prefs::GetInt("Gems"), 120);
    EXPECT_EQ(Prefs::GetInt("Lifes"), 2);
    // The fallback of -1 tells a stored 0 from an absent key, so this proves that Init wrote the
    // default back.
    EXPECT_EQ(Prefs::GetInt("Spins", -1), 0);
}

TEST(Coins, AreStoredAndReportedAtOnceAndNeverOverdrawn) {
    const auto items = ItemManager::Instance();
    items->AddGems(9, ReasonLabel::LocalGift);
    items->AddGems(20, ReasonLabel::Purchased);
    items->AddGems(10, ReasonLabel::Testing);
    // The three amounts add up to 39, so 40 is refused whole, 0 succeeds without an event, and 38
    // leaves 1.
    EXPECT_FALSE(items->TrySpendGems(40, ReasonLabel::LifeBuy));
    EXPECT_TRUE(items->TrySpendGems(0, ReasonLabel::LifeBuy));
    EXPECT_TRUE(items->TrySpendGems(38, ReasonLabel::LifeBuy));
    EXPECT_EQ(Prefs::GetInt("Gems"), 1);
    // Only the LocalGift counts as earned in the level. The 20 bought and the 10 for testing stay
    // out, and the latter are not reported either.
    EXPECT_EQ(items->GetEarningByLevel(1), 9);
    EXPECT_EQ(EventHits("Gems"), (Texts{"Added,LocalGift,9", "Added,Purchased,20", "Spend,LifeBuy,38"}));
}

TEST(Lives, TheTimerStartsWithTheFirstOneSpentAndThreeAreDueAfterFiftyMinutes) {
    const auto items = ItemManager::Instance();
    items->SpendLife(1);
    EXPECT_EQ(items->GetTimeToFullLife(), TimeSpan(0, 16, 0));
    Clock::Advance(TimeSpan::FromMinutes(10));
    items->SpendLife(4);
    // Ten of the 16 minutes for the first life have passed, and spending more does not restart
    // that timer: 6 are left for it, and 4 further lives at 16 minutes make 70 in all.
    EXPECT_EQ(items->GetTimeToFullLife(), TimeSpan(0, 6 + 4 * 16, 0));

    LogCapture log;
    items->SpendLife(1);
    EXPECT_TRUE(log.Contains("Cannot spend life,no life"));
    Clock::Advance(TimeSpan::FromMinutes(40));
    // Fifty minutes after the first life was spent, 50 / 16 gives 3 whole lives, with 2 minutes
    // gone towards the fourth.
    EXPECT_EQ(QelEventManager::Instance()->GetReadyCount(ItemManager::EVENT_LIFE_TIMER), 3);
    items->AddLife(10, true);
    EXPECT_EQ(Prefs::GetInt("Lifes"), 5);
}

TEST(Lives, AreCutBackWhenTheCapFalls) {
    SetRemote("max_life_increase_new", true);
    EXPECT_EQ(ItemManager::Instance()->GetLife(), 6);
    SetRemote("max_life_increase_new", false);
    EXPECT_EQ(ItemManager::Instance()->GetLife(), 5);
}

TEST(Lives, InfiniteOnesAddUpToAHundredHoursAndSurviveARestart) {
    const auto items = ItemManager::Instance();
    items->SpendLife(2);
    items->SetInfinite(30);
    items->SetInfinite(60);
    items->SpendLife(1);
    items->Init();
    // Two lives were spent before the infinite time began, yet lives count as full while it lasts.
    EXPECT_TRUE(items->IsLifeFull());
    EXPECT_EQ(items->GetInfiniteTimeRemaining(), TimeSpan(1, 30, 0));
    items->SetInfinite(10'000);
    // 10,000 minutes alone are more than 166 hours, so the sum is cut to 100.
    EXPECT_EQ(items->GetInfiniteTimeRemaining(), TimeSpan(100, 0, 0));
}

TEST(Spins, OnlyOneIsHeld) {
    const auto items = ItemManager::Instance();
    items->AddSpin();
    items->AddSpin();
    items->SpendSpin(2);
    EXPECT_EQ(Prefs::GetInt("Spins"), 1);
}

TEST(Boosts, BoughtOnesAreStoredTogetherWithTheCoinsThatPaid) {
    Prefs::SetInt("Gems", 100);
    const auto boosts = BoostManager::Instance();
    EXPECT_TRUE(boosts->BuyBoost(Bomb, 3, 90));
    EXPECT_FALSE(boosts->BuyBoost(Bomb, 3, 90));
    EXPECT_TRUE(boosts->SpendBoost(Bomb));
    EXPECT_FALSE(boosts->SpendBoost(Magic));

    // Read back with no pause or quit in between, as after a kill.
    boosts->Init();
    EXPECT_EQ(boosts->GetBoostCount(Bomb), 2);
    EXPECT_EQ(boosts->GetBoostCount(Sheild), 1);
    EXPECT_EQ(Prefs::GetInt("Gems"), 10);
    EXPECT_EQ(EventHits("Gems"), Texts{"Spend,BombBoostBuy,90"});
    EXPECT_EQ(EventHits("Boost"), Texts{"Bomb,Purchased,3"});
}

TEST(Boosts, AreFreeAndKeptApartOnlyOnTheLevelThatIntroducesThem) {
    const auto boosts = BoostManager::Instance();
    boosts->AddBoost(Bomb, 5);
    SetHighestLevel(GlobalData::Level = 7);
    PretendSceneLoad(Constants::Levels::GAME);
    EXPECT_TRUE(boosts->BuyBoost(Bomb, 2, 0));
    EXPECT_TRUE(boosts->SpendBoost(Bomb));
    // The two free ones are counted apart from the 5 owned: 2 - 1 leaves 1, and the 5 reappear
    // untouched on level 8, where a price of 0 is refused.
    EXPECT_EQ(boosts->GetBoostCount(Bomb), 1);

    SetHighestLevel(GlobalData::Level = 8);
    EXPECT_FALSE(boosts->BuyBoost(Bomb, 2, 0));
    EXPECT_EQ(boosts->GetBoostCount(Bomb), 5);
}

TEST(Boosts, PricesRoundHalvesToEven) {
    SetRemote("boost_price_multiplier", 1.1);
    // With a base price of 35 the product is 38.5, which goes down to the even 38, while 25 gives
    // 27.5, which goes up to 28.
    for (auto [boost, price] : {std::pair(Bomb, 38), {PeekUp, 28}, {Fireball, 44}})
        EXPECT_EQ(BoostManager::Instance()->GetOrigCost(boost), price) << EnumName(boost);
}

TEST(Boosts, TimedOnesRunOnFromTheirEndOrFromNow) {
    const auto boosts = BoostManager::Instance();
    boosts->AddBoost(Infinite_Arrow, 60);
    boosts->AddBoost(Infinite_Arrow, 60);
    boosts->Init();
    EXPECT_EQ(boosts->GetTimeRemainingForInfiniteBoost(Infinite_Arrow), TimeSpan(2, 0, 0));
    Clock::Advance(TimeSpan::FromHours(5));
    boosts->AddBoost(Infinite_Arrow, 60);
    // The two hours ran out three hours ago, so the new hour counts from now. Counted from the old
    // end it would already be over.
    EXPECT_EQ(boosts->GetTimeRemainingForInfiniteBoost(Infinite_Arrow), TimeSpan(1, 0, 0));
}

TEST(BoostSelection, HoldsOneClassAndPaysForAllButTheFreeOne) {
    const auto boosts = BoostManager::Instance();
    boosts->AddBoost(Arrow);
    boosts->AddBoost(Splash);
    boosts->TogglePreLevelBoost(Arrow);
    boosts->TogglePreLevelBoost(Freeze);
    EXPECT_EQ(boosts->preLevelBoosts, std::vector{Freeze});
    boosts->TogglePreLevelBoost(Splash);
    boosts->AddFreeAwardedBoost(Arrow);
    // Toggling Splash displaced Freeze, as Freeze had displaced Arrow, but an awarded boost is
    // added beside the chosen one.
    EXPECT_EQ(boosts->preLevelBoosts, (std::vector{Splash, Arrow}));

    SetHighestLevel(60);
    std::vector offered{Arrow, Fireball, Bomb};
    // A random pick can be compared with one value only because a single candidate is left; Arrow,
    // for one, is already selected.
    EXPECT_EQ(boosts->GetRandomBoost(offered), Bomb);

    boosts->MarkPreLevelBoostUsed();
    EXPECT_EQ(boosts->GetBoostCount(Splash), 0);
    EXPECT_EQ(boosts->GetBoostCount(Arrow), 1);
    EXPECT_FALSE(boosts->IsFreeBoost(Arrow));
    PretendSceneLoad(Constants::Levels::MENU);
    EXPECT_FALSE(boosts->IsAnyPreLevelBoostActivated());
}

TEST(BoostTexts, HaveTheirAmountsFilledIn) {
    TextStrings::Instance();
    EXPECT_EQ(Extensions::GetName(PlusBalls), "5 bubbles");
    EXPECT_EQ(Extensions::GetName(Freeze), "Freeze Board");
    EXPECT_EQ(Extensions::GetDescription(Freeze), "Freeze the board for 10 seconds");
    LogCapture log;
    EXPECT_EQ(Extensions::GetName(ThreeBomber), "");
    EXPECT_TRUE(log.Contains("Unknown Boost Get Name: ThreeBomber"));
}

TEST(TimelyBonus, StaysHiddenForItsDelayAcrossARestart) {
    constexpr auto LIFE = TimelyEventsManager::BonusEvents::Life;
    EXPECT_TRUE(TimelyEventsManager::CheckVisibility(LIFE));
    TimelyEventsManager::ResetTime(LIFE);
    Clock::Advance(TimeSpan::FromSeconds(999));
    TimelyEventsManager::Initilize();
    EXPECT_FALSE(TimelyEventsManager::CheckVisibility(LIFE));
    Clock::Advance(TimeSpan::FromSeconds(1));
    // The delay ends with the 1,000th second, 999 being too few.
    EXPECT_TRUE(TimelyEventsManager::CheckVisibility(LIFE));
}

} // namespace
} // namespace zorbel::test
