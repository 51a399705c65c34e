/*
 * The daily calendar is checked here from its tables up to its dialog. The first tests call the
 * pure parts: the table that turns a week variant and the highest level into seven days of gifts,
 * the schedule that turns a streak into a day and a variant, and the text on a tile. The fixture's
 * tests then spawn a manager, show its popup and collect. What they check lands in shared state:
 * the stored streak and ready time, the list of pending gifts and the boost counts. Payment runs
 * over several frames, so these tests wait for conditions before they read the counts.
 */
#include "rewards/daily/DailyLoginManager.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Button.h"
#include "rewards/GiftUI.h"
#include "rewards/daily/DailyLoginRewards.h"
#include "rewards/daily/DailyLoginRewardsPopUp.h"
#include "rewards/daily/DailyLoginSchedule.h"
#include "rewards/daily/DailyRewardInfo.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <set>
#include <tuple>

namespace zorbel::test {
namespace {

using enum GiftType;

// The levels sit on the edges of the bands: 29 is the last level of the first table, while 30, 56,
// 76, 249 and 349 each begin a new one. A threshold that slips by one level therefore gives
// another first or last gift and fails its row.
TEST(DailyLoginWeeks, ARicherTableBeginsAtEachThresholdAndTheFirstLevelsHaveTwoWeeks) {
    const struct {
        int variant, level;
        GiftType day1, day7;
        int day7Quantity;
    } cases[] = {{0, 29, BOMB, INFINITE_LIFE, 30},
                 {0, 30, COLORFUL, ARROW, 2},
                 {0, 56, ARROW, SPLASH, 2},
                 {0, 76, SPLASH, BOMB, 2},
                 {0, 249, FIREBALL, SPLASH, 2},
                 {0, 349, BOMB, ARROW, 2},
                 {1, 29, COLORFUL, INFINITE_LIFE, 30},
                 {1, 348, SPLASH, GEMS, 65},
                 {2, 55, BOMB, GEMS, 60},
                 {2, 349, SNAKE, GEMS, 100},
                 // Below level 30 the third week folds into the first.
                 {2, 10, BOMB, INFINITE_LIFE, 30}};
    for (const auto& c : cases) {
        // The variant is the week's index from 0 to 2, not the streak. The length is asserted
        // before any day is indexed, because reading week[6] of a shorter vector would be
        // undefined.
        const auto week = DailyLoginRewards::GetDailyLoginGifts(c.variant, c.level);
        ASSERT_EQ(week.size(), 7u);
        EXPECT_EQ(week[0].Gifts.at(0).type, c.day1) << c.variant << " at " << c.level;
        EXPECT_EQ(week[6].Gifts.at(0).type, c.day7) << c.variant << " at " << c.level;
        EXPECT_EQ(week[6].Gifts.at(0).quantity, c.day7Quantity) << c.variant << " at " << c.level;
        // The fourth day carries the bonus label in every row, whichever gift the table puts
        // there.
        EXPECT_EQ(week[3].Gifts.at(0).reason, ReasonLabel::DailyRewardBonus);
    }
}

// Each variant is read at the first and last level of its band, such as 56 and 75, and the two
// rows must name the same week. Since the whole week is compared, a change to any day's gift,
// quantity or position has to be made here too, in both rows of the band.
TEST(DailyLoginWeeks, EachVariantPaysItsWeekByTheHighestLevelAtBothEndsOfItsBand) {
    // Below level 30 the third variant folds into the first, as the first levels have two weeks.
    const struct {
        int variant, level;
        const char* week;
    } cases[] = {
        {0, 1, "BOMB 1, COLORFUL 1, BOMB 1, INFINITE_LIFE 15, GEMS 25, COLORFUL 1, INFINITE_LIFE 30"},
        {0, 29, "BOMB 1, COLORFUL 1, BOMB 1, INFINITE_LIFE 15, GEMS 25, COLORFUL 1, INFINITE_LIFE 30"},
        {0, 30, "COLORFUL 1, BOMB 1, COLORFUL 1, ARROW 1, GEMS 45, BOMB 1, ARROW 2"},
        {0, 55, "COLORFUL 1, BOMB 1, COLORFUL 1, ARROW 1, GEMS 45, BOMB 1, ARROW 2"},
        {0, 56, "ARROW 1, BOMB 1, SPLASH 1, GEMS 45, COLORFUL 1, ARROW 1, SPLASH 2"},
        {0, 75, "ARROW 1, BOMB 1, SPLASH 1, GEMS 45, COLORFUL 1, ARROW 1, SPLASH 2"},
        {0, 76, "SPLASH 1, FIREBALL 1, ARROW 1, GEMS 60, COLORFUL 1, ARROW 1, BOMB 2"},
        {0, 248, "SPLASH 1, FIREBALL 1, ARROW 1, GEMS 60, COLORFUL 1, ARROW 1, BOMB 2"},
        {0, 249, "FIREBALL 1, BOMB 1, THUNDER_BUBBLE 1, ARROW 1, GEMS 65, COLORFUL 1, SPLASH 2"},
        {0, 348, "FIREBALL 1, BOMB 1, THUNDER_BUBBLE 1, ARROW 1, GEMS 65, COLORFUL 1, SPLASH 2"},
        {0, 349, "BOMB 1, SNAKE 1, ARROW 1, GEMS 75, THUNDER_BUBBLE 1, SPLASH 1, ARROW 2"},
        {0, 549, "BOMB 1, SNAKE 1, ARROW 1, GEMS 75, THUNDER_BUBBLE 1, SPLASH 1, ARROW 2"},
        {1, 1, "COLORFUL 1, BOMB 1, INFINITE_LIFE 15, GEMS 20, BOMB 1, COLORFUL 1, INFINITE_LIFE 30"},
        {1, 29, "COLORFUL 1, BOMB 1, INFINITE_LIFE 15, GEMS 20, BOMB 1, COLORFUL 1, INFINITE_LIFE 30"},
        {1, 30, "ARROW 1, BOMB 1, INFINITE_LIFE 15, COLORFUL 1, BOMB 1, COLORFUL 1, GEMS 50"},
        {1, 55, "ARROW 1, BOMB 1, INFINITE_LIFE 15, COLORFUL 1, BOMB 1, COLORFUL 1, GEMS 50"},
        {1, 56, "BOMB 1, COLORFUL 1, INFINITE_LIFE 30, GEMS 55, SPLASH 2, BOMB 1, COLORFUL 2"},
        {1, 75, "BOMB 1, COLORFUL 1, INFINITE_LIFE 30, GEMS 55, SPLASH 2, BOMB 1, COLORFUL 2"},
        {1, 76, "BOMB 1, FIREBALL 1, COLORFUL 1, SPLASH 1, ARROW 2, BOMB 1, GEMS 65"},
        {1, 248, "BOMB 1, FIREBALL 1, COLORFUL 1, SPLASH 1, ARROW 2, BOMB 1, GEMS 65"},
        {1, 249, "SPLASH 1, BOMB 1, FIREBALL 1, ARROW 1, INFINITE_LIFE 35, THUNDER_BUBBLE 2, GEMS 65"},
        {1, 348, "SPLASH 1, BOMB 1, FIREBALL 1, ARROW 1, INFINITE_LIFE 35, THUNDER_BUBBLE 2, GEMS 65"},
        {1, 349, "COLORFUL 1, SNAKE 1, BOMB 1, FIREBALL 1, SPLASH 2, THUNDER_BUBBLE 1, GEMS 100"},
        {1, 549, "COLORFUL 1, SNAKE 1, BOMB 1, FIREBALL 1, SPLASH 2, THUNDER_BUBBLE 1, GEMS 100"},
        {2, 30, "BOMB 1, COLORFUL 1, ARROW 1, BOMB 1, ARROW 2, COLORFUL 1, GEMS 60"},
        {2, 55, "BOMB 1, COLORFUL 1, ARROW 1, BOMB 1, ARROW 2, COLORFUL 1, GEMS 60"},
        {2, 56, "BOMB 1, SPLASH 1, COLORFUL 1, ARROW 1, BOMB 1, COLORFUL 1, GEMS 65"},
        {2, 75, "BOMB 1, SPLASH 1, COLORFUL 1, ARROW 1, BOMB 1, COLORFUL 1, GEMS 65"},
        {2, 76, "ARROW 1, BOMB 1, COLORFUL 1, SPLASH 2, FIREBALL 1, INFINITE_LIFE 30, GEMS 75"},
        {2, 248, "ARROW 1, BOMB 1, COLORFUL 1, SPLASH 2, FIREBALL 1, INFINITE_LIFE 30, GEMS 75"},
        {2, 249, "BOMB 1, FIREBALL 1, SPLASH 2, COLORFUL 1, ARROW 2, BOMB 1, GEMS 100"},
        {2, 348, "BOMB 1, FIREBALL 1, SPLASH 2, COLORFUL 1, ARROW 2, BOMB 1, GEMS 100"},
        {2, 349, "SNAKE 1, BOMB 1, FIREBALL 1, COLORFUL 1, ARROW 1, BOMB 2, GEMS 100"},
        {2, 549, "SNAKE 1, BOMB 1, FIREBALL 1, COLORFUL 1, ARROW 1, BOMB 2, GEMS 100"},
        {2, 1, "BOMB 1, COLORFUL 1, BOMB 1, INFINITE_LIFE 15, GEMS 25, COLORFUL 1, INFINITE_LIFE 30"},
        {2, 29, "BOMB 1, COLORFUL 1, BOMB 1, INFINITE_LIFE 15, GEMS 25, COLORFUL 1, INFINITE_LIFE 30"},
    };
    for (const auto& [variant, level, week] : cases) {
        // The week is flattened into one line of gift names and quantities in day order, with a
        // comma only between entries. Day boundaries are not written, so a second gift on some day
        // would show up as an eighth entry and fail the comparison.
        std::string paid;
        for (const auto& day : DailyLoginRewards::GetDailyLoginGifts(variant, level))
            for (const auto& gift : day.Gifts)
                paid +=
                    (paid.empty() ? "" : ", ") + std::string(EnumName(gift.type)) + " " + std::to_string(gift.quantity);
        EXPECT_EQ(paid, week) << variant << " at " << level;
    }
}

// Days run from 1 to 7 and variants from 0 to 2, and both wrap. Streak 8 is the first day of the
// second week, streak 21 is the last day of the third, and streak 22 comes back to day 1 of
// variant 0.
TEST(DailyLoginSchedule, StreakDaysWalkThroughThreeWeeks) {
    const struct {
        int streak, day, variant;
    } cases[] = {{1, 1, 0}, {7, 7, 0}, {8, 1, 1}, {21, 7, 2}, {22, 1, 0}};
    for (auto [streak, day, variant] : cases) {
        const auto found = DailyLoginSchedule::WeekOf(streak);
        EXPECT_EQ(found.dayOfWeek, day) << streak;
        EXPECT_EQ(found.variant, variant) << streak;
    }
}

// The ready time is the later of four o'clock next morning and twelve hours after the collect. The
// two meet at 16:00: a collect at 15:59 would be ready at 03:59 and is held until 04:00, while one
// at 16:01 is ready at 04:01.
TEST(DailyLoginSchedule, IsReadyAtFourNextMorningButNotWithinTwelveHours) {
    const struct {
        DateTime collected, ready;
    } cases[] = {{DateTime(2026, 3, 3, 10, 0), DateTime(2026, 3, 4, 4, 0)},
                 {DateTime(2026, 3, 3, 15, 59), DateTime(2026, 3, 4, 4, 0)},
                 {DateTime(2026, 3, 3, 16, 1), DateTime(2026, 3, 4, 4, 1)},
                 {DateTime(2026, 3, 3, 20, 0), DateTime(2026, 3, 4, 8, 0)}};
    for (auto [collected, ready] : cases)
        EXPECT_EQ(DailyLoginSchedule::NextReadyTime(collected), ready) << collected.ToString();
}

// The arguments are the streak, the day number of the last collect and today's day number.
// Collecting on day 100 and returning on 101 keeps the streak; returning on 102 has skipped day
// 101 and breaks it.
TEST(DailyLoginSchedule, BreaksAfterAWholeCalendarDayAway) {
    EXPECT_FALSE(DailyLoginSchedule::IsStreakBroken(5, 100, 101));
    EXPECT_TRUE(DailyLoginSchedule::IsStreakBroken(5, 100, 102));
    // A streak still at day 1 has nothing to lose, so even a gap of 9000 days from a collect date
    // of 0 does not count as broken.
    EXPECT_FALSE(DailyLoginSchedule::IsStreakBroken(1, 0, 9000));
}

// Three forms are told apart by gift type: a time span for unlimited lives, a bare number for
// coins and an x before a boost's count.
TEST(DailyRewardTile, WritesMinutesAsHoursAndMinutes) {
    EXPECT_EQ(DailyRewardInfo::CountText(GiftReward(INFINITE_LIFE, 15)), "+15m");
    EXPECT_EQ(DailyRewardInfo::CountText(GiftReward(INFINITE_LIFE, 90)), "+1h 30m");
    // With no minutes left over the English text keeps the space after the hours, so the expected
    // string ends in one.
    EXPECT_EQ(DailyRewardInfo::CountText(GiftReward(INFINITE_LIFE, 120)), "+2h ");
    EXPECT_EQ(DailyRewardInfo::CountText(GiftReward(GEMS, 25)), "25");
    EXPECT_EQ(DailyRewardInfo::CountText(GiftReward(BOMB, 2)), "x2");
    // The other languages write the span as they write hours and minutes in short.
    const std::tuple<const char*, int, const char*> spans[] = {{"AR", 15, "+15\u00A0د"},
                                                               {"AR", 90, "+1\u00A0س\u00A0و30\u00A0د"},
                                                               {"AR", 120, "+2\u00A0س"},
                                                               {"RU", 15, "+15\u00A0мин"}};
    for (const auto& [language, minutes, text] : spans) {
        // The language is switched on the shared TextStrings instance, which is why English is put
        // back after the loop; otherwise the last row's Russian would stay in force.
        TextStrings::Instance()->Initialize(language);
        EXPECT_EQ(DailyRewardInfo::CountText(GiftReward(INFINITE_LIFE, minutes)), text) << language << " " << minutes;
    }
    TextStrings::Instance()->Initialize("EN");
}

// The fixture plays at highest level 9, inside the first band, where variant 0 pays one BOMB on
// its first day. The counts expected by the tests below depend on that level.
class DailyCalendar : public testing::Test {
protected:
    void SetUp() override {
        UsePlainLevels();
        SetHighestLevel(9);
        SpawnScreenHosts();
        // The gift display is made before any dialog opens, and the tests ask it whether a payment
        // is still in flight.
        gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
        RunFrames();
    }

    // Spawns a new manager on each call and returns its popup once today's tile can be collected.
    // It returns null when no reward is ready, so a test can also use it to ask whether the
    // calendar would open.
    Ref<DailyLoginRewardsPopUp> Open() {
        const auto manager = Spawn("use: ScreenCanvas\n/SafeArea/Daily: {inset: 0, DailyLoginManager: {}}")
                                 ->FindBelow("Daily")
                                 ->GetComponent<DailyLoginManager>();
        RunFrames();
        if (!manager->IsRewardReady())
            return nullptr;
        manager->Show();
        const auto popup = manager->GetComponentInChildren<DailyLoginRewardsPopUp>();
        // An EXPECT is used because ASSERT macros need a function that returns void. After a
        // timeout the failure is recorded and the popup is still returned.
        EXPECT_TRUE(RunUntil([&] { return popup->ReadyToCollect(); }, 2));
        return popup;
    }

    // With nothing stored yet the streak reads as 1, the first day.
    static int Streak() { return Prefs::GetInt(DailyLoginManager::PP_KEY_CURRENT_DAY_OF_STREAK, 1); }

    Ref<GiftUI> gifts;
};

TEST_F(DailyCalendar, PaysTodayOnceAndIsReadyAgainNextMorning) {
    const auto popup = Open();
    ASSERT_TRUE(popup);
    popup->CollectReward();
    // The second collect follows with no frame between them, like a double tap, and must add
    // nothing.
    popup->CollectReward();
    // An idle gift display alone would not show that the collect was stored, so the wait also
    // needs the streak to have moved to 2.
    ASSERT_TRUE(RunUntil([&] { return gifts->IsNotAwardingGift() && Streak() == 2; }, 10));
    // The extra seconds give a second payment time to arrive; it would raise the bomb count to 2.
    RunSeconds(3);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), 1);
    EXPECT_EQ(QelPlayerPrefs::GetDate(DailyLoginManager::PP_KEY_REWARD_READY_TIME), DateTime(2026, 3, 4, 4, 0));
    EXPECT_FALSE(Open());
}

TEST_F(DailyCalendar, TheDoubleVideoIsOfferedOnlyWhileACollectWouldTakeIt) {
    const auto manager = Spawn("use: ScreenCanvas\n/SafeArea/Daily: {inset: 0, DailyLoginManager: {}}")
                             ->FindBelow("Daily")
                             ->GetComponent<DailyLoginManager>();
    RunFrames();
    // The popup is shown by hand here because Open returns only once the tile can be collected,
    // which is too late to see the state before it.
    manager->Show();
    const auto popup = manager->GetComponentInChildren<DailyLoginRewardsPopUp>();
    ASSERT_TRUE(popup && popup->doubleButton);
    // Before today's tile is lifted, and after the plain collect, a watched video would pay nothing.
    EXPECT_FALSE(popup->CanDouble());
    EXPECT_FALSE(popup->doubleButton->Interactable());
    ASSERT_TRUE(RunUntil([&] { return popup->ReadyToCollect(); }, 2));
    EXPECT_TRUE(popup->CanDouble());
    EXPECT_TRUE(popup->doubleButton->Interactable());
    popup->CollectReward();
    // No frame runs after the collect, so both the rule and the button must have changed within
    // the call itself.
    EXPECT_FALSE(popup->CanDouble());
    EXPECT_FALSE(popup->doubleButton->Interactable());
}

TEST_F(DailyCalendar, TwiceFliesTwoGrantsAndLeavesLaterCountsAlone) {
    const auto popup = Open();
    ASSERT_TRUE(popup);
    popup->CollectReward_x2();
    // The video has paid: both grants are stored with the next day at once, before the pause and the flight, each
    // under an id of its own, so that a game closed at any moment pays both once.
    const auto pending = QelJsonConvert::DeserializePlayerPrefs<std::vector<GiftReward>>(GiftUI::PP_KEY_PENDING_GIFTS);
    // This is read straight after the call, before any frame has run, so the new streak cannot
    // have come from a later step.
    EXPECT_EQ(Streak(), 2);
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_NE(pending[0].Id, pending[1].Id);
    RunSeconds(0.5);
    EXPECT_EQ(QelJsonConvert::DeserializePlayerPrefs<std::vector<GiftReward>>(GiftUI::PP_KEY_PENDING_GIFTS).size(), 2u);
    // The doubling flag must be down again by now, or it could double counts that have nothing to
    // do with this gift.
    EXPECT_FALSE(UnlockManager::Instance()->isDoubleReward);
    ASSERT_TRUE(RunUntil([&] { return gifts->IsNotAwardingGift(); }, 10));
    RunSeconds(2);
    // Two grants of one BOMB each make two.
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), 2);
}

TEST_F(DailyCalendar, AStreakBrokenWithoutAVideoStartsAgainAtDayOne) {
    Prefs::SetInt(DailyLoginManager::PP_KEY_CURRENT_DAY_OF_STREAK, 10);
    // The last collect is put two day numbers before 3 March 2026, so one whole day was missed and
    // the streak of 10 is broken.
    Prefs::SetInt(DailyLoginManager::PP_KEY_REWARD_COLLECT_DATE, QelExtensions::GetNumDays(DateTime(2026, 3, 3)) - 2);
    const auto popup = Open();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->CurrentDayOfWeek(), 1);
    popup->CollectReward();
    ASSERT_TRUE(RunUntil([&] { return Streak() == 2; }, 5));
    // The week chosen for day 10 pays its first day.
    ASSERT_TRUE(RunUntil([&] { return gifts->IsNotAwardingGift(); }, 10));
    RunSeconds(2);
    // Day 10 lies in the second week, variant 1, whose first gift at this level is COLORFUL,
    // counted as the Magic boost. Variant 0 would have paid a BOMB, so this count shows that the
    // week was kept while the day went back to 1.
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Magic), 1);
}

} // namespace
} // namespace zorbel::test
