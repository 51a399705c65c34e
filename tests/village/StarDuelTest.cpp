/*
 * Checks the star duel from its smallest rules up to the running controller. The first tests call
 * the rules directly: when the rival may gain, how long it rests, which kind comes next and how
 * the bar is shared. The later ones drive the controller through a fixture, by map visits and a
 * clock moved by hand. A visit creates a duel, a visit after its day settles the result, and
 * FinishEvent clears it for the next. Random outcomes are drawn repeatedly and compared as sets or
 * shares.
 */
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "rewards/GiftUI.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "support/GameData.h"
#include "support/Harness.h"
#include "village/duel/StarDuelController.h"
#include "village/duel/StarDuelProgressPopUp.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>

namespace zorbel::test {
namespace {

using namespace StarDuel;

TEST(DuelOpponents, GainOnlyWhileTheirLeadIsSmall) {
    // Against 10 stars an active chaser may gain at a lead of 10 %, not at 20 %.
    EXPECT_TRUE(StarDuelBotsData::CanIncreaseChaserActiveBotStars(10, 11, 0));
    EXPECT_FALSE(StarDuelBotsData::CanIncreaseChaserActiveBotStars(10, 12, 0));
    // The third argument can refuse a gain by itself: the rival trails 5 to 10, yet 50 stops it.
    // It is the same number at which an active chaser goes to rest in the test below.
    EXPECT_FALSE(StarDuelBotsData::CanIncreaseChaserActiveBotStars(10, 5, 50));
    // With no stars on the player's side there is nothing to measure a lead against, and the rival
    // may not gain.
    EXPECT_FALSE(StarDuelBotsData::CanIncreaseChaserActiveBotStars(0, 0, 0));
    // A good chaser at a lead of 14 % needs the coin; at 28 % it gains nothing.
    EXPECT_FALSE(StarDuelBotsData::CanIncreaseChaserGoodBotStars(7, 8, 0, false));
    EXPECT_TRUE(StarDuelBotsData::CanIncreaseChaserGoodBotStars(7, 8, 0, true));
    EXPECT_FALSE(StarDuelBotsData::CanIncreaseChaserGoodBotStars(7, 9, 0, true));
    // A passive one gains only while behind.
    EXPECT_TRUE(StarDuelBotsData::CanIncreasePassiveBotStars(10, 9, 0));
    EXPECT_FALSE(StarDuelBotsData::CanIncreasePassiveBotStars(10, 10, 0));
    // Being one behind is enough in the stars check above, but a third argument of 10 refuses the
    // pin.
    EXPECT_FALSE(StarDuelBotsData::CanIncreasePassiveBotGoldPins(10, 9, 10));
    EXPECT_EQ(StarDuelBotsData::Gain(BotType::None, DuelType::Stars, 10, 0, 0), 0);
    // The gain is drawn at random, so it is sampled twenty times. Either 2 or 3 passes, without a
    // demand that both turn up.
    for (int i = 0; i < 20; ++i) {
        const int gain = StarDuelBotsData::Gain(BotType::Chaser_Active, DuelType::Stars, 10, 0, 0);
        EXPECT_TRUE(gain == 2 || gain == 3) << gain;
    }
}

TEST(DuelOpponents, RestByTheirKindOnceTheyHaveRestedOrScoredTheirSessionsShare) {
    const DateTime now = Clock::UtcNow();
    const struct {
        BotType type;
        int threshold, fewestHours, mostHours;
    } kinds[] = {{BotType::Passive, 20, 10, 14}, {BotType::Chaser_Good, 40, 6, 8}, {BotType::Chaser_Active, 50, 3, 4}};
    for (const auto& kind : kinds) {
        StarDuelData duel;
        duel.OpponentData.Type = kind.type;
        std::set<int> hours;
        // Sixty draws over at most five whole-hour values make a missed one very unlikely, so the
        // set can be compared with the full range, both ends included.
        for (int draw = 0; draw < 60; ++draw) {
            // A call moves the rest into the future, and a rival still resting below its threshold
            // is left alone. Unless the rest is put back into the past, later draws would only
            // repeat the first.
            duel.OpponentInactiveTill = now.AddSeconds(-1);
            duel.DeactiveOpponent(now);
            hours.insert(static_cast<int>((duel.OpponentInactiveTill - now).TotalHours()));
        }
        std::set<int> expected;
        for (int hour = kind.fewestHours; hour <= kind.mostHours; ++hour)
            expected.insert(hour);
        EXPECT_EQ(hours, expected) << static_cast<int>(kind.type);
        // Still resting, it rests on only once it has scored its session's share.
        const DateTime resting = now.AddHours(1);
        duel.OpponentInactiveTill = resting;
        // One star short of the threshold, the one-hour rest stays as it is. At the threshold it
        // is replaced, which shows because even the shortest new rest, 3 hours, is longer.
        duel.OpponentData.CurrentSessionStars = kind.threshold - 1;
        duel.DeactiveOpponent(now);
        EXPECT_EQ(duel.OpponentInactiveTill, resting) << static_cast<int>(kind.type);
        duel.OpponentData.CurrentSessionStars = kind.threshold;
        duel.DeactiveOpponent(now);
        EXPECT_GE(duel.OpponentInactiveTill, now.AddHours(kind.fewestHours)) << static_cast<int>(kind.type);
    }
}

TEST(DuelOpponents, FollowTheLastDuelsOpponentAndResult) {
    struct Odds {
        double active, good, passive;
    };
    const struct {
        BotType last;
        bool won;
        Odds odds;
    } cases[] = {{BotType::None, false, {0.5, 0.5, 0}},
                 {BotType::Passive, true, {0.75, 0.25, 0}},
                 {BotType::Chaser_Active, false, {0.1, 0.36, 0.54}}};
    // With 3000 draws, odds of 0.75 should give about 2250, and the tolerance of 0.03 accepts 2160
    // to 2340. Fewer draws would scatter more and fail by chance more often.
    constexpr int draws = 3000;
    for (const auto& c : cases) {
        std::map<BotType, int> drawn;
        for (int draw = 0; draw < draws; ++draw)
            ++drawn[NextOpponentType(c.last, c.won)];
        // Indexing the map adds a zero for a kind that was not drawn, so odds of 0 are checked
        // like the others.
        EXPECT_NEAR(drawn[BotType::Chaser_Active] / double(draws), c.odds.active, 0.03) << c.won;
        EXPECT_NEAR(drawn[BotType::Chaser_Good] / double(draws), c.odds.good, 0.03) << c.won;
        EXPECT_NEAR(drawn[BotType::Passive] / double(draws), c.odds.passive, 0.03) << c.won;
    }
}

TEST(DuelBar, SharesTheWidthByTheScores) {
    // Two empty scores would make the share 0 / 0, so an even split is expected instead. For 3
    // against 1 it is 3 / (3 + 1) = 0.75.
    EXPECT_FLOAT_EQ(StarDuelProgressPopUp::PlayerShare(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(StarDuelProgressPopUp::PlayerShare(3, 1), 0.75f);
    EXPECT_FLOAT_EQ(StarDuelProgressPopUp::IconScale(0.75f), 1.3f);
    EXPECT_FLOAT_EQ(StarDuelProgressPopUp::IconScale(0.25f), 0.5f);
    // The share is 1 / 61, about 0.016. A straight line through the two scales above would give
    // about 0.13, so the 0.3 expected here keeps the icon from shrinking that far.
    EXPECT_FLOAT_EQ(StarDuelProgressPopUp::IconScale(StarDuelProgressPopUp::PlayerShare(1, 60)), 0.3f);
}

struct Duel : ::testing::Test {
    Ref<StarDuelController> duel = StarDuelController::Instance();

    Duel() { SetHighestLevel(80); }

    // Brings the duel to where scores count: created, its start notified and one second gone. A
    // failed ASSERT leaves only this helper, and the calling test runs on.
    void Open() {
        duel->OnMapLoaded();
        ASSERT_TRUE(duel->starDuelData);
        duel->starDuelData->IsEventStartNotified = true;
        Clock::Advance(TimeSpan::FromSeconds(1));
    }
};

TEST_F(Duel, AlternatesStarsAndGoldPins) {
    const DuelType expected[] = {DuelType::Stars, DuelType::GoldPin, DuelType::Stars};
    for (const DuelType kind : expected) {
        duel->OnMapLoaded();
        ASSERT_TRUE(duel->starDuelData);
        EXPECT_EQ(duel->DuelType(), kind);
        // The duel has to be finished here, or the next visit would find it still running and the
        // kind would not change.
        duel->FinishEvent();
    }
    EXPECT_EQ(Prefs::GetInt(StarDuelController::PP_LAST_EVENT), static_cast<int>(DuelType::Stars));
}

TEST_F(Duel, TheTestersDuelsReplaceTheDuelAndLeaveTheNextKindAlone) {
    duel->OnMapLoaded();
    const int last = Prefs::GetInt(StarDuelController::PP_LAST_EVENT);
    const struct {
        void (StarDuelController::*start)();
        DuelType kind;
        StarDuel::BotType opponent;
    } cases[] = {{&StarDuelController::TestPassiveBot, DuelType::Stars, StarDuel::BotType::Passive},
                 {&StarDuelController::TestGoodBot, DuelType::Stars, StarDuel::BotType::Chaser_Good},
                 {&StarDuelController::TestActiveBot, DuelType::Stars, StarDuel::BotType::Chaser_Active},
                 {&StarDuelController::TestPassiveBotGoldPin, DuelType::GoldPin, StarDuel::BotType::Passive},
                 {&StarDuelController::TestGoodBotGoldPin, DuelType::GoldPin, StarDuel::BotType::Chaser_Good},
                 {&StarDuelController::TestActiveBotGoldPin, DuelType::GoldPin, StarDuel::BotType::Chaser_Active}};
    // The starts follow one another without FinishEvent, so each must replace the duel that is
    // still running.
    for (const auto& [start, kind, opponent] : cases) {
        ((*duel).*start)();
        ASSERT_TRUE(duel->starDuelData);
        EXPECT_EQ(duel->DuelType(), kind);
        EXPECT_EQ(duel->OpponentType(), opponent);
        // The exact day holds only while the clock stands still between the start and this
        // reading.
        EXPECT_EQ(duel->GetRemainingTime(), TimeSpan::FromDays(1));
    }
    // The last three starts were for gold pins, yet the stored kind is unchanged, so the
    // alternation goes on as if they had not happened.
    EXPECT_EQ(Prefs::GetInt(StarDuelController::PP_LAST_EVENT), last);
}

TEST_F(Duel, CountsALevelsBestStarsOnlyOnceItHasBegun) {
    duel->OnMapLoaded();
    duel->AddMyStars(90, 3);
    EXPECT_EQ(duel->PlayerStars(), 0);
    duel->starDuelData->IsEventStartNotified = true;
    Clock::Advance(TimeSpan::FromSeconds(1));
    duel->AddMyStars(90, 2);
    // The same level adds only its improvement, giving 3 and not 2 + 3 = 5. The gold pin after it
    // does not count in a duel for stars.
    duel->AddMyStars(90, 3);
    duel->AddMyGoldPins(91);
    EXPECT_EQ(duel->PlayerStars(), 3);
}

TEST_F(Duel, OwesItsEndPopUpAfterARestart) {
    Open();
    duel->AddMyStars(90, 3);
    // A duel lasts one day, so 25 hours put the next visit past its end.
    Clock::Advance(TimeSpan::FromHours(25));
    duel->OnMapLoaded();
    EXPECT_TRUE(duel->CanShowEventEndPopUp);
    duel->Save();

    // A restart before the end pop-up: the duel that was noted as ended asks for its pop-up again.
    duel->CanShowEventEndPopUp = false;
    // None is wiped in on purpose: any other kind seen after Init and the visit must come from the
    // stored duel.
    duel->lastOpponentType = BotType::None;
    duel->playerWonLastDuel = false;
    duel->Init();
    duel->OnMapLoaded();
    EXPECT_TRUE(duel->CanShowEventEndPopUp);
    EXPECT_NE(duel->lastOpponentType, BotType::None);
    // The rival's score is not fixed here, so the expected result is worked out from it: 3 stars
    // beat 2 but not 3.
    EXPECT_EQ(duel->playerWonLastDuel, duel->OpponentStars() < 3);

    duel->FinishEvent();
    EXPECT_EQ(Prefs::GetString(StarDuelController::PP_PLAYER_PROGRESS), "null");
    duel->OnMapLoaded();
    ASSERT_TRUE(duel->starDuelData);
    EXPECT_EQ(duel->DuelType(), DuelType::GoldPin);
}

// The duels open at level 80, not before.
TEST_F(Duel, OpenAtLevelEighty) {
    SetHighestLevel(79);
    duel->OnMapLoaded();
    EXPECT_FALSE(duel->starDuelData);
    SetHighestLevel(80);
    duel->OnMapLoaded();
    EXPECT_TRUE(duel->starDuelData);
}

// A duel is won only with more stars than the rival, and at least one: a draw is lost, and so is a duel of none.
TEST_F(Duel, IsWonWithAStarMoreThanTheRivalAndLostOnADraw) {
    const struct {
        int mine, rivals;
        bool won;
    } ends[] = {{3, 2, true}, {3, 3, false}, {1, 0, true}, {0, 0, false}};
    for (const auto [mine, rivals, won] : ends) {
        SCOPED_TRACE(fmt::format("{} stars to {}", mine, rivals));
        // Clears the duel of the round before, so that Open gets a new one. In the first round
        // there is none, and the call must cope with that.
        duel->FinishEvent();
        Open();
        // The rival rests to the end.
        duel->starDuelData->OpponentInactiveTill = Clock::UtcNow().AddDays(30);
        duel->starDuelData->OpponentData.TotalStars = rivals;
        // The score goes straight into the duel's record because the rounds alternate between
        // stars and gold pins. A score of 0 leaves the record without an entry.
        if (mine > 0)
            duel->starDuelData->MyStars.AddScore("90", mine);
        Clock::Advance(TimeSpan::FromHours(25));
        duel->OnMapLoaded();
        ASSERT_TRUE(duel->CanShowEventEndPopUp);
        // Had the rival gained meanwhile, the round would no longer test the scores in its row.
        ASSERT_EQ(duel->OpponentStars(), rivals);
        EXPECT_EQ(duel->playerWonLastDuel, won);
    }
}

TEST_F(Duel, AWonChestHoldsFiftyCoinsOrABombAColourfulBubbleAndAnArrow) {
    SpawnScreenHosts();
    Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
    RunFrames();
    const auto boosts = BoostManager::Instance();
    const auto count = [&] {
        return std::array{ItemManager::Gems, boosts->GetBoostCount(BoostType::Bomb),
                          boosts->GetBoostCount(BoostType::Magic), boosts->GetBoostCount(BoostType::Arrow)};
    };
    // Holds the distinct contents seen, in the order of count: coins, bomb, colourful bubble,
    // arrow. Twelve chests make it unlikely that only one of the two contents turns up.
    std::set<std::array<int, 4>> chests;
    for (int chest = 0; chest < 12; ++chest) {
        const auto before = count();
        Instantiate(PopUpAssetLoader::GetStarDuelProgressPopup())->GetComponent<StarDuelProgressPopUp>()->AwardGifts();
        // The gifts need time to arrive. Counting too early would miss them here and add them to
        // the next chest's difference.
        RunSeconds(4);
        const auto after = count();
        chests.insert({after[0] - before[0], after[1] - before[1], after[2] - before[2], after[3] - before[3]});
    }
    EXPECT_EQ(chests, (std::set<std::array<int, 4>>{{50, 0, 0, 0}, {0, 1, 1, 1}}));
}

} // namespace
} // namespace zorbel::test
