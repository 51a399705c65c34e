/*
 * Follows a reward earned by a social action or a video until it is paid. With no pop-up open it
 * is paid at once; with one open it waits for the collect button and is meanwhile kept in the
 * pending gift list. A waiting reward must be paid once, whether it is collected, replaced by
 * another of its kind or left behind when the pop-up closes. The remaining tests check who is
 * offered rewards and what an action is worth in lives.
 */
#include "rewards/social/SocialRewardsUI.h"

#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "rewards/GiftUI.h"
#include "rewards/social/CollectReward.h"
#include "rewards/social/QelSocialRewarder.h"
#include "rewards/social/SocialRewardActionButton.h"
#include "rewards/social/SocialRewardsPopUp.h"
#include "services/analytics/LocalAnalytics.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

class SocialRewards : public testing::Test {
protected:
    void SetUp() override {
        UsePlainLevels();
        SetHighestLevel(50);
        SpawnScreenHosts();
        ItemManager::Instance();
        TextStrings::Instance();
        host = Spawn("use: ScreenCanvas\nSocialRewardsUI: {}")->GetComponent<SocialRewardsUI>();
        RunFrames();
    }

    // Opens the pop-up on its gold page and gives it a second to appear. The result can be null,
    // so callers assert it before use.
    Ref<SocialRewardsPopUp> Open() {
        host->Show(RewardType::GOLD);
        RunSeconds(1);
        return host->GetComponentInChildren<SocialRewardsPopUp>();
    }

    Ref<SocialRewardsUI> host;
};

TEST_F(SocialRewards, ARewardEarnedWithNoPopUpOpenIsPaidAtOnce) {
    QelSocialRewarder::Instance()->RewardUser(SocialReward{RewardType::GOLD, 4}, ReasonLabel::RewardedVideo);
    EXPECT_EQ(ItemManager::Gems, 4);
}

TEST_F(SocialRewards, AWaitingRewardIsPaidWhenAnotherReplacesItOrThePopUpCloses) {
    const auto popup = Open();
    ASSERT_TRUE(popup);
    SocialRewardsUI::RewardUser(SocialReward{RewardType::GOLD, 3}, ReasonLabel::RewardedVideo);
    EXPECT_TRUE(SocialRewardsUI::IsCollectButtonActive(RewardType::GOLD));
    // Nothing is paid while the reward waits for its button.
    EXPECT_EQ(ItemManager::Gems, 0);
    SocialRewardsUI::RewardUser(SocialReward{RewardType::GOLD, 5}, ReasonLabel::RewardedVideo);
    // One reward of a kind can wait at a time. The new five coins push out the waiting three,
    // which are paid and not lost.
    EXPECT_EQ(ItemManager::Gems, 3);
    popup->Close();
    // Read before any time passes, so Close itself pays the waiting coins: 3 + 5 = 8.
    EXPECT_EQ(ItemManager::Gems, 8);
    RunSeconds(1);
    EXPECT_FALSE(SocialRewardsUI::IsRewardPending());
}

TEST_F(SocialRewards, AWaitingRewardIsStoredWithThePendingGiftsAndPaidOnce) {
    const auto gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
    // Reads the preference anew at each call, so it shows what a game closed at that moment would
    // find.
    const auto stored = [] {
        return QelJsonConvert::DeserializePlayerPrefs<std::vector<GiftReward>>(GiftUI::PP_KEY_PENDING_GIFTS);
    };
    const auto popup = Open();
    ASSERT_TRUE(popup);
    SocialRewardsUI::RewardUser(SocialReward{RewardType::GOLD, 3}, ReasonLabel::RewardedVideo);
    // A game closed now finds the watched video's coins in the pending list.
    ASSERT_EQ(stored().size(), 1u);
    EXPECT_EQ(stored()[0].quantity, 3);
    // Opened again, the pop-up shows the same reward; it pays nothing yet.
    host->Show(RewardType::GOLD);
    RunSeconds(1);
    EXPECT_EQ(ItemManager::Gems, 0);
    popup->rewarderCollectBtn->OnClick();
    // The gift screen must be idle and the list empty: the coins have then arrived and their entry
    // is gone.
    ASSERT_TRUE(RunUntil([&] { return gifts->IsNotAwardingGift() && stored().empty(); }, 10));
    // Two more seconds give a second payment of the same reward the chance to show up.
    RunSeconds(2);
    EXPECT_EQ(ItemManager::Gems, 3);

    // Makes room for the life, so that its arrival can be seen in the count.
    ItemManager::Instance()->SpendLife(2);
    const int lives = ItemManager::Lifes;
    SocialRewardsUI::RewardUser(SocialReward{RewardType::LIFE, 1}, ReasonLabel::RewardedVideo);
    EXPECT_EQ(stored().size(), 1u);
    // The button still stands on gold from opening and collects the kind it is set to, so it has
    // to be switched before the click.
    popup->rewarderCollectBtn->SetRewardType(RewardType::LIFE);
    popup->rewarderCollectBtn->OnClick();
    // No time runs between the click and these checks: the life is added, and its stored entry
    // removed, within the click.
    EXPECT_EQ(ItemManager::Lifes, lives + 1);
    EXPECT_TRUE(stored().empty());
}

TEST_F(SocialRewards, TheCollectButtonPaysTheShownKindAndKeepsTheOther) {
    const auto popup = Open();
    ItemManager::Instance()->SpendLife(2);
    const int lives = ItemManager::Lifes;
    SocialRewardsUI::RewardUser(SocialReward{RewardType::LIFE, 1}, ReasonLabel::RewardedVideo);
    // Rewards of different kinds wait side by side. The gold does not push out the life, unlike a
    // second gold reward.
    SocialRewardsUI::RewardUser(SocialReward{RewardType::GOLD, 10}, ReasonLabel::RewardedVideo);
    popup->rewarderCollectBtn->OnClick();
    EXPECT_EQ(ItemManager::Gems, 10);
    EXPECT_EQ(ItemManager::Lifes, lives);
    // The life was neither paid nor dropped and can still be collected.
    EXPECT_TRUE(SocialRewardsUI::IsCollectButtonActive(RewardType::LIFE));
}

TEST_F(SocialRewards, OnlyPlayersFromLevelFiftyWhoHaveSpentLittleSeeThem) {
    const auto rewarder = QelSocialRewarder::Instance();
    EXPECT_TRUE(rewarder->CanShowRewards());
    // The limit lies between 24, which still passes, and 25, which does not.
    LocalAnalytics::Instance()->LocalData().TierValue = 24;
    EXPECT_TRUE(rewarder->CanShowRewards());
    LocalAnalytics::Instance()->LocalData().TierValue = 25;
    EXPECT_FALSE(rewarder->CanShowRewards());
    // Takes the spending out of play, so that level 49 alone is the cause of the refusal below.
    LocalAnalytics::Instance()->LocalData().TierValue = 0;
    SetHighestLevel(49);
    EXPECT_FALSE(rewarder->CanShowRewards());
    EXPECT_FALSE(rewarder->IsAvailable(RewardAction::FB_LOGIN)) << "not within the first day";
}

TEST_F(SocialRewards, AVideoIsWorthALifeOnlyToAPlayerWithoutLives) {
    SetHighestLevel(400);
    EXPECT_EQ(SocialRewardActionButton::MyLifeRewards(RewardAction::WATCH_VIDEO), 0);
    // Spends every life, as the video offers one just when none are left. The login is then worth
    // its six in the same state.
    ItemManager::Instance()->SpendLife(ItemManager::Lifes);
    EXPECT_EQ(SocialRewardActionButton::MyLifeRewards(RewardAction::WATCH_VIDEO), 1);
    EXPECT_EQ(SocialRewardActionButton::MyLifeRewards(RewardAction::FB_LOGIN), 6);
}

} // namespace
} // namespace zorbel::test
