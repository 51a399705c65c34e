/*
 * Checks how a gift is written down, how gifts are added without a flight, and how often the
 * weighted draws give each prize. The draw tests first put the player in a known state (highest
 * level, lives, boosts held), then draw many times and compare the counts with the tickets, about
 * 1000 draws to a ticket in the larger ones. All tests work on shared singletons and static
 * counters, so the state a test needs has to be set before it draws. For the roulette this
 * includes the ticket table, which UpdateVideoRewardWeightage selects and GetVideoRouletteReward
 * then draws from.
 */
#include "rewards/GiftManager.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace zorbel::test {
namespace {

using enum GiftType;

TEST(GiftRecord, IsStoredWithItsIdentityAndNumbers) {
    const std::vector gifts{GiftReward(GEMS, 5, ReasonLabel::LocalGift), GiftReward(GEMS, 5)};
    // Equal type and quantity do not make two gifts the same: each gets its own Id, which is also
    // part of the stored text.
    EXPECT_NE(gifts[0].Id, gifts[1].Id);
    // The literal text pins the key order and the enum numbers, GEMS as 1 and LocalGift as 4.
    // Renumbering either enum would change the meaning of lists already stored on a device.
    EXPECT_EQ(QelJsonConvert::Serialize(gifts[0]),
              R"({"Id":")" + gifts[0].Id + R"(","type":1,"quantity":5,"reason":4})");
    EXPECT_EQ(QelJsonConvert::Deserialize<std::vector<GiftReward>>(QelJsonConvert::Serialize(gifts)), gifts);
}

// A single item needs no number unless the flag asks for one. The quantity of a timed gift is
// minutes, so 30 must not appear as if it were thirty items.
TEST(GiftRecord, ShowsNoCountForOneItemOrForMinutes) {
    EXPECT_EQ(GiftReward(BOMB).GetRewardText(), "");
    EXPECT_EQ(GiftReward(BOMB).GetRewardText(true), "1");
    EXPECT_EQ(GiftReward(BOMB, 2).GetRewardText(), "2");
    EXPECT_EQ(GiftReward(INFINITE_LIFE, 30).GetRewardText(), "");
}

TEST(Gifts, WithoutAFlightAreAddedBeforeTheOneCallback) {
    LogCapture log;
    // Makes room for the life in the list: 5 - 3 + 1 gives the 3 expected below.
    ItemManager::Instance()->SpendLife(3);
    int callbacks = 0;
    GiftManager::Instance()->GiveGifts({GiftReward(GEMS, 5), GiftReward(JACKPOT), GiftReward(LIFE),
                                        GiftReward(INFINITE_SPLASH, 30), GiftReward(COLORFUL, 2)},
                                       [&] {
                                           ++callbacks;
                                           // Checked inside the callback, so the boosts must
                                           // already be counted when it runs. A COLORFUL gift is
                                           // held as the Magic boost.
                                           EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Magic), 2);
                                       });
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ItemManager::Gems, 5);
    EXPECT_EQ(ItemManager::Lifes, 3);
    EXPECT_EQ(BoostManager::Instance()->GetTimeRemainingForInfiniteBoost(BoostType::Infinite_Splash),
              TimeSpan(0, 30, 0));
    // A jackpot cannot be added as it stands. It is logged and passed over, while the gifts after
    // it are still added and the callback still comes once.
    EXPECT_EQ(log.errors, std::vector<std::string>{"Invalid gift: [JACKPOT:1:Unknown]"});

    // An empty list must call back too, or a caller waiting for the end would wait forever: 1 + 1
    // + 1 makes 3.
    GiftManager::Instance()->GiveGiftsInBurst({}, {}, [&] { ++callbacks; });
    GiftManager::Instance()->GiveRaidFuelReward({}, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 3);
}

TEST(RandomGifts, FavourWhatThePlayerCanUseAndLacks) {
    const auto gifts = GiftManager::Instance();
    EXPECT_EQ(gifts->GetRandomGift(false, false).type, GEMS);

    SetHighestLevel(8);
    BoostManager::Instance()->AddBoost(BoostType::Magic, 6);
    ItemManager::Instance()->SpendLife(1);
    // Bombs have two tickets because none are held, COLORFUL one because six are, and LIFE takes
    // part because a life is missing. With five for coins that makes 11 tickets, hence 11,000
    // draws at about 1000 each.
    const std::map<GiftType, int> tickets{{BOMB, 2}, {COLORFUL, 1}, {LIFE, 3}, {GEMS, 5}};
    std::map<GiftType, int> drawn;
    for (int draw = 0; draw < 11'000; ++draw)
        ++drawn[gifts->GetRandomGift().type];
    // The size check comes first because reading drawn[type] below would insert a missing kind
    // with a count of zero.
    ASSERT_EQ(drawn.size(), tickets.size());
    for (auto [type, count] : tickets)
        EXPECT_NEAR(drawn[type], count * 1000, 200) << EnumName(type);
}

TEST(RandomGifts, ABoostIsDrawnTwiceAsOftenBelowSixOrForTheRareOnesFour) {
    SetHighestLevel(400);
    // With full lives there is no LIFE ticket, which leaves the boosts and the coins.
    ItemManager::Instance()->FullLife();
    const auto gifts = GiftManager::Instance();
    const auto stock = BoostManager::Instance();
    // The two rows stand on either side of each limit. Six arrows give one ticket and five give
    // two; for the rare fireball and snake, four give one and three give two. The tickets add up
    // to 12 in the first row and 13 in the second.
    const struct {
        int arrows, bombs, magic, fireballs, snakes;
        std::map<GiftType, int> tickets;
    } cases[] = {
        {6, 0, 10, 3, 4, {{ARROW, 1}, {BOMB, 2}, {COLORFUL, 1}, {FIREBALL, 2}, {SNAKE, 1}, {GEMS, 5}}},
        {5, 6, 5, 4, 3, {{ARROW, 2}, {BOMB, 1}, {COLORFUL, 2}, {FIREBALL, 1}, {SNAKE, 2}, {GEMS, 5}}},
    };
    for (const auto& [arrows, bombs, magic, fireballs, snakes, tickets] : cases) {
        const std::pair<BoostType, int> held[] = {{BoostType::Arrow, arrows},
                                                  {BoostType::Bomb, bombs},
                                                  {BoostType::Magic, magic},
                                                  {BoostType::Fireball, fireballs},
                                                  {BoostType::Snake, snakes}};
        // AddBoost takes a change and not a total, so the amount held is subtracted first. Going
        // from the first row to the second, arrows change by 5 - 6 = -1.
        for (const auto [kind, count] : held)
            stock->AddBoost(kind, count - stock->GetBoostCount(kind));
        int total = 0;
        for (const auto& [type, count] : tickets)
            total += count;
        std::map<GiftType, int> drawn;
        for (int draw = 0; draw < 1000 * total; ++draw)
            ++drawn[gifts->GetRandomGift().type];
        // Equal sizes show that no kind outside the table was drawn, which the loop below would
        // not notice.
        EXPECT_EQ(drawn.size(), tickets.size()) << arrows;
        for (const auto& [type, count] : tickets)
            EXPECT_NEAR(drawn[type], count * 1000, 220) << EnumName(type) << " with " << arrows << " arrows";
    }
}

TEST(RandomGifts, TheWinChestGivesAnArrowOnceInTwentyWhereTheArrowIsOpenAndElseAFewCoins) {
    const auto gifts = GiftManager::Instance();
    const auto arrowsIn = [&](int draws) {
        int arrows = 0;
        for (int draw = 0; draw < draws; ++draw) {
            const GiftReward gift = gifts->GetGameWinVideoGiftBoxReward();
            EXPECT_EQ(gift.reason, ReasonLabel::WinPopup_GiftBox);
            if (gift.type == ARROW)
                ++arrows;
            else
                EXPECT_TRUE(gift.type == GEMS && gift.quantity >= 3 && gift.quantity <= 5) << gift.quantity;
        }
        return arrows;
    };
    // At one in twenty, 500 draws would bring about 25 arrows, so none at all means the arrow is
    // shut out and not merely unlucky.
    EXPECT_EQ(arrowsIn(500), 0);
    SetHighestLevel(400);
    // 10,000 / 20 gives 500. The margin of 120 is more than five standard deviations, so chance
    // hardly ever fails the test.
    EXPECT_NEAR(arrowsIn(10'000), 500, 120);
}

TEST(RandomGifts, TheRoulettesFirstSpinsNeverGiveTheSmallPrizes) {
    const auto sectionsAt = [](int spin) {
        // Selects the table for this spin number. It must come before the draws, which would
        // otherwise use the table left by an earlier call.
        GiftManager::Instance()->UpdateVideoRewardWeightage(spin);
        std::set<Roulette> sections;
        for (int draw = 0; draw < 1000; ++draw)
            sections.insert(GiftManager::Instance()->GetVideoRouletteReward());
        return sections;
    };
    using enum Roulette;
    // Spin 3 still draws from the initial table with its four sections, and spin 4 from the
    // regular one with all of them. The rarest regular section has 1 ticket in 54, so 1000 draws
    // bring it about 18 times.
    EXPECT_EQ(sectionsAt(3), (std::set{GEM_TEN_LEFT, GEM_TWENTY_RIGHT, GEM_FIVE_LEFT, GEM_FIVE_RIGHT}));
    EXPECT_EQ(sectionsAt(4).size(), EnumValues<Roulette>().size());
}

TEST(RandomGifts, TheRoulettesTablesHoldTheirTicketsInOrderAndATableWithoutTicketsGivesTheDefault) {
    using enum Roulette;
    const struct {
        Roulette section;
        int regular, initial;
    } table[] = {{GEM_TEN_LEFT, 4, 50},   {GEM_THREE_RIGHT, 13, 0}, {GEM_TWENTY_RIGHT, 4, 30}, {GEM_FOUR_RIGHT, 7, 0},
                 {GEM_FIVE_LEFT, 13, 10}, {GEM_FIVE_RIGHT, 4, 10},  {GEM_TWO, 8, 0},           {GEM_FIFTY, 1, 0}};
    GiftManager::RouletteWeights regular, initial;
    for (const auto& [section, regularTickets, initialTickets] : table) {
        regular.emplace_back(section, regularTickets);
        // A section without initial tickets is absent from that table and not listed with zero.
        // The comparisons below check this along with the order.
        if (initialTickets > 0)
            initial.emplace_back(section, initialTickets);
    }
    EXPECT_EQ(GiftManager::RegularVideoRewardWeightage, regular);
    EXPECT_EQ(GiftManager::InitialVideoRewardWeightage, initial);

    // Entries with zero tickets are never drawn, whether they stand before or after the one that
    // has some.
    EXPECT_EQ(GiftManager::DrawRouletteSection({{GEM_TWO, 0}, {GEM_FIFTY, 3}, {GEM_TEN_LEFT, 0}}), GEM_FIFTY);
    // An empty table and one holding just zeros both total nothing, so both end at the default
    // section with one logged error.
    for (const GiftManager::RouletteWeights& none :
         {GiftManager::RouletteWeights{}, GiftManager::RouletteWeights{{GEM_TWO, 0}, {GEM_FIFTY, 0}}}) {
        const LogCapture log;
        EXPECT_EQ(GiftManager::DrawRouletteSection(none), GEM_FOUR_RIGHT);
        EXPECT_EQ(log.errors, std::vector<std::string>{"Required item not found giving default"}) << none.size();
    }
}

} // namespace
} // namespace zorbel::test
