#pragma once

#include "platform/core/Enum.h"

namespace zorbel {

/// Why coins, lives or boosts changed hands. Analytics receives the name and stored gifts hold the number, so neither
/// the spelling nor the order may change.
ENUM(ReasonLabel, Unknown, Testing, Purchased, SpinWheelGift, LocalGift, QuestGift, AdminGift, AchievementBoxGift,
     RateGift, FbGifts, SharingGift, SocialRewardDefault, SocialRewarTwitterShare, SocialRewardFbLogin,
     SocialRewardFbInvite, SocialRewardFbShare, DoubleUpGift, AnniversaryGift, BuildOClock, RewardedVideo,
     FirebaseChurnGift, LevelRushGift, ImmediateNotificationGift, ContinueBuy, SpinWheelBuy, LifeBuy, BoostBuy,
     FBConnect, AppleConnect, BossDefeated, BonusLevelBuy, NeverlandTicket, NeverlandChestSilver, NeverlandChestGold,
     DuckHunt, TutorialLeftOver, TourneyLeague, TourneyGlobal, FriendReferal_Invite, FriendReferal_Accept, IceRush,
     WelcomePackSaleBuy, DeadUserGift, MapVideoRoulette, SpecialItemSale, WinPopup_GiftBox, Winpopup_SpecialDeal,
     RewardedBoost, KeyRushReward, CatchTheThiefReward, ZidivuvIrirReward, BubbleChest, LanternPurchase, SeasonReward,
     MultiplayerRace, Welcome_Pack_Daily_Reward, Premium_Pack_Daily_Reward, GoldPiggyBankTutorial, GoldPiggyBank,
     CoinBonanza, PowerUpRush, FuelTimer, StarDuel, FeedingFrenzy, DailyRewardBonus, ZidivuvIrirPaidReward,
     PuzzleQuestReward, BonusLevels, FreeRaid, WagerEvent, LoveTaleGifts, LoveTalePurchase, TimelyBonus);

} // namespace zorbel
