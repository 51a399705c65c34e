/*
 * Runs the gift screen through simulated time and checks that each gift is paid once, whatever
 * interrupts it. A gift that is given goes into a pending list in the preferences, flies as an
 * icon, and on arrival is added to the player's stock and taken off the list. The tests watch
 * these places together: the stored list, the icons and busy state, and the coin count. Destroying
 * the screen and entering the scene again stands for a game closed midway, after which
 * AwardPendingGifts sends what is still on the list.
 */
#include "rewards/GiftUI.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/assets/Resources.h"
#include "platform/scene/Time.h"
#include "presentation/effects/flights/MoveMe.h"
#include "rewards/GiftManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

using enum GiftType;
using Gifts = GiftUI::Gifts;

class GiftFlights : public testing::Test {
protected:
    void SetUp() override {
        UsePlainLevels();
        SetHighestLevel(400);
        SpawnScreenHosts();
        // Called for its effect alone, ahead of the read of the static coin count in the next
        // line.
        ItemManager::Instance();
        coinsAtStart = ItemManager::Gems;
        EnterScene();
    }

    // Replaces the screen that the fixture holds but does not destroy the old one. Tests that come
    // back to the scene destroy it themselves first.
    void EnterScene() {
        gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
        RunFrames();
    }
    // Coins are a static total, so gains are measured from a remembered start, which a test may
    // move forward.
    int CoinsGained() const { return ItemManager::Gems - coinsAtStart; }
    // Both parts must be over before the screen is idle: the awarding itself and the layover that
    // is shown with it.
    bool IsBusy() const { return !gifts->IsNotAwardingGift() || gifts->layover->IsActive(); }
    std::vector<Ref<MoveMe>> Icons() const { return gifts->GetComponentsInChildren<MoveMe>(); }
    static Gifts Stored() { return QelJsonConvert::DeserializePlayerPrefs<Gifts>(GiftUI::PP_KEY_PENDING_GIFTS); }

    /// Every way of giving a list.
    using Giver = std::function<void(const Gifts&, Action)>;
    // Wraps the different calls in one signature so that a test can demand the same ending from
    // each. The wrappers capture the fixture and not the screen, so they use whichever screen is
    // current when called.
    std::vector<std::pair<const char*, Giver>> Ways() {
        const auto inSequence = [this](std::optional<float> delay) -> Giver {
            return [=, this](const Gifts& list, Action done) {
                gifts->GiveGiftsInSequence(list, Vec3(0), true, delay, done);
            };
        };
        return {{"list", [this](const Gifts& list, Action done) { gifts->GiveGifts(list, done); }},
                {"burst", [this](const Gifts& list, Action done) { gifts->GiveGiftInBurst(list, Vec3(0), {}, done); }},
                {"sequence", inSequence({})},
                {"quick sequence", inSequence(0.1f)},
                {"slow sequence", inSequence(3.f)}};
    }

    Ref<GiftUI> gifts;
    int coinsAtStart = 0;
};

TEST_F(GiftFlights, AGiftIsPendingUntilItArrivesAndIsThenAddedOnce) {
    gifts->GiveGift(GiftReward(GEMS, 30, ReasonLabel::LocalGift));
    // A reason counts as used from the moment its gift is sent, before the gift arrives. Other
    // reasons are untouched.
    EXPECT_FALSE(GiftUI::IsFirstGift(ReasonLabel::LocalGift));
    EXPECT_TRUE(GiftUI::IsFirstGift(ReasonLabel::QuestGift));
    RunSeconds(0.5);
    EXPECT_EQ(Stored().size(), 1u);
    EXPECT_EQ(CoinsGained(), 0);
    EXPECT_TRUE(IsBusy());

    // What is in the air is not sent a second time.
    EXPECT_TRUE(gifts->AwardPendingGifts());
    // Long enough for a second flight to land as well, so 30 and not 60 coins shows that the gift
    // was not sent twice.
    RunSeconds(5);
    EXPECT_EQ(CoinsGained(), 30);
    EXPECT_TRUE(Stored().empty());
    EXPECT_FALSE(IsBusy());
    EXPECT_FALSE(gifts->AwardPendingGifts());
}

TEST_F(GiftFlights, GiftsCutShortAreGivenOnTheNextVisit) {
    // The amounts 1, 10 and 100 make the sum tell which gifts were paid: 111 is each of them once,
    // while 121 would mean the second came twice.
    gifts->GiveGiftsInSequence({GiftReward(GEMS, 1), GiftReward(GEMS, 10), GiftReward(GEMS, 100)}, Vec3(0), true, {},
                               {});
    ASSERT_TRUE(RunUntil([&] { return CoinsGained() == 1; }));
    RunSeconds(0.5);
    // One gift has landed, one is in the air and one has not started, so there is one icon but two
    // stored gifts.
    EXPECT_EQ(Icons().size(), 1u);
    EXPECT_EQ(Stored().size(), 2u);
    DestroyNow(gifts->Owner());

    EnterScene();
    EXPECT_TRUE(gifts->AwardPendingGifts());
    RunSeconds(5);
    EXPECT_EQ(CoinsGained(), 111);
    EXPECT_TRUE(Stored().empty());
}

TEST_F(GiftFlights, AStoredGiftPaidAtOnceWhileTimeStandsLeavesTheList) {
    // A prize stored before it is handed over, as the wheels do, handed over while an advert holds the time.
    const GiftReward prize(GEMS, 30, ReasonLabel::SpinWheelGift);
    gifts->AddGiftToPending(prize);
    // At scale 0 no flight could move forward, so the gift has to be paid without one. No frame
    // runs before the checks below.
    Time::SetScale(0);
    // The record passed here is the one already stored, and paying it must also remove that entry,
    // or the next visit would pay it again.
    GiftManager::Instance()->GiveGift(prize);
    Time::SetScale(1);
    EXPECT_TRUE(Stored().empty());
    EXPECT_EQ(CoinsGained(), 30);
    DestroyNow(gifts->Owner());
    EnterScene();
    EXPECT_FALSE(gifts->AwardPendingGifts());
}

TEST_F(GiftFlights, EveryWayOfGivingEndsOnceAfterTheLastGift) {
    LogCapture log;
    for (const auto& [name, give] : Ways()) {
        // A jackpot has no icon.
        const std::pair<Gifts, int> cases[]{{{GiftReward(GEMS, 1), GiftReward(BOMB), GiftReward(GEMS, 2)}, 3},
                                            {{GiftReward(GEMS, 5), GiftReward(JACKPOT)}, 5},
                                            {{GiftReward(JACKPOT)}, 0},
                                            {{}, 0}};
        for (const auto& [list, coins] : cases) {
            SCOPED_TRACE(fmt::format("{} of {}", name, list.size()));
            // Starts the count afresh, so coins from earlier cases do not enter this one.
            coinsAtStart = ItemManager::Gems;
            // Keeps the coins gained at each call of the callback. Equality with a list of one
            // value then shows both that it came once and that it came after the last coin: 1 + 2
            // = 3 in the first case, 0 for a lone jackpot or an empty list.
            std::vector<int> gainedAtEnd;
            give(list, [&] { gainedAtEnd.push_back(CoinsGained()); });
            // Leaves time even for the slow sequence, which waits three seconds between gifts.
            RunSeconds(12);
            EXPECT_EQ(gainedAtEnd, std::vector{coins});
            EXPECT_FALSE(IsBusy());
            EXPECT_TRUE(Stored().empty());
            EXPECT_FALSE(gifts->giftBoostUI->Owner().IsActive());
        }
    }
    // Just the first case holds a bomb, so the number of bombs equals the number of ways.
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), std::ssize(Ways()));
    EXPECT_TRUE(log.Contains("Invalid gift: "));
}

TEST_F(GiftFlights, EveryKindHasAnIconAndAPlaceAlsoAsAPassGift) {
    for (const GiftType type : EnumValues<GiftType>()) {
        if (type == JACKPOT || type == UNKNOWN)
            continue;
        for (const bool pass : {false, true}) {
            Ref<SceneObject> destination;
            // A kind needs both the icon that is returned and the destination filled in through
            // the reference. Without either, its flight could not be made.
            EXPECT_TRUE(gifts->ToSpawn(GiftReward(type), destination, pass) && destination) << EnumName(type);
        }
    }
}

TEST_F(GiftFlights, AListStartsInRowsOfThreeAndOnlyTimedGiftsShowInfinity) {
    gifts->GiveGifts({GiftReward(ARROW), GiftReward(INFINITE_ARROW, 30), GiftReward(BOMB), GiftReward(LIFE)}, {}, 3);
    // The first icon starts in the middle, the next two 1.25 to the right and left, and the fourth
    // opens a new row 1.25 higher. The 3 passed above is the height of the first row. No frame has
    // run, so the icons have not left their starts.
    const Vec2 starts[]{{0, 3}, {1.25f, 3}, {-1.25f, 3}, {0, 4.25f}};
    const auto icons = Icons();
    ASSERT_EQ(icons.size(), std::size(starts));
    for (std::size_t i = 0; i < icons.size(); ++i) {
        EXPECT_LT(glm::distance(Vec2(icons[i]->Owner().Position()), starts[i]), 0.001f) << i;
        EXPECT_EQ(icons[i]->Owner().Find("Endless")->IsActive(), i == 1) << i;
    }
}

TEST_F(GiftFlights, ATourneyBatchCallsBackAfterItsLastGift) {
    int calls = 0;
    gifts->GiveGift(GiftReward(BOMB, 2), true, false, {}, [&] { ++calls; });
    // The third argument is true for just this call, which closes the batch. Both calls bring a
    // callback, yet one call in total is expected.
    gifts->GiveGift(GiftReward(GEMS, 7), true, true, {}, [&] { ++calls; });
    RunSeconds(6);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CoinsGained(), 7);
    EXPECT_FALSE(IsBusy() || gifts->giftBoostUI->Owner().IsActive());
}

TEST_F(GiftFlights, AnUnreadablePendingListGivesNothing) {
    LogCapture log;
    // Covers text that is no JSON, a null, an object in place of a list, and a list whose entry is
    // no gift.
    for (const char* stored : {"garbage", "null", "{\"a\": 1}", "[3]"}) {
        // The old screen goes before the preference is overwritten, so the new one starts from the
        // bad text.
        DestroyNow(gifts->Owner());
        Prefs::SetString(GiftUI::PP_KEY_PENDING_GIFTS, stored);
        EnterScene();
        EXPECT_FALSE(gifts->AwardPendingGifts()) << stored;
    }
    EXPECT_TRUE(log.Contains("The stored record \"GiftUI.PendingGifts\" holds no list of gifts"));
}

TEST(GiftBurst, FansOutToACentredGrid) {
    // Points are 250 apart and laid out around the origin. Five gifts make a row of three at -250,
    // 0 and 250 and a row of two at -125 and 125, with the rows at -125 and 125.
    const std::vector<Vec2> grids[]{
        {{0, 0}},
        {{-125, 0}, {125, 0}},
        {{-250, -125}, {0, -125}, {250, -125}, {-125, 125}, {125, 125}},
        {{-375, -125}, {-125, -125}, {125, -125}, {375, -125}, {-250, 125}, {0, 125}, {250, 125}},
        {{-375, -250}, {-125, -250}, {125, -250}, {375, -250}, {-375, 0}, {-125, 0}, {125, 0}, {375, 0}, {-375, 250}}};
    for (const auto& grid : grids) {
        const auto points = GiftUI::GetHighLightPosition(static_cast<int>(grid.size()));
        EXPECT_TRUE(std::vector<Vec2>(points.begin(), points.end()) == grid) << grid.size() << " gifts";
    }
}

} // namespace
} // namespace zorbel::test
