/*
 * Checks how many bubbles a chest needs and follows an earned chest from the end of a level to its
 * gift on the map. Count, step and last day lie in Prefs; the tests set them first and then let
 * Catch() play a win on a chest view of its own. The win does not pay anything yet: it leaves a
 * record and a flag in the store, which a later view turns into the gift through GiveReward() and
 * RevealGift().
 */
#include "rewards/chest/BubbleChestUI.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "rewards/GiftUI.h"
#include "rewards/chest/BubbleChestRules.h"
#include "shell/map/LevelSelectController.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

TEST(BubbleChestRules, EachChestNeedsAHundredThenTwoHundredAndFiftyThenFiveHundredAndANewDayAHundredAgain) {
    // From step 2 on the need stays at 500, however high the step. On a new day the next chest
    // needs 100 whatever the step was.
    const struct {
        int step, threshold, next;
    } steps[] = {{0, 100, 250}, {1, 250, 500}, {2, 500, 500}, {3, 500, 500}, {9, 500, 500}};
    for (const auto [step, threshold, next] : steps) {
        EXPECT_EQ(BubbleChestRules::Threshold(step), threshold) << step;
        EXPECT_EQ(BubbleChestRules::NextThreshold(step, false), next) << step;
        EXPECT_EQ(BubbleChestRules::NextThreshold(step, true), 100) << step;
    }
    // 1010 bubbles fill two chests of 500 and leave 10 over.
    EXPECT_EQ(BubbleChestRules::Chests(1010, 500), 2);
    EXPECT_EQ(BubbleChestRules::Remainder(1010, 500), 10);
}

class BubbleChest : public testing::Test {
protected:
    void SetUp() override {
        UsePlainLevels();
        SetHighestLevel(60);
        SpawnScreenHosts();
        // The result is not used; the call makes sure that the manager is there before the gift
        // screen.
        ItemManager::Instance();
        gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
        RunFrames();
    }

    static Ref<BubbleChestUI> Make() {
        return Spawn("use: ScreenCanvas\n/SafeArea/Chest: {use: BubbleChestUI}")
            ->GetComponentInChildren<BubbleChestUI>();
    }
    /// A frontier win with that many bubbles left, all caught.
    void Catch(int bubbles) {
        const auto chest = Make();
        // The order is that of a real win: show the chest, add the bubbles one by one, then report
        // the total. The result is read from the store after the chest has stopped running.
        chest->Show();
        for (int i = 0; i < bubbles; ++i)
            chest->AddBubbles(1);
        chest->AddingBubbleDone(bubbles);
        ASSERT_TRUE(RunUntil([&] { return !chest->bubbleChestRunning; }, 5));
        // Takes away SafeArea with the chest below it, so that no old view is left when the next
        // one is made.
        DestroyNow(chest->Owner().Parent());
    }
    static int Stored() { return Prefs::GetInt(BubbleChestUI::BUBBLE_COUNT_FOR_CHEST, 0); }
    static int Step() { return Prefs::GetInt(BubbleChestUI::BUBBLE_CHEST_MULTIPLIER, 0); }

    Ref<GiftUI> gifts;
};

TEST_F(BubbleChest, AChestEarnedIsStoredUntilTheMapHasPaidItsOneGift) {
    // With 7 more the count is 102, just over the 100 of step 0. The last day is today, so the
    // next chest needs 250 and not 100 again.
    Prefs::SetInt(BubbleChestUI::BUBBLE_COUNT_FOR_CHEST, 95);
    Prefs::SetInt(BubbleChestUI::LAST_DAY, QelExtensions::GetNumDays(Clock::UtcNow()));
    Catch(7);
    const auto record =
        QelJsonConvert::DeserializePlayerPrefs<BubbleChestRewardData>(BubbleChestUI::BUBBLE_CHEST_REWARD_DATA);
    // The record keeps the full 102; the price of the chest is taken off when the reward is given.
    EXPECT_EQ(record.BubbleCountForChest, 102);
    EXPECT_EQ(record.BubbleCountThreshold, 100);
    EXPECT_EQ(record.NextBubbleCountThreshold, 250);
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(QelPlayerPrefs::GetBool(BubbleChestUI::REWARD_AVAILABLE_KEY, false));

    // A new run learns of it from the store alone.
    LevelSelectController::BubbleChestRewardAvailable = false;
    BubbleChestUI::ReadStoredChest();
    ASSERT_TRUE(LevelSelectController::BubbleChestRewardAvailable);

    const auto chest = Make();
    chest->GiveReward();
    // 102 - 100 leaves 2, shown against the threshold of the next chest.
    EXPECT_EQ(chest->count->Get(), "2/250");
    chest->RevealGift();
    ASSERT_TRUE(RunUntil([] { return !LevelSelectController::BubbleChestRewardInProgress; }, 15));
    EXPECT_EQ(Stored(), 2);
    // The default is true, so this passes only if false was really written and not if the key is
    // absent.
    EXPECT_FALSE(QelPlayerPrefs::GetBool(BubbleChestUI::REWARD_AVAILABLE_KEY, true));
    EXPECT_FALSE(LevelSelectController::BubbleChestRewardAvailable);
}

TEST_F(BubbleChest, TheFirstChestOfANewDayAfterTheLargestStepNeedsAHundredAgain) {
    // Step 1 needs 250, and 240 + 10 meets it exactly, which is enough. As the last day was
    // yesterday, the step goes back to 0 and the next chest needs 100, not 500.
    Prefs::SetInt(BubbleChestUI::BUBBLE_CHEST_MULTIPLIER, 1);
    Prefs::SetInt(BubbleChestUI::BUBBLE_COUNT_FOR_CHEST, 240);
    Prefs::SetInt(BubbleChestUI::LAST_DAY, QelExtensions::GetNumDays(Clock::UtcNow()) - 1);
    Catch(10);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(QelJsonConvert::DeserializePlayerPrefs<BubbleChestRewardData>(BubbleChestUI::BUBBLE_CHEST_REWARD_DATA)
                  .NextBubbleCountThreshold,
              100);
}

} // namespace
} // namespace zorbel::test
