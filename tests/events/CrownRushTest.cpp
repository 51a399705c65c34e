/*
 * Checks the crown streak, which grows by one for a win up to three and adds one boost per crown
 * on the highest level. The manager is one shared instance holding the current streak and the one
 * before it, so that a pop-up can announce a gain or a loss. A gain is stored at once and a loss
 * only by Save, and Init goes back to whatever was stored.
 */
#include "events/crownrush/CrownRushHelp.h"
#include "events/crownrush/CrownRushManager.h"
#include "platform/storage/Prefs.h"
#include "shell/map/LevelSelectController.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

// Sets the streak in memory only, without storing it, so a following Init would not bring it back.
Ref<CrownRushManager> Playing(int highest, int level, bool switchedOn = true, int streak = 0) {
    SetRemote("enable_icerush_V2", switchedOn);
    SetHighestLevel(highest);
    LevelSelectController::QueuedLevel = level;
    const auto crownRush = CrownRushManager::Instance();
    crownRush->CrownRushCurrentStreak = streak;
    return crownRush;
}

TEST(CrownRush, IsLiveOnlyOnTheHighestLevelPastFiftyFourWithTheSwitchOn) {
    const struct {
        int highest, level;
        // Each case that is not live breaks one condition alone: an older level, a highest level
        // one short of 55, or the switch. The crown level is then -1 and not 0, which keeps "not
        // live" apart from "live without crowns", even though the streak is still 2.
        bool on, live;
    } cases[] = {{55, 55, true, true}, {55, 40, true, false}, {54, 54, true, false}, {80, 80, false, false}};
    for (const auto& c : cases) {
        const auto crownRush = Playing(c.highest, c.level, c.on, 2);
        EXPECT_EQ(crownRush->IsLive(), c.live) << c.highest << " " << c.level;
        EXPECT_EQ(crownRush->GetCurrentCrownLevel(), c.live ? 2 : -1) << c.highest << " " << c.level;
        EXPECT_EQ(crownRush->GetBoostForCurrentLevel().size(), c.live ? 2u : 0u) << c.highest << " " << c.level;
    }
}

TEST(CrownRush, EachCrownAddsABoost) {
    // The index is the streak, so each row keeps the boosts of the row before and adds one at the
    // end.
    const std::vector<BoostType> expected[] = {
        {},
        {BoostType::ThunderBubble},
        {BoostType::ThunderBubble, BoostType::Bomb_Board},
        {BoostType::ThunderBubble, BoostType::Bomb_Board, BoostType::BigBomb_Board}};
    for (int streak = 0; streak <= 3; ++streak)
        EXPECT_EQ(Playing(60, 60, true, streak)->GetBoostForCurrentLevel(), expected[streak]) << streak;
}

TEST(CrownRush, StopsAtThreeCrownsAndAnnouncesOnlyANewOne) {
    const auto crownRush = Playing(55, 55);
    crownRush->SetIntroShown(true);
    for (int win = 1; win <= 3; ++win) {
        crownRush->CrownRushLevelUP();
        EXPECT_EQ(crownRush->CrownRushCurrentStreak, win);
        EXPECT_EQ(Prefs::GetInt(CrownRushManager::PP_KEY_CURRENT_STREAK), win);
        EXPECT_TRUE(crownRush->CanShowCrownRushInfo());
        // Marks the change as announced. Without it the third crown would still be waiting to be
        // shown, and the check after the fourth win could not tell that this win brought nothing
        // new.
        crownRush->PopUpShownForStreakChange();
    }
    crownRush->CrownRushLevelUP();
    EXPECT_EQ(crownRush->CrownRushCurrentStreak, 3);
    EXPECT_FALSE(crownRush->CanShowCrownRushInfo());
}

TEST(CrownRush, ALossTakesTheCrownsButIsStoredOnlyAtTheNextSave) {
    const auto crownRush = Playing(55, 55);
    crownRush->SetIntroShown(true);
    crownRush->CrownRushLevelUP();
    crownRush->CrownRushLevelUP();
    crownRush->Reset();
    EXPECT_EQ(crownRush->CrownRushCurrentStreak, 0);
    // The lost streak is kept so that the pop-up knows how many crowns to break.
    EXPECT_EQ(crownRush->OldCrownRushStreak, 2);
    EXPECT_TRUE(crownRush->CanShowCrownRushInfo());
    // Killed before any pause: the two crowns come back.
    crownRush->Init();
    EXPECT_EQ(crownRush->CrownRushCurrentStreak, 2);
    EXPECT_FALSE(crownRush->IsStreakReset);
    // The same loss again, this time saved before the restart, so Init reads zero and not two.
    crownRush->Reset();
    crownRush->Save();
    crownRush->Init();
    EXPECT_EQ(crownRush->CrownRushCurrentStreak, 0);
}

TEST(CrownRush, ThePopUpLightsTheNewCrownOrBreaksTheLostOnes) {
    // Without a loss the first argument picks the crown to light, and -1 means there is none. With
    // a loss the third argument, the old streak, decides: 2 gives From2To0.
    EXPECT_EQ(CrownRushHelp::TierUpTrigger(-1, false, 0), "");
    EXPECT_EQ(CrownRushHelp::TierUpTrigger(0, false, 0), "Tier0");
    EXPECT_EQ(CrownRushHelp::TierUpTrigger(2, false, 0), "Tier2");
    EXPECT_EQ(CrownRushHelp::TierUpTrigger(-1, true, 2), "From2To0");
    EXPECT_EQ(CrownRushHelp::TierUpTrigger(-1, true, 3), "From3To0");
    EXPECT_EQ(CrownRushHelp::TierUpTrigger(-1, true, 1), "From1To0");
    EXPECT_EQ(CrownRushHelp::DefaultTrigger(-1), "");
    EXPECT_EQ(CrownRushHelp::DefaultTrigger(1), "Default1");
}

} // namespace
} // namespace zorbel::test
