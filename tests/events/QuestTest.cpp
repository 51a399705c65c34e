/*
 * Exercises the daily quest: how it is drawn, worded, counted, stored and paid, and how its map
 * button moves. QelQuestManager holds the one active quest, and the tests either let RefreshQuest
 * draw it or overwrite its tasks and reward through the reference from ActiveQuest. Game events
 * such as BallBursed or LevelWon then raise the counters. Save and Init stand in for a pause and a
 * restart, and StoredQuest reads the saved copy. Counting needs level 15, so the tests set the
 * highest level themselves.
 */
#include "events/quests/QelQuestManager.h"
#include "events/quests/QelQuestTaskUI.h"
#include "events/quests/QuestWiggleAnimator.h"
#include "foundation/loop/QelMainThreadDispatcher.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/animation/Animator.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace zorbel::test {
namespace {

// Returns an empty quest when nothing is stored, so the caller can go on after the failure is
// noted. An ASSERT could not be used here, as it returns without a value.
QelQuest StoredQuest() {
    const auto stored =
        QelJsonConvert::DeserializePlayerPrefs<std::optional<QelQuest>>(QelQuestManager::PP_KEY_ACTIVE_QUEST);
    EXPECT_TRUE(stored);
    return stored.value_or(QelQuest());
}

// A task's mission reads as its language words it: "Collect 15 Stars" in English, the count before the verb in
// Japanese, and the foe's level, its name and the count each in the place its sentence gives them.
TEST(Quests, ATasksMissionIsWordedAsItsLanguageSaysIt) {
    const auto object = Spawn(R"(
QelQuestTaskUI: {icon: Icon, mission: Mission, progress: Progress}
/Icon: {size: 100, Image: {}}
/Mission: {size: [600, 80], Label: {}, QelText: {}}
/Progress: {size: [300, 80], Label: {}, QelText: {}}
)");
    const auto row = object->GetComponent<QelQuestTaskUI>();
    // The foe's mission names the player's level, so it is fixed at 200 to match the expected
    // sentences.
    SetHighestLevel(200);
    const QelQuestTask stars{.type = QelQuestType::STARS, .identifier = "STARS", .endCounter = 15};
    const QelQuestTask bombs{.type = QelQuestType::BOOST, .identifier = "Bomb", .endCounter = 2};
    const QelQuestTask boss{.type = QelQuestType::DRAGON, .identifier = "Boss", .endCounter = 3};
    const std::tuple<const char*, const QelQuestTask*, const char*> cases[] = {
        {"EN", &stars, "Collect 15 Stars"},          {"EN", &bombs, "Use 2 Bomb Boost"},
        {"JA", &stars, "スターを15個集める"},        {"JA", &bombs, "ボムブーストを2回使う"},
        {"EN", &boss, "Defeat 3 Yeti At Level 200"}, {"JA", &boss, "レベル200でイエティを3回倒す"}};
    for (const auto& [language, task, mission] : cases) {
        // The language is changed before the row is filled, since SetTaskData writes the text out
        // in the language of that moment.
        TextStrings::Instance()->Initialize(language);
        row->SetTaskData(*task);
        EXPECT_EQ(row->mission->Get(), mission) << language;
    }
    // The texts are shared by the whole program, so English is put back for whatever runs next.
    TextStrings::Instance()->Initialize("EN");
}

TEST(Quests, ADayRunsFromFourToFourLocalTime) {
    const DateTime day(2026, 3, 10, 0, 0, 0, DateTimeKind::Local);
    // Hours are counted from midnight of the given day. At 2.5, or half past two, the quest day
    // began at -20, which is four in the morning of the day before, and ends at 4. At exactly 4
    // the new day has begun and runs to 28, four o'clock on the next.
    const struct {
        double hour;
        double startHour, endHour;
    } cases[] = {{2.5, -20, 4}, {3 + 59.0 / 60, -20, 4}, {4, 4, 28}, {23.99, 4, 28}};
    for (const auto& c : cases) {
        const auto [start, end] = QelQuest::DayOf(day.AddHours(c.hour));
        EXPECT_EQ(start, day.AddHours(c.startHour)) << c.hour;
        EXPECT_EQ(end, day.AddHours(c.endHour)) << c.hour;
    }
}

TEST(Quests, DrawsTwoOrThreeDistinctTasksOfTheKindsThatCanBeCounted) {
    SetHighestLevel(15);
    const auto quests = QelQuestManager::Instance();
    std::set<std::size_t> sizes;
    std::map<QelQuestType, std::set<int>> targets;
    // Many draws are needed because the checks after the loop want every target of three kinds,
    // and quests of both two and three tasks, to have come up.
    for (int draw = 0; draw < 300; ++draw) {
        quests->RefreshQuest();
        const QelQuest& quest = quests->ActiveQuest();
        sizes.insert(quest.tasks.size());
        // Made anew for each quest: type and identifier together may not repeat within one quest,
        // but two bubble tasks of different colours may stand side by side.
        std::set<std::pair<QelQuestType, std::string>> seen;
        for (const auto& task : quest.tasks) {
            EXPECT_TRUE(seen.emplace(task.type, task.identifier).second) << task.ToString();
            EXPECT_NE(task.type, QelQuestType::BABY_BIRD);
            EXPECT_EQ(task.counter, 0);
            targets[task.type].insert(task.endCounter);
            if (task.type == QelQuestType::BUBBLE) {
                EXPECT_TRUE(task.identifier == "1" || task.identifier == "2" || task.identifier == "3");
                EXPECT_TRUE(task.endCounter == 200 || task.endCounter == 300 || task.endCounter == 500);
            }
        }
        EXPECT_EQ(quest.reward.reason, ReasonLabel::QuestGift);
        if (quest.reward.type == GiftType::LIFE)
            EXPECT_EQ(quest.reward.quantity, 3);
        // No quest gift has been paid yet, so coins come as a first gift.
        if (quest.reward.type == GiftType::GEMS)
            EXPECT_TRUE(std::ranges::count(AppConfig::FirstGoldGift::GoldGiftQuest, quest.reward.quantity))
                << quest.reward.quantity;
        EXPECT_FALSE(quest.IsAwarded);
        EXPECT_TRUE(quest.IsActive());
    }
    // The set is sorted, so its last entry is the largest quest drawn and its first the smallest.
    EXPECT_LE(*sizes.rbegin(), 3U);
    EXPECT_GE(*sizes.begin(), 1U);
    EXPECT_TRUE(sizes.contains(2) && sizes.contains(3));
    EXPECT_EQ(targets[QelQuestType::BUBBLE], (std::set{200, 300, 500}));
    EXPECT_EQ(targets[QelQuestType::STARS], (std::set{15, 25, 40}));
    EXPECT_EQ(targets[QelQuestType::BOOST], (std::set{1, 2, 3}));
    // Each refresh is stored at once.
    EXPECT_EQ(StoredQuest().tasks.size(), quests->ActiveQuest().tasks.size());
}

TEST(Quests, GiveThreeLivesToAPlayerShortOfLives) {
    SetHighestLevel(15);
    // Two lives fewer make the player short of them, the case in which a gift might be tempted to
    // fill up only what is missing.
    ItemManager::Instance()->SpendLife(2);
    const auto quests = QelQuestManager::Instance();
    std::set<int> lives;
    for (int draw = 0; draw < 100; ++draw) {
        quests->RefreshQuest();
        if (quests->ActiveQuest().reward.type == GiftType::LIFE)
            lives.insert(quests->ActiveQuest().reward.quantity);
    }
    // Equal to {3} only if a life gift came up at least once in the hundred draws and never held
    // another number.
    EXPECT_EQ(lives, (std::set{3}));
}

TEST(Quests, TheFirstQuestOfEachStartDiffersFromDayToDay) {
    SetHighestLevel(20);
    std::set<std::string> drawn;
    for (int day = 0; day < 6; ++day) {
        // Each day the game starts afresh, with a manager of its own.
        if (day > 0)
            DestroyNow(QelQuestManager::Instance()->Owner());
        Clock::Advance(TimeSpan::FromDays(1));
        QelQuestManager::Instance()->RefreshQuest();
        const QelQuest& quest = QelQuestManager::Instance()->ActiveQuest();
        std::string text = quest.reward.ToString();
        for (const auto& task : quest.tasks)
            text += task.ToString();
        // Reward and tasks are joined into one text, so two days count as the same only if
        // everything in them agrees. More than 3 different quests in 6 days leaves room for a
        // chance repeat.
        drawn.insert(text);
    }
    EXPECT_GT(drawn.size(), 3U);
}

TEST(Quests, CountsOnlyItsOwnTasksAndOnlyFromLevelFifteen) {
    const auto quests = QelQuestManager::Instance();
    QelQuest& quest = quests->ActiveQuest();
    // The fields are type, identifier, count so far and target: three bubbles of colour 2, four
    // stars and one bomb.
    quest.tasks = {
        {QelQuestType::BUBBLE, "2", 0, 3}, {QelQuestType::STARS, "STARS", 0, 4}, {QelQuestType::BOOST, "Bomb", 0, 1}};
    SetHighestLevel(14);
    quests->BallBursed(2);
    quests->LevelWon(3);
    EXPECT_EQ(quest.tasks[0].counter + quest.tasks[1].counter, 0) << "locked below level 15";

    SetHighestLevel(15);
    // Four of the five bursts are of colour 2, which takes that task to 4 of 3. The single burst
    // of colour 1 matches no task.
    for (int burst : {2, 2, 1, 2, 2})
        quests->BallBursed(burst);
    // Star counts out of range are brought to 1 and 3, which makes exactly the 4 stars asked for.
    quests->LevelWon(0);
    quests->LevelWon(5);
    // Neither an arrow nor a beaten boss belongs to a task here. The bomb is still missing, so the
    // quest is unfinished although the other two tasks are done.
    quests->BoostUsed(BoostType::Arrow);
    quests->KilledDragon(EnemyTheme::Boss);
    EXPECT_EQ(quest.tasks[0].counter, 4) << "it may pass the target";
    EXPECT_EQ(quest.tasks[1].counter, 1 + 3) << "a win counts 1 to 3 stars";
    EXPECT_EQ(quest.tasks[2].counter, 0);
    EXPECT_FALSE(quest.IsCompleted());
    quests->BoostUsed(BoostType::Bomb);
    EXPECT_TRUE(quest.IsCompleted());

    // Progress lives in memory until the app pauses, then survives a restart.
    quests->Save();
    // Init reads the stored quest back into the manager, so a count of 4 after it comes from the
    // save.
    quests->Init();
    EXPECT_EQ(quests->ActiveQuest().tasks[0].counter, 4);
    EXPECT_TRUE(quests->ActiveQuest().IsCompleted());
}

// A stored counter that reads the largest count keeps its finished task finished as more is counted.
TEST(Quests, ACounterAtTheLargestCountStaysThere) {
    SetHighestLevel(20);
    const auto quests = QelQuestManager::Instance();
    QelQuest& quest = quests->ActiveQuest();
    // One below the largest int, so adding 3 stars would overflow. The count has to stop at the
    // limit, and the second win then starts from the limit itself.
    quest.tasks = {{QelQuestType::STARS, "STARS", std::numeric_limits<int>::max() - 1, 4}};
    quests->LevelWon(3);
    EXPECT_EQ(quest.tasks[0].counter, std::numeric_limits<int>::max());
    quests->LevelWon(3);
    EXPECT_EQ(quest.tasks[0].counter, std::numeric_limits<int>::max());
    EXPECT_TRUE(quest.IsCompleted());
}

TEST(Quests, AClaimIsStoredAsItIsPaidAndPaysOnce) {
    SetHighestLevel(20);
    const auto quests = QelQuestManager::Instance();
    quests->RefreshQuest();
    QelQuest& quest = quests->ActiveQuest();
    // A known reward replaces the drawn one, so the balance can be checked for exactly 40 coins.
    quest.reward = GiftReward(GiftType::GEMS, 40, ReasonLabel::QuestGift);
    const int coins = ItemManager::Gems;
    quests->ClaimReward();
    // The quest is already marked as awarded by the first call, so this one must leave the balance
    // alone.
    quests->ClaimReward();
    EXPECT_EQ(ItemManager::Gems, coins + 40);
    EXPECT_TRUE(StoredQuest().IsAwarded) << "a restart must not offer the claim again";
}

TEST(Quests, TheButtonWigglesWhileAFinishedQuestWaitsAndStandsStillOnceItIsCollected) {
    SetHighestLevel(20);
    QelUpdateManager::Instance();
    const auto quests = QelQuestManager::Instance();
    quests->RefreshQuest();
    // The clip turns the icon by up to 20 degrees and scales it up to 1.3, so a wiggle that merely
    // stopped halfway would leave the icon crooked.
    const auto icon = Spawn(R"(
QuestWiggleAnimator: {}
Animator: {clips: {Wiggle: {length: 1, loop: true, rot: 20, scale: 1.3}}}
)");
    const auto animator = icon->GetComponent<Animator>();
    // Somewhat more than a second, to give the button time to look at the quest again after each
    // change.
    RunSeconds(1.3);
    EXPECT_FALSE(animator->IsEnabled());
    // Fills every counter to its target directly, which finishes the quest whatever tasks were
    // drawn.
    for (auto& task : quests->ActiveQuest().tasks)
        task.counter = task.endCounter;
    RunSeconds(1.3);
    EXPECT_TRUE(animator->IsEnabled());
    quests->ClaimReward();
    RunSeconds(1);
    EXPECT_FALSE(animator->IsEnabled());
    // Back at rest and not just halted: full size and upright.
    EXPECT_EQ(icon->LocalScale(), Vec3(1));
    EXPECT_EQ(icon->LocalRotation(), NoRotation());
}

TEST(Quests, AnUnreadableQuestIsReplacedAndAnOldOneWaitsForNetworkTime) {
    QelUpdateManager::Instance();
    QelMainThreadDispatcher::Instance();
    // Not valid JSON, so Init has nothing to restore and has to draw a quest in its place.
    Prefs::SetString(QelQuestManager::PP_KEY_ACTIVE_QUEST, "{not a quest");
    const auto quests = QelQuestManager::Instance();
    quests->Init();
    EXPECT_FALSE(quests->ActiveQuest().tasks.empty()) << "drawn at once, before network time";

    // A copy and not a reference, so moving its dates leaves the manager's own quest as it is
    // until Init loads the stored text.
    QelQuest old = quests->ActiveQuest();
    // Both ends move back three days, which keeps the length of the quest's day but puts its end
    // in the past.
    old.start = old.start.AddDays(-3);
    old.end = old.end.AddDays(-3);
    old.tasks[0].counter = 7;
    Prefs::SetString(QelQuestManager::PP_KEY_ACTIVE_QUEST, QelJsonConvert::Serialize(old));
    quests->Init();
    ASSERT_FALSE(UnbiasedTime::Instance()->IsNetworkTimeUpdated());
    // The device clock alone does not retire a quest, as its progress would be lost if that clock
    // were wrong. The old end time shows that the quest was kept.
    EXPECT_EQ(quests->ActiveQuest().end, old.end) << "kept without network time";
    // Network time arrives within this second. The old quest is then replaced by one for the
    // current day, and the new one is stored as well.
    RunSeconds(1);
    ASSERT_TRUE(UnbiasedTime::Instance()->IsNetworkTimeUpdated());
    EXPECT_TRUE(quests->ActiveQuest().IsActive());
    EXPECT_EQ(StoredQuest().end, quests->ActiveQuest().end);
}

} // namespace
} // namespace zorbel::test
