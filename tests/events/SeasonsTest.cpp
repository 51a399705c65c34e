/*
 * Checks the seasonal features by moving the test clock and reading the answers back. Three
 * sources of state are covered: the calendar behind the Easter and Christmas checks, the stored
 * flags of the packs, and the switches in AppConfig that pick the theme. The pack flags are read
 * both through the manager and straight from Prefs, so a renamed key fails here.
 */
#include "events/EasterDetector.h"
#include "events/SeasonalPackManager.h"
#include "gamedata/config/AppConfig.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "store/packs/WelcomePackManager.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

/// The clock moved to noon of a day of the test's year, which starts on 3 March 2026 at 10:00.
void MoveTo(int month, int day) {
    // Advancing by the difference lets a test name a date instead of counting from its previous
    // one.
    Clock::Advance(DateTime(2026, month, day, 12, 0, 0) - Clock::Now());
}

TEST(Seasons, EasterRunsFromTheWeekBeforeItsSundayToTheDayAfter) {
    const struct {
        int month, day;
        bool easter;
    } days[] = {{3, 28, false}, {3, 29, true}, {4, 5, true}, {4, 6, false}};
    for (const auto& d : days) {
        MoveTo(d.month, d.day);
        EXPECT_EQ(EasterDetector::IsEaster(), d.easter) << d.month << "/" << d.day;
    }
    Clock::Advance(DateTime(2035, 4, 8, 12, 0, 0) - Clock::Now());
    EXPECT_FALSE(EasterDetector::IsEaster()) << "beyond the table";
}

TEST(Seasons, KeepThePacksFlagsUnderTheirOwnKeysAndGiveTheDressWithAny) {
    const auto seasons = SeasonalPackManager::Instance();
    EXPECT_FALSE(seasons->IsPackPurchased(PackType::VALENTINES));
    seasons->SetPackSeen(PackType::VALENTINES);
    EXPECT_TRUE(Prefs::GetBool("ValenTinesSeen"));
    EXPECT_FALSE(WelcomePackManager::DressPurchased());
    // One bought pack is enough for the dress; the flag for having seen a pack, set above, is not.
    seasons->SetPackPurchased(PackType::PREMIUM);
    EXPECT_TRUE(Prefs::GetBool("PremiumPurchased"));
    EXPECT_TRUE(seasons->IsPackPurchased(PackType::PREMIUM));
    EXPECT_TRUE(WelcomePackManager::DressPurchased());
    LogCapture log;
    EXPECT_EQ(SeasonalPackManager::GetPPKey(PackType::NONE), "PackPurchased");
    EXPECT_TRUE(log.Contains("SeasonalPackManager.GetPPKey : Unknown pack: NONE"));
}

TEST(Seasons, FollowTheTestersSwitchesOnly) {
    const auto seasons = SeasonalPackManager::Instance();
    MoveTo(12, 20);
    EXPECT_EQ(seasons->GetTestingTheme(), ThemeCode::Regular) << "the calendar alone changes nothing";
    EXPECT_TRUE(seasons->IsChristmasFunc());
    EXPECT_EQ(seasons->GetSaleTimeRemaining(PackType::CHRISTMAS), "") << "outside its theme";
    // With several switches on, Christmas goes before Easter, and Valentine's, switched on below,
    // before both.
    AppConfig::TEST_XMAS = AppConfig::TEST_EASTER = true;
    EXPECT_EQ(seasons->GetTestingTheme(), ThemeCode::Christmas);
    AppConfig::TEST_VALENTINE = true;
    EXPECT_EQ(seasons->GetTestingTheme(), ThemeCode::Valentines);
}

} // namespace
} // namespace zorbel::test
