/*
 * Covers the two prize wheels, from the turning of the disc to the coins in the player's purse.
 * Plain tests check the arithmetic of speed, stopping and slots and the tables of prizes and
 * prices. The fixture tests then run whole spins, in which the prize is stored as the wheel
 * starts, so the animation shows a result that is already fixed. Free spins, the roulette and its
 * video each rest on a timed event, which the tests read or set to see whether it restarts. Lives,
 * coins, level, spending and language are shared state that each test sets for itself.
 */
#include "rewards/wheel/LuckyWheel.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/scene/RectTransform.h"
#include "platform/storage/Prefs.h"
#include "rewards/GiftUI.h"
#include "rewards/wheel/RewardRouletteButton.h"
#include "rewards/wheel/RewardVideoRoulette.h"
#include "rewards/wheel/SpinWheelPrizes.h"
#include "rewards/wheel/SpinWheelUI.h"
#include "rewards/wheel/SpinWheelUI_Store.h"
#include "services/analytics/LocalAnalytics.h"
#include "story/pass/ZidivuvIrirManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <set>

namespace zorbel::test {
namespace {

using enum GiftType;

TEST(LuckyWheel, HeldLongerTurnsFasterUpToAPoint) {
    // Speed grows by 300 for each second held, within limits: 1 gives 300 and 2.5 gives 750, but
    // 0.3 gives 150 and not 90, and 5 gives 900 and not 1500.
    const struct {
        float held, speed;
    } cases[] = {{0.3f, 150}, {1, 300}, {5, 900}, {LuckyWheel::BUTTON_PRESS_TIME, 750}};
    for (auto [held, speed] : cases)
        EXPECT_EQ(LuckyWheel::MaxSpeedFor(held), speed) << held;
}

TEST(LuckyWheel, PlansItsStopWithTheMostWholeTurnsThatFitInEightSeconds) {
    // The target 22.5 is the middle of slot 0. The second case starts at half the speed and takes
    // 9.36 seconds, so eight seconds limit the turns that are added and not the length of the
    // spin.
    EXPECT_NEAR(LuckyWheel::StopSeconds(100, 22.5f, 300), 7.74f, 0.01f);
    EXPECT_NEAR(LuckyWheel::StopSeconds(359, 22.5f, 150), 9.36f, 0.01f);
    // Slots are 45 degrees wide, and the upper edge still belongs to the slot below it: 45 is in
    // slot 0, and 359.9 in slot 7.
    EXPECT_EQ(LuckyWheel::SlotAt(45), 0);
    EXPECT_EQ(LuckyWheel::SlotAt(359.9f), 7);
}

TEST(LuckyWheel, ComesToRestInThePresetSlotFromWhereverItStands) {
    const auto wheel = Spawn("LuckyWheel: {wheelImage: Art}\n/Art: {}")->GetComponent<LuckyWheel>();
    // The same wheel is used throughout, so each spin starts where the last one stopped. The order
    // makes it travel to both higher and lower slots.
    for (const int slot : {0, 3, 7, 5}) {
        // No slot is negative, so -1 stands for a spin that has not reported yet.
        int result = -1;
        wheel->Initialize(slot, {}, [] {}, [&](int at) { result = at; });
        wheel->SpinWithOutTap();
        ASSERT_TRUE(RunUntil([&] { return result >= 0; }, 15)) << slot;
        EXPECT_EQ(result, slot);
    }
    LogCapture log;
    // Valid slots are 0 to 7. A 9 is logged and brought back to the last slot, whose middle is 7.5
    // * 45 = 337.5.
    wheel->Initialize(9, {}, {}, {});
    EXPECT_EQ(wheel->TargetAngle(), 7.5f * 45);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Wheel.Initialize. Result must be with 0 and 8"});
}

TEST(SpinWheelPrizes, BoughtSpinsCostMoreEachTimeUpToEighty) {
    std::vector<int> prices;
    for (int bought = 0; bought < 9; ++bought) {
        // The price function gets a copy, so the loop keeps its own count whatever the call does
        // with its argument.
        int index = bought;
        prices.push_back(SpinWheelPrizes::GetSpinPrice(index));
    }
    // The price is 20 plus 10 for each spin already bought, capped at 80: after two spins 40,
    // after six 80, and after eight still 80.
    EXPECT_EQ(prices, (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 80, 80}));
    EXPECT_EQ(SpinWheelPrizes::GetSection(JACKPOT), 1);
    EXPECT_EQ(SpinWheelPrizes::GetPrize(6), LIFE);
}

TEST(SpinWheelPrizes, EachSectionHoldsItsKindAndEachRouletteSectionItsCoins) {
    const GiftType kinds[] = {GEMS, JACKPOT, FIREBALL, BOMB, ARROW, SNAKE, LIFE, COLORFUL};
    const int coins[] = {20, 50, 3, 5, 4, 2, 10, 5};
    for (int section = 0; section < 8; ++section) {
        // The two lookups must be inverses of each other. If they disagreed, the wheel would stop
        // on one prize and the player would receive another.
        EXPECT_EQ(SpinWheelPrizes::GetPrize(section), kinds[section]) << section;
        EXPECT_EQ(SpinWheelPrizes::GetSection(kinds[section]), section) << section;
        EXPECT_EQ(RewardVideoRoulette::CoinsOf(section), coins[section]) << section;
    }
    // The capture starts after the valid lookups, so the expected errors come from the bad input
    // below.
    const LogCapture log;
    EXPECT_EQ(SpinWheelPrizes::GetPrize(8), GEMS);
    EXPECT_EQ(SpinWheelPrizes::GetSection(INFINITE_LIFE), 0);
    // A roulette section outside the table is worth four coins and, unlike the prize lookups, is
    // not logged: the error list below has two entries.
    EXPECT_EQ(RewardVideoRoulette::CoinsOf(-1), 4);
    EXPECT_EQ(RewardVideoRoulette::CoinsOf(8), 4);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"SpinWheelUI.GetPrize : Invalid section: 8",
                                                    "SpinWheelUI.GetSection : Invalid GiftType: INFINITE_LIFE"}));
}

class Wheels : public testing::Test {
protected:
    // Builds what a spin depends on: levels, a highest level of 15, screen hosts, the item and
    // text singletons, and the gift screen on which prizes fly.
    void SetUp() override {
        UsePlainLevels();
        SetHighestLevel(15);
        SpawnScreenHosts();
        ItemManager::Instance();
        TextStrings::Instance();
        gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
        RunFrames();
    }

    /// The wheel's pop-up on a canvas of its own, not yet shown.
    static Ref<SpinWheelUI> SpawnWheel() {
        return Spawn("use: ScreenCanvas\n/SafeArea/Spin: {use: SpinWheelUI}")->GetComponentInChildren<SpinWheelUI>();
    }

    static std::vector<GiftReward> Stored() {
        return QelJsonConvert::DeserializePlayerPrefs<std::vector<GiftReward>>(GiftUI::PP_KEY_PENDING_GIFTS);
    }

    Ref<GiftUI> gifts;
};

TEST_F(Wheels, TheSpinAndItsPrizeAreStoredTogetherAsTheWheelStarts) {
    const auto popup = SpawnWheel();
    popup->Show();
    RunFrames();
    ASSERT_EQ(ItemManager::Spins, 1) << "the first opening grants the free spin";
    popup->wheel->SpinWithOutTap();
    // Read straight after the start, with no frame between. The spent spin and the stored prize
    // belong together: a game closed right now must not lose the prize, nor keep the spin as well.
    EXPECT_EQ(Prefs::GetInt(ItemManager::PP_KEY_SPINS, -1), 0);
    const auto stored = Stored();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored, popup->PrizeOfTheSpin());
    // Either ending will do: the wheel has stopped, or the pop-up has already been put away.
    ASSERT_TRUE(RunUntil([&] { return !popup->IsWheelSpinning() || !popup->Owner().IsActive(); }, 20));
    // The stored prize leaves the list once it has been paid, so an empty list with an idle gift
    // screen marks the end.
    ASSERT_TRUE(RunUntil([&] { return gifts->IsNotAwardingGift() && Stored().empty(); }, 20));
}

TEST_F(Wheels, ASecondTapOnSpinWhileTheWheelTurnsAddsNoSecondPrize) {
    const auto popup = SpawnWheel();
    popup->Show();
    RunFrames();
    ASSERT_EQ(ItemManager::Spins, 1);
    const test::LogCapture log;
    popup->wheel->SpinWithOutTap();
    // Taken after the first tap and compared again after the second. A second prize would show as
    // a longer or different list.
    const auto stored = Stored();
    RunFrames(5);
    popup->wheel->SpinWithOutTap();
    EXPECT_EQ(Stored(), stored) << "one spin, one prize";
    // The second tap is turned away before it tries to spend a spin; otherwise the failed payment
    // would be logged.
    EXPECT_FALSE(log.Contains("Cannot spend spins"));
}

/// The spin button spins as a hold of two and a half seconds would, and the gauge shows that strength.
TEST_F(Wheels, TheGaugeFillsWhenTheButtonSpinsAsTheHoldItStandsForWould) {
    const auto popup = SpawnWheel();
    popup->Show();
    RunFrames();
    ASSERT_EQ(ItemManager::Spins, 1);
    const auto bar = popup->wheel->tapPowerBar;
    ASSERT_TRUE(bar);
    EXPECT_LT(bar->CurValue(), 0.05f);
    popup->wheel->SpinWithOutTap();
    // The gauge climbs over a set time, and the extra tenth of a second lets it arrive.
    RunSeconds(LuckyWheel::GAUGE_RISE_SECONDS + 0.1);
    // The fill is the hold's share of the longest hold, the same press time that sets the speed.
    EXPECT_NEAR(bar->CurValue(), LuckyWheel::BUTTON_PRESS_TIME / LuckyWheel::MAX_PRESS_TIME, 0.01f);
    EXPECT_TRUE(bar->progressBarFill->Owner().IsActive());
}

TEST_F(Wheels, ATapOnBuyWhileASpinIsHeldTakesNoCoins) {
    ItemManager::Instance()->AddGems(100, ReasonLabel::Testing);
    const auto popup = SpawnWheel();
    // The wheel already holds its spin once spawned, without being shown.
    ASSERT_EQ(ItemManager::Spins, 1);
    popup->BuySpinClicked();
    EXPECT_EQ(ItemManager::Gems, 100);
    // The purchase count stays at zero too, so a refused tap does not raise the next price.
    EXPECT_EQ(Prefs::GetInt(SpinWheelUI::BUY_INDEX_KEY, 0), 0);
}

TEST_F(Wheels, UsingTheFreeSpinRestartsItsDayWhileABoughtSpinLeavesItAndCostsMoreEachTime) {
    const auto hoursToTheFreeSpin = [] {
        return QelEventManager::Instance()->GetTimeRemaining(SpinWheelUI::MY_EVENT_KEY).TotalHours();
    };
    // Sets the free spin's timer to five hours, so the two outcomes are easy to tell apart: about
    // 24 hours means it was restarted, about 5 that it was left alone.
    const auto fiveHoursToGo = [] {
        QelEventManager::Instance()->ResetEventTo(SpinWheelUI::MY_EVENT_KEY, SpinWheelUI::MY_EVENT_HOURS * 3600,
                                                  UnbiasedTime::UtcNow() + TimeSpan::FromSeconds(5 * 3600));
    };
    // Spins bought on an earlier day: the free spin starts their prices again.
    Prefs::SetInt(SpinWheelUI::BUY_INDEX_KEY, 3);
    ItemManager::Instance()->AddGems(100, ReasonLabel::Testing);
    const auto popup = SpawnWheel();
    popup->Show();
    RunFrames();
    ASSERT_EQ(ItemManager::Spins, 1);
    // Granting the free spin has put the purchase count of 3 back to 0, so the next spin costs 20
    // again.
    EXPECT_EQ(Prefs::GetInt(SpinWheelUI::BUY_INDEX_KEY, -1), 0);
    // Spins and waits until both the wheel and the gift have finished. A failed assertion in here
    // leaves just the lambda, not the whole test.
    const auto spinToTheEnd = [&] {
        popup->wheel->SpinWithOutTap();
        ASSERT_TRUE(RunUntil([&] { return !popup->IsWheelSpinning() && gifts->IsNotAwardingGift(); }, 30));
        RunSeconds(1);
    };
    // Has to come before the spin, as the spin is what may restart the timer.
    fiveHoursToGo();
    spinToTheEnd();
    EXPECT_NEAR(hoursToTheFreeSpin(), 24, 0.1) << "the free spin's day starts when it is used";

    for (const int price : {20, 30}) {
        // Read anew in each round, because the prize of the previous spin may have been coins.
        const int coins = ItemManager::Gems;
        popup->BuySpinClicked();
        EXPECT_EQ(ItemManager::Gems, coins - price);
        ASSERT_EQ(ItemManager::Spins, 1);
        fiveHoursToGo();
        spinToTheEnd();
        EXPECT_NEAR(hoursToTheFreeSpin(), 5, 0.1) << "a bought spin leaves the free spin's time";
    }
    // Two spins were bought, and the free one did not count.
    EXPECT_EQ(Prefs::GetInt(SpinWheelUI::BUY_INDEX_KEY, -1), 2);
}

TEST_F(Wheels, APrizeFillsTheMissingLivesAndPaysTheCoinsOfTheFirstGiftThenOfFreePlayersThenOfBuyers) {
    // The prize tops the lives up to five but is never less than one: 1 held gives 4, 3 held gives
    // 2, and a full 5 still gives 1.
    const struct {
        int lives, quantity;
    } lives[] = {{5, 1}, {4, 1}, {3, 2}, {1, 4}};
    for (const auto [held, quantity] : lives) {
        // The rows go downwards, so the difference to spend is never negative: 0, 1, 1 and then 2.
        ItemManager::Instance()->SpendLife(ItemManager::Lifes - held);
        ASSERT_EQ(ItemManager::Lifes, held);
        EXPECT_EQ(SpinWheelUI::GetMyQuantity(LIFE), quantity) << held;
    }
    EXPECT_EQ(SpinWheelUI::GetMyQuantity(BOMB), 1);

    // Gathers the different amounts from 300 draws, enough to see each of the three choices. A set
    // ignores how often each one came.
    const auto coinsDrawn = [] {
        std::set<int> drawn;
        for (int draw = 0; draw < 300; ++draw)
            drawn.insert(SpinWheelUI::GetMyQuantity(GEMS));
        return drawn;
    };
    EXPECT_EQ(coinsDrawn(), (std::set{25, 30, 35}));
    // Giving one gift with this reason ends the first-gift amounts, and from here on the spending
    // tier decides.
    gifts->GiveGift(GiftReward(GEMS, 1, ReasonLabel::SpinWheelGift));
    ASSERT_FALSE(GiftUI::IsFirstGift(ReasonLabel::SpinWheelGift));
    LocalAnalytics::Instance()->LocalData().TierValue = 0;
    EXPECT_EQ(coinsDrawn(), (std::set{7, 9, 10}));
    // A tier of 1 already counts as a buyer and moves the amounts from 7, 9 and 10 to 8, 10 and
    // 12.
    LocalAnalytics::Instance()->LocalData().TierValue = 1;
    EXPECT_EQ(coinsDrawn(), (std::set{8, 10, 12}));
}

// A player who bought the pass while its season is live gets every quantity of the wheel doubled; a bought pass out of
// its season doubles nothing.
TEST_F(Wheels, ThePassBoughtInItsSeasonDoublesEveryPrize) {
    const auto pass = ZidivuvIrirManager::Instance();
    pass->playerProgress.IsPassPurchased = true;
    const auto coinsDrawn = [] {
        std::set<int> drawn;
        for (int draw = 0; draw < 300; ++draw)
            drawn.insert(SpinWheelUI::GetMyQuantity(GEMS));
        return drawn;
    };
    // The pass is bought in both rows and just the level changes. One level short of the unlock
    // the season is not live and nothing doubles; at the unlock 25, 30 and 35 become 50, 60 and
    // 70.
    const struct {
        int level, bombs;
        std::set<int> coins;
    } cases[] = {{UnlockManager::ZIDIVUV_IRIR_UNLOCK_LEVEL - 1, 1, {25, 30, 35}},
                 {UnlockManager::ZIDIVUV_IRIR_UNLOCK_LEVEL, 2, {50, 60, 70}}};
    for (const auto& [level, bombs, coins] : cases) {
        SetHighestLevel(level);
        ASSERT_EQ(pass->IsEventLive(), bombs == 2) << level;
        EXPECT_EQ(SpinWheelUI::GetMyQuantity(BOMB), bombs) << level;
        EXPECT_EQ(coinsDrawn(), coins) << level;
    }
    // The season is still live here, so the purchase alone is taken away. Doubling needs both.
    pass->playerProgress.IsPassPurchased = false;
    EXPECT_EQ(SpinWheelUI::GetMyQuantity(BOMB), 1);
}

// After a prize the wheel slides away and the video roulette slides in, at most once in 12 hours.
TEST_F(Wheels, TheRouletteFollowsAPrizeAtMostOnceInTwelveHours) {
    const auto popup = SpawnWheel();
    // Plays the end of a prize by showing the wheel and sending it out; two seconds let the slides
    // finish.
    const auto prizeDone = [&] {
        popup->Show();
        RunFrames();
        popup->MoveOut();
        RunSeconds(2);
    };
    const auto hoursLeft = [] {
        return QelEventManager::Instance()->GetTimeRemaining(SpinWheelUI::COIN_ROULETTE_EVENT_KEY).TotalHours();
    };
    prizeDone();
    ASSERT_TRUE(SceneObject::FindComponent<RewardVideoRoulette>()) << "the first prize brings the roulette";
    EXPECT_NEAR(hoursLeft(), 12, 0.01);
    // The first prize comes a minute before the 12 hours are over: about 0.016 hours remain, which
    // is near 0, while a restart would read 12. A minute later the time has run out, and the next
    // prize starts it again.
    const struct {
        double secondsLater, hoursLeft;
    } prizes[] = {{12 * 3600 - 60, 0}, {60, 12}};
    for (const auto [secondsLater, left] : prizes) {
        // Moves the clock on by the whole wait, so that twelve hours need no running of frames.
        PauseFor(secondsLater);
        prizeDone();
        EXPECT_NEAR(hoursLeft(), left, 0.02) << "a prize " << secondsLater << " s later";
    }
}

TEST_F(Wheels, TheLockedTileSaysFromWhichLevelItOpens) {
    SetHighestLevel(12);
    // The opening level comes from a remote value: 15 against a highest level of 12 keeps the tile
    // locked.
    SetRemote("TQN604_wheelReward_level", 15);
    const auto tile = Spawn("use: ScreenCanvas\n/SafeArea/Tile: {use: Rewards/SpinTile}")
                          ->GetComponentInChildren<SpinWheelUI_Store>();
    RunFrames();
    ASSERT_TRUE(tile->IsLocked());
    ASSERT_TRUE(tile->lockedNote);
    EXPECT_TRUE(tile->lockedNote->Owner().IsActive());
    // The no-break space keeps the number on the same line as the word before it.
    EXPECT_EQ(tile->lockedNote->Get(), "Unlock at Level\u00A015");
    // A locked tile must not hand out the free spin.
    EXPECT_EQ(ItemManager::Spins, 0);
    // Japanese names the level before the word for opening.
    TextStrings::Instance()->Initialize("JA");
    // Switching the tile off and on makes it write its note again, now in the new language.
    tile->Owner().SetActive(false);
    tile->Owner().SetActive(true);
    EXPECT_EQ(tile->lockedNote->Get(), "レベル15で解放");
    TextStrings::Instance()->Initialize("EN");
}

TEST_F(Wheels, TheJackpotsBoostIsCoinsWhileNoBoostIsUnlocked) {
    // At level 1 no boost is open, so the jackpot's boost part falls back to coins and does not
    // give something the player cannot use.
    SetHighestLevel(1);
    EXPECT_EQ(SpinWheelUI::CheckUnlockedGift().type, GEMS);
    SetHighestLevel(400);
    EXPECT_NE(SpinWheelUI::CheckUnlockedGift().type, GEMS);
}

TEST_F(Wheels, TheRouletteStoresItsCoinsAsItStartsAndPaysThemOnce) {
    const auto roulette = Spawn("use: ScreenCanvas\n/SafeArea/Roulette: {use: RewardVideoRoulette}")
                              ->GetComponentInChildren<RewardVideoRoulette>();
    RunFrames();
    roulette->LuckyWheel_->SpinWithOutTap();
    // Read before any frame runs: the coins are on the list as soon as the wheel is started.
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    // The stored amount must match the section drawn, as that is where the wheel comes to rest.
    EXPECT_EQ(stored[0].quantity, RewardVideoRoulette::CoinsOf(static_cast<int>(roulette->Drawn())));
    ASSERT_TRUE(RunUntil([&] { return ItemManager::Gems > 0 && gifts->IsNotAwardingGift(); }, 20));
    // More time after the first payment, so that a second one would be noticed in the total.
    RunSeconds(2);
    EXPECT_EQ(ItemManager::Gems, stored[0].quantity);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(Wheels, ARouletteVideoCountsOnceAndRestsTheMapsRouletteForAnHour) {
    const auto roulette = Spawn("use: ScreenCanvas\n/SafeArea/Roulette: {use: RewardVideoRoulette}")
                              ->GetComponentInChildren<RewardVideoRoulette>();
    RunFrames();
    Prefs::SetInt(RewardVideoRoulette::ROULETTE_COUNTER, 3);
    // Called directly, as after a finished video. It must raise the counter by one, 3 to 4, and
    // start the hour's rest of the map's button.
    roulette->OnVideoWatched();
    EXPECT_EQ(Prefs::GetInt(RewardVideoRoulette::ROULETTE_COUNTER, 0), 4);
    EXPECT_NEAR(QelEventManager::Instance()->GetTimeRemaining(RewardRouletteButton::EVENT_LAST_SHOWN).TotalHours(), 1,
                0.01);
    EXPECT_FALSE(QelEventManager::Instance()->IsReady(RewardRouletteButton::EVENT_LAST_SHOWN, true));
}

} // namespace
} // namespace zorbel::test
