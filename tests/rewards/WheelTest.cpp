#include "rewards/wheel/LuckyWheel.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/storage/Prefs.h"
#include "rewards/GiftUI.h"
#include "rewards/wheel/RewardVideoRoulette.h"
#include "rewards/wheel/SpinWheelPrizes.h"
#include "rewards/wheel/SpinWheelUI.h"
#include "rewards/wheel/SpinWheelUI_Store.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using enum GiftType;

TEST(LuckyWheel, HeldLongerTurnsFasterUpToAPoint) {
    const struct {
        float held, speed;
    } cases[] = {{0.3f, 150}, {1, 300}, {5, 900}, {LuckyWheel::BUTTON_PRESS_TIME, 750}};
    for (auto [held, speed] : cases)
        EXPECT_EQ(LuckyWheel::MaxSpeedFor(held), speed) << held;
}

TEST(LuckyWheel, PlansItsStopWithTheMostWholeTurnsThatFitInEightSeconds) {
    EXPECT_NEAR(LuckyWheel::StopSeconds(100, 22.5f, 300), 7.74f, 0.01f);
    EXPECT_NEAR(LuckyWheel::StopSeconds(359, 22.5f, 150), 9.36f, 0.01f);
    EXPECT_EQ(LuckyWheel::SlotAt(45), 0);
    EXPECT_EQ(LuckyWheel::SlotAt(359.9f), 7);
}

TEST(LuckyWheel, ComesToRestInThePresetSlotFromWhereverItStands) {
    const auto wheel = Spawn("LuckyWheel: {wheelImage: Art}\n/Art: {}")->GetComponent<LuckyWheel>();
    for (const int slot : {0, 3, 7, 5}) {
        int result = -1;
        wheel->Initialize(slot, {}, [] {}, [&](int at) { result = at; });
        wheel->SpinWithOutTap();
        ASSERT_TRUE(RunUntil([&] { return result >= 0; }, 15)) << slot;
        EXPECT_EQ(result, slot);
    }
    LogCapture log;
    wheel->Initialize(9, {}, {}, {});
    EXPECT_EQ(wheel->TargetAngle(), 7.5f * 45);
    EXPECT_EQ(log.errors, std::vector<std::string>{"Wheel.Initialize. Result must be with 0 and 8"});
}

TEST(SpinWheelPrizes, BoughtSpinsCostMoreEachTimeUpToEighty) {
    std::vector<int> prices;
    for (int bought = 0; bought < 9; ++bought) {
        int index = bought;
        prices.push_back(SpinWheelPrizes::GetSpinPrice(index));
    }
    EXPECT_EQ(prices, (std::vector<int>{20, 30, 40, 50, 60, 70, 80, 80, 80}));
    EXPECT_EQ(SpinWheelPrizes::GetSection(JACKPOT), 1);
    EXPECT_EQ(SpinWheelPrizes::GetPrize(6), LIFE);
}

class Wheels : public testing::Test {
protected:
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
    EXPECT_EQ(Prefs::GetInt(ItemManager::PP_KEY_SPINS, -1), 0);
    const auto stored = Stored();
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored, popup->PrizeOfTheSpin());
    ASSERT_TRUE(RunUntil([&] { return !popup->IsWheelSpinning() || !popup->Owner().IsActive(); }, 20));
    ASSERT_TRUE(RunUntil([&] { return gifts->IsNotAwardingGift() && Stored().empty(); }, 20));
}

TEST_F(Wheels, ASecondTapOnSpinWhileTheWheelTurnsAddsNoSecondPrize) {
    const auto popup = SpawnWheel();
    popup->Show();
    RunFrames();
    ASSERT_EQ(ItemManager::Spins, 1);
    const test::LogCapture log;
    popup->wheel->SpinWithOutTap();
    const auto stored = Stored();
    RunFrames(5);
    popup->wheel->SpinWithOutTap();
    EXPECT_EQ(Stored(), stored) << "one spin, one prize";
    EXPECT_FALSE(log.Contains("Cannot spend spins"));
}

TEST_F(Wheels, ATapOnBuyWhileASpinIsHeldTakesNoCoins) {
    ItemManager::Instance()->AddGems(100, ReasonLabel::Testing);
    const auto popup = SpawnWheel();
    ASSERT_EQ(ItemManager::Spins, 1);
    popup->BuySpinClicked();
    EXPECT_EQ(ItemManager::Gems, 100);
    EXPECT_EQ(Prefs::GetInt(SpinWheelUI::BUY_INDEX_KEY, 0), 0);
}

TEST_F(Wheels, TheLockedTileSaysFromWhichLevelItOpens) {
    SetHighestLevel(12);
    SetRemote("TQN604_wheelReward_level", 15);
    const auto tile = Spawn("use: ScreenCanvas\n/SafeArea/Tile: {use: Rewards/SpinTile}")
                          ->GetComponentInChildren<SpinWheelUI_Store>();
    RunFrames();
    ASSERT_TRUE(tile->IsLocked());
    ASSERT_TRUE(tile->lockedNote);
    EXPECT_TRUE(tile->lockedNote->Owner().IsActive());
    EXPECT_EQ(tile->lockedNote->Get(), "Unlock at Level 15");
    EXPECT_EQ(ItemManager::Spins, 0);
}

TEST_F(Wheels, TheJackpotsBoostIsCoinsWhileNoBoostIsUnlocked) {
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
    const auto stored = Stored();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].quantity, RewardVideoRoulette::CoinsOf(static_cast<int>(roulette->Drawn())));
    ASSERT_TRUE(RunUntil([&] { return ItemManager::Gems > 0 && gifts->IsNotAwardingGift(); }, 20));
    RunSeconds(2);
    EXPECT_EQ(ItemManager::Gems, stored[0].quantity);
    EXPECT_TRUE(Stored().empty());
}

} // namespace
} // namespace zorbel::test
