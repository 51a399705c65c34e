/*
 * Checks what raids do to a village whose player was away: the gems taken, the shift of the
 * shield's end, the landmarks broken, and the cases where nothing may happen. A raid test builds
 * an Away, changes the one condition it is about, calls CheckForAttacks on the fixture's village,
 * and then reads that village and the calculator's report. The loot recorded by day and the
 * player's raid data are reached through static calls and not held by the fixture, so a test about
 * the weekly limit sets the record before its call. The last test feeds finished reports to the
 * pop-up to check its wording.
 */
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/storage/Prefs.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "support/Harness.h"
#include "village/raid/RaidManager.h"
#include "village/raid/RaidPopUps.h"
#include "village/raid/VillageAttackCalculator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

/// A village of level 4, away since long before its shield ended, with raids certain in every hour.
struct Away {
    Ref<VillageAttackCalculator> calculator = SpawnComponent<VillageAttackCalculator>();
    Village village = RaidManager::GetPlayerVillage();

    Away() {
        calculator->lootProbabilities.assign(5, {10, 21, 6, 13, 0});
        calculator->raidProbabilities.assign(6, {{100, 100, 100}});
        calculator->gemsPercentage = {20, 50, 100};
        // Stage 1 makes the landmarks count as built; SpareAnEmptyVillageAndOneUnderItsShield puts
        // them back to 0 to be spared.
        for (auto& landmark : village.landmarks)
            landmark.stage = 1;
        village.gem = 1000;
        // The shield ended 30 hours ago and the last visit was 50 hours ago, so the village has
        // stood open for 30 hours.
        village.ShieldEndTime = UnbiasedTime::UtcNow().AddHours(-30);
        PlayerRaidData data;
        data.LastVillageVisit = UnbiasedTime::UtcNow().AddHours(-50);
        RaidManager::UpdatePlayerRaidData(data);
    }
};

TEST(VillageAttacks, TakeGemsMoveTheShieldAndBreakUnguardedLandmarks) {
    Away away;
    away.village.landmarks[0].guard = LandmarkGuard::Bomb;
    RaidManager::SetConsumablePetActive(true);
    // Copied before the call, because CheckForAttacks moves the shield's end in the village it is
    // given.
    const DateTime shield = away.village.ShieldEndTime;
    away.calculator->CheckForAttacks(away.village, true);

    const AttackData report = away.calculator->GetAttackData();
    EXPECT_GT(report.gemsDeduct, 0);
    EXPECT_FALSE(report.attackerName.empty());
    EXPECT_EQ(away.village.gem, 1000 - report.gemsDeduct);
    // The two are equal only while no loot from earlier raids is on the week's record.
    EXPECT_EQ(VillageAttackCalculator::LastWeekAttackedLoot(), report.gemsDeduct);
    EXPECT_LE(report.gemsDeduct, VillageAttackCalculator::MAX_ATTACK_LOOT);
    const double hours = (away.village.ShieldEndTime - shield).TotalHours();
    EXPECT_GE(hours, 7);
    // The shield's end moves in steps of seven hours: 7 or 14 pass, while 13.5 is cut to 13 and
    // fails. The cast drops the fraction before the remainder is taken.
    EXPECT_EQ(static_cast<int>(hours) % 7, 0);
    EXPECT_FALSE(RaidManager::IsConsumablePetActive());
    int broken = 0;
    for (const auto& landmark : away.village.landmarks)
        broken += landmark.isDamaged;
    EXPECT_GE(broken, 1);
    EXPECT_LE(broken, 2);
    // The bomb was set on this landmark before the raids, so the one or two that break must be
    // others.
    EXPECT_FALSE(away.village.landmarks[0].isDamaged);
}

TEST(VillageAttacks, StopAtFiveHundredGemsAWeek) {
    Away away;
    const int today = QelExtensions::GetNumDays(UnbiasedTime::Now());
    // The week is today and the six days before it. The 300 of seven days ago no longer count, so
    // 450 of 500 are used and at most 50 gems may still go.
    VillageAttackCalculator::SetAttackedGemsDayWise({{today - 7, 300}, {today - 6, 450}});
    away.calculator->CheckForAttacks(away.village, true);
    EXPECT_LE(away.calculator->GetAttackData().gemsDeduct, 50);
    // The call also drops the expired day from the stored record, besides leaving it out of the
    // sum.
    EXPECT_EQ(VillageAttackCalculator::AttackedGemsDayWise().count(today - 7), 0u);

    Away full;
    VillageAttackCalculator::SetAttackedGemsDayWise({{today, 500}});
    const DateTime shield = full.village.ShieldEndTime;
    full.calculator->CheckForAttacks(full.village, true);
    EXPECT_EQ(full.village.gem, 1000);
    EXPECT_EQ(full.village.ShieldEndTime, shield);
}

TEST(VillageAttacks, SpareAnEmptyVillageAndOneUnderItsShield) {
    Away empty;
    for (auto& landmark : empty.village.landmarks)
        landmark.stage = 0;
    empty.calculator->CheckForAttacks(empty.village, false);
    EXPECT_EQ(empty.village.gem, 1000);

    Away shielded;
    // Half an hour without a shield is too short for a raid, even with every probability at 100.
    shielded.village.ShieldEndTime = UnbiasedTime::UtcNow().AddMinutes(-30);
    shielded.calculator->CheckForAttacks(shielded.village, false);
    EXPECT_EQ(shielded.village.gem, 1000);
    EXPECT_EQ(shielded.calculator->GetAttackData().gemsDeduct, 0);
}

TEST(VillageAttacks, EndAtGemsEqualToTheLowestTier) {
    int tier = 2;
    VillageAttackCalculator::UpdateGemTierIndex(0, tier, {0, 0, 0});
    EXPECT_EQ(tier, -1);
    tier = 2;
    // Gems must exceed a tier to reach it: 8 is not above the lowest tier of 8, so the index falls
    // to -1, while 25 lies between 20 and 40 and gives 1.
    VillageAttackCalculator::UpdateGemTierIndex(8, tier, {8, 20, 40});
    EXPECT_EQ(tier, -1);
    tier = 2;
    VillageAttackCalculator::UpdateGemTierIndex(25, tier, {8, 20, 40});
    EXPECT_EQ(tier, 1);
    tier = 2;
    // With no tiers, the starting index of 2 must still end at -1.
    VillageAttackCalculator::UpdateGemTierIndex(25, tier, {});
    EXPECT_EQ(tier, -1);

    Away noHours;
    noHours.calculator->raidProbabilities.clear();
    noHours.calculator->CheckForAttacks(noHours.village, false);
    EXPECT_EQ(noHours.village.gem, 1000);
}

// The report of a raid counts the gems it took as the language counts them.
TEST(VillageAttacks, TheReportCountsTheGemsTakenAsTheLanguageDoes) {
    // Russian uses different noun forms after 1 and 3, so the pair shows that the number picks the
    // form.
    TextStrings::Instance()->Initialize("RU");
    const auto canvas = Spawn("use: ScreenCanvas");
    const auto report = Instantiate(PopUpAssetLoader::GetRaidPopUp("RaidAttackedUI"), canvas->FindBelow("SafeArea"));
    ASSERT_TRUE(report);
    for (const auto& [gems, told] : {std::pair{1, " кристалл."}, std::pair{3, " кристалла."}}) {
        report->GetComponent<RaidAttackedUI>()->Show(AttackData("Sam", gems));
        EXPECT_THAT(report->GetComponent<RaidAttackedUI>()->desc1->Get(), testing::EndsWith(told)) << gems;
    }
    // The instance is shared, so the language is put back for tests that run later.
    TextStrings::Instance()->Initialize("EN");
}

} // namespace
} // namespace zorbel::test
