/*
 * Checks the daily tourney, first its separate rules and then the manager that runs it. The rules
 * cover the day's window, the rivals' waking hours and kinds, the standings and the prizes. The
 * manager is driven by map visits and a clock moved by hand: a visit starts a day's tourney, and a
 * visit after its end either holds a reward or starts the next one. A held reward blocks the next
 * tourney until RewardCollected is called and the map is visited again.
 */
#include "foundation/time/UnbiasedTime.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "rewards/GiftManager.h"
#include "support/GameData.h"
#include "support/Harness.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/TourneyRewardPopupView.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using namespace NewTourney;

// The text must be a valid time, as the parsed result is dereferenced without a check.
DateTime At(const char* text) {
    return *DateTime::TryParse(text);
}

TEST(TourneyDay, RunsFromOneSecondPastMidnightToOneSecondBefore) {
    const auto [start, end] = DayWindow(At("2026-03-03T15:00:00Z"));
    EXPECT_EQ(start, At("2026-03-03T00:00:01Z"));
    EXPECT_EQ(end, At("2026-03-03T23:59:59Z"));
    // Half a second past the end no longer belongs to the day, so the window of the following day
    // is returned.
    const auto [nextStart, nextEnd] = DayWindow(At("2026-03-03T23:59:59.5Z"));
    EXPECT_EQ(nextStart, At("2026-03-04T00:00:01Z"));
    EXPECT_EQ(nextEnd, At("2026-03-04T23:59:59Z"));
}

TEST(TourneyBots, PlayOnlyInTheFifteenHoursAfterWakingUp) {
    PlayerData bot;
    bot.WakeUpHour = 10;
    for (int hour = 0; hour < 24; ++hour) {
        // The hour of waking is itself excluded. Waking at 10 gives the hours 11 to 25, which wrap
        // past midnight to 11 to 23, 0 and 1: fifteen in all.
        const bool awake = hour >= 11 || hour <= 1;
        EXPECT_EQ(bot.CanPlay(At("2026-03-03T00:00:00Z").AddHours(hour)), awake) << hour;
    }
    // Waking at 0 needs no wrap: hour 0 is out, 15 is the last hour of play and 16 is out again.
    bot.WakeUpHour = 0;
    EXPECT_FALSE(bot.CanPlay(At("2026-03-03T00:30:00Z")));
    EXPECT_TRUE(bot.CanPlay(At("2026-03-03T15:30:00Z")));
    EXPECT_FALSE(bot.CanPlay(At("2026-03-03T16:30:00Z")));
}

TEST(TourneyBots, PlayByTheirKindsGapsLevelsAndOdds) {
    const struct {
        PlayerType type;
        int gap, levels;
        float odds;
    } kinds[] = {{PlayerType::ActiveBot, 7200, 10, 95},
                 {PlayerType::GoodBot, 14400, 8, 90},
                 {PlayerType::PassiveBot, 21600, 6, 85},
                 {PlayerType::LoserBot, 28800, 4, 75}};
    for (const auto& kind : kinds) {
        const PlayerData bot = PlayerData::CreateBot(kind.type, At("2026-03-03T00:00:01Z"));
        EXPECT_EQ(bot.SessionGapInSec, kind.gap) << static_cast<int>(kind.type);
        EXPECT_EQ(bot.NoOfMaxLevelCanPlay, kind.levels) << static_cast<int>(kind.type);
        EXPECT_EQ(bot.WinProbability, kind.odds) << static_cast<int>(kind.type);
    }
}

TEST(TourneyStandings, PutThePlayerAheadOfRivalsWithAsManyStars) {
    NewTourneyData data;
    data.PlayerDataList.resize(24);
    for (auto& bot : data.PlayerDataList)
        bot.playerType = PlayerType::LoserBot;
    // The player has no stars, like 23 of the rivals, and stands second behind the one with 4.
    // Once all rivals have a star, she drops to the end.
    data.PlayerDataList[5].TotalStars = 4;
    EXPECT_EQ(data.Standings()[1].playerType, PlayerType::Myself);
    for (auto& bot : data.PlayerDataList)
        bot.TotalStars = 1;
    EXPECT_EQ(data.Standings().back().playerType, PlayerType::Myself);
}

TEST(TourneyPrizes, GoToTheFirstThreePlaces) {
    // Ranks outside the first three, including 0 and -1, must give an empty prize.
    for (const auto [rank, powerUps, coins] :
         {std::tuple{1, 2, 30}, {2, 1, 20}, {3, 0, 10}, {4, 0, 0}, {0, 0, 0}, {-1, 0, 0}}) {
        const auto prize = PrizePattern::ForRank(rank);
        EXPECT_EQ(prize.PowerUp, powerUps) << rank;
        EXPECT_EQ(prize.Coin, coins) << rank;
    }
    // Third place has no power-ups, and that zero must not become a gift of its own: only the
    // coins remain.
    const auto third = TourneyRewardPopupView::PrizeGifts(PrizePattern::ForRank(3), ReasonLabel::TourneyLeague);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].type, GiftType::GEMS);
    EXPECT_EQ(third[0].quantity, 10);
    SetHighestLevel(200);
    // Quantities are added up rather than gifts counted, so the two power-ups may come as two
    // gifts or as one of two.
    int items = 0;
    for (const auto& gift : TourneyRewardPopupView::PrizeGifts(PrizePattern::ForRank(1), ReasonLabel::TourneyLeague))
        items += gift.type == GiftType::GEMS ? 0 : gift.quantity;
    EXPECT_EQ(items, 2);
}

struct Tourney : ::testing::Test {
    Ref<NewTourneyManager> tourney = NewTourneyManager::Instance();

    // Level 40 is the first that gets a tourney. At 15:00 the rivals have had hours to play, and
    // nine more hours pass the day's end.
    Tourney() {
        SetHighestLevel(40);
        Clock::Advance(TimeSpan::FromHours(5)); // 15:00 of the tourney's day
    }
};

TEST_F(Tourney, StartsAtTheFirstMapVisitWithTheRivalsAlreadyPlaying) {
    SetHighestLevel(39);
    tourney->OnMapLoaded();
    EXPECT_FALSE(tourney->TourneyEventData);
    SetHighestLevel(40);
    tourney->OnMapLoaded();
    ASSERT_TRUE(tourney->IsEventLive());
    // The rivals' play varies, so only a total above zero is expected.
    int stars = 0;
    for (const auto& bot : tourney->TourneyEventData->PlayerDataList)
        stars += bot.TotalStars;
    EXPECT_GT(stars, 0);
    // The board holds the 24 rivals and the player.
    EXPECT_EQ(tourney->GetLeaderboard().size(), 25u);
}

TEST_F(Tourney, CountsALevelsBestStarsOnce) {
    tourney->OnMapLoaded();
    tourney->AddMyStars(57, 2);
    // Level 57 counts its best, 3, and not 2 + 3; with 1 from level 60 that makes 4.
    tourney->AddMyStars(57, 3);
    tourney->AddMyStars(60, 1);
    EXPECT_EQ(tourney->TourneyEventData->GetMyStars(), 4);
    EXPECT_EQ(tourney->TourneyEventData->MyData.TotalStars, 4);
    // From 15:00 this reaches midnight, one second past the end at 23:59:59. No map visit follows,
    // so the old tourney is still there and must refuse the new stars.
    Clock::Advance(TimeSpan::FromHours(9));
    tourney->AddMyStars(61, 3);
    EXPECT_EQ(tourney->TourneyEventData->GetMyStars(), 4);
}

TEST_F(Tourney, AWinningDayHoldsTheNextOneUntilItsPrizeIsOpened) {
    tourney->OnMapLoaded();
    // Waking at 23 means playing from 0 to 14, and it is already 15:00, so the rivals stay at 0
    // and 3 stars are enough to win.
    for (auto& bot : tourney->TourneyEventData->PlayerDataList)
        bot.WakeUpHour = 23, bot.TotalStars = 0, bot.starsUpdateTime = At("2026-03-04T00:00:00Z");
    tourney->AddMyStars(40, 3);
    Clock::Advance(TimeSpan::FromDays(1));
    tourney->OnMapLoaded();
    EXPECT_EQ(tourney->CurrentRank(), 1);
    EXPECT_TRUE(tourney->CanShowRewardPopup);
    EXPECT_FALSE(tourney->IsEventLive());
    // A second visit must not slip past the unopened prize and start the new day.
    tourney->OnMapLoaded();
    EXPECT_FALSE(tourney->IsEventLive());

    tourney->RewardCollected();
    tourney->OnMapLoaded();
    EXPECT_TRUE(tourney->IsEventLive());
    EXPECT_EQ(tourney->TourneyEventData->GetMyStars(), 0);
}

// Third place is the last that is paid: the manager holds its reward, and the next tourney waits, until it is claimed.
// Fourth place has none, and the next day's tourney begins at once.
TEST_F(Tourney, ThirdPlaceHoldsItsRewardAndTheNextTourneyUntilClaimedAndFourthNeither) {
    for (const auto [rank, paid] : {std::pair(3, true), {4, false}}) {
        SCOPED_TRACE(rank);
        DestroyNow(tourney->Owner());
        // Without this, the new manager could take up the tourney stored by the round before. It
        // has to happen before Instance is called again.
        Prefs::DeleteKey(NewTourneyManager::PP_PLAYER_PROGRESS);
        tourney = NewTourneyManager::Instance();
        tourney->OnMapLoaded();
        ASSERT_TRUE(tourney->IsEventLive());
        // The rivals sleep through the day, and those ahead of the player have more stars than she will.
        auto& rivals = tourney->TourneyEventData->PlayerDataList;
        // The clock is not set back between rounds, so the second one plays a day later. The far
        // date lies beyond both.
        for (auto& rival : rivals)
            rival.WakeUpHour = 23, rival.TotalStars = 0, rival.starsUpdateTime = At("2099-01-01T00:00:00Z");
        // For rank 3 two rivals get 10 stars, for rank 4 three, against the player's 3.
        for (int ahead = 0; ahead < rank - 1; ++ahead)
            rivals[static_cast<std::size_t>(ahead)].TotalStars = 10;
        tourney->AddMyStars(40, 3);
        Clock::Advance(TimeSpan::FromDays(1));
        // The rank and reward are read before the map visit, because in fourth place that visit
        // replaces the tourney they belong to.
        tourney->GetLeaderboard();
        EXPECT_EQ(tourney->CurrentRank(), rank);
        EXPECT_EQ(tourney->IsRewardAvailable(), paid);
        tourney->OnMapLoaded();
        EXPECT_EQ(tourney->CanShowRewardPopup, paid);
        EXPECT_EQ(tourney->IsEventLive(), !paid) << "the next tourney";
        if (!paid)
            continue;
        tourney->OnMapLoaded();
        EXPECT_FALSE(tourney->IsEventLive()) << "the next tourney waits for the claim";
        // Claiming clears the reward at once, but the next tourney begins only with the visit
        // after it.
        tourney->RewardCollected();
        EXPECT_FALSE(tourney->IsRewardAvailable());
        tourney->OnMapLoaded();
        EXPECT_TRUE(tourney->IsEventLive());
    }
}

} // namespace
} // namespace zorbel::test
