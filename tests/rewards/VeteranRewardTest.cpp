/*
 * Opens the pop-up for long-time players at a chosen number of days since installation and checks
 * its texts, its gifts and its crowns. The fixture moves the installation date back, asks the
 * availability check for a crown and shows the pop-up if there is one. Collecting stores the gifts
 * and marks the crown as taken, after which that crown is not offered again. The language test
 * opens many pop-ups without collecting, so the crowns stay available from case to case.
 */
#include "rewards/veteran/VeteranUIHandler.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/inventory/BoostManager.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/core/Clock.h"
#include "rewards/GiftUI.h"
#include "rewards/veteran/CheckVeteranReward.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

class VeteranPopUp : public testing::Test {
protected:
    void SetUp() override {
        UsePlainLevels();
        SpawnScreenHosts();
        ItemManager::Instance();
        TextStrings::Instance();
        // The gifts fly on this screen, so it has to be in the scene before a test collects.
        gifts = Instantiate(Resources::LoadTemplate<GiftUI>("Gifts/GiftUI"));
        RunFrames();
    }

    // Puts the installation date the given number of days back and returns the pop-up, or null if
    // no crown is due. Each call spawns a canvas of its own, so a test can open several in turn.
    Ref<VeteranUIHandler> OpenAtDay(int days) {
        LocalAnalytics::Instance()->LocalData().InstallationDate = Clock::UtcNow().AddDays(-days);
        const auto check = Spawn("use: ScreenCanvas\n/SafeArea/Veteran: {inset: 0, CheckVeteranReward: {}}")
                               ->FindBelow("Veteran")
                               ->GetComponent<CheckVeteranReward>();
        if (!check->CheckVeteranAvailability())
            return nullptr;
        // Raises the flag that a pop-up is open, so that a test can see closing lower it again.
        ShowAdPopup::SetIsPopUpOpen(true);
        check->ShowPopUp();
        RunFrames();
        return check->GetComponentInChildren<VeteranUIHandler>();
    }

    // Gives the text of each row in order and a dash for a hidden one, so a hidden row cannot pass
    // for one with an empty text.
    static std::vector<std::string> Rows(const VeteranUIHandler& popup) {
        std::vector<std::string> shown;
        for (const auto& row : popup.veteranRows)
            shown.push_back(row.row->IsActiveSelf() ? row.text->Get() : "-");
        return shown;
    }

    Ref<GiftUI> gifts;
};

TEST_F(VeteranPopUp, TheBronzeCrownPaysItsThreeGiftsOnceAndThenLetsTheMapGoOn) {
    const auto popup = OpenAtDay(100);
    ASSERT_TRUE(popup);
    EXPECT_EQ(Rows(*popup), (std::vector<std::string>{"+8 ", "+1 hour", "+1 "}));
    EXPECT_EQ(popup->exactDays->Get(), "100");
    popup->CollectRewards();
    // The boost flies last, but is stored with the crown: a game closed before it flies pays it at the next visit.
    const auto stored = QelJsonConvert::DeserializePlayerPrefs<std::vector<GiftReward>>(GiftUI::PP_KEY_PENDING_GIFTS);
    EXPECT_EQ(stored.size(), 3u);
    EXPECT_TRUE(std::ranges::any_of(stored, [](const GiftReward& gift) { return gift.type == GiftType::BOMB; }));
    // The close button shows up once the gifts are through, so waiting for it also waits for the
    // last flight. The stored list must be empty by then.
    ASSERT_TRUE(RunUntil([&] { return popup->closeButton->IsActiveSelf(); }, 20));
    EXPECT_TRUE(QelJsonConvert::DeserializePlayerPrefs<std::vector<GiftReward>>(GiftUI::PP_KEY_PENDING_GIFTS).empty());
    EXPECT_EQ(ItemManager::Gems, 8);
    EXPECT_EQ(BoostManager::Instance()->GetBoostCount(BoostType::Bomb), 1);
    EXPECT_TRUE(ItemManager::Instance()->HasInfiniteLife());
    // Closing is what lets the map continue; the flag raised on opening has to fall within three
    // seconds.
    popup->ClosePopUp();
    ASSERT_TRUE(RunUntil([] { return !ShowAdPopup::IsPopUpOpen; }, 3));
    // Day 150 belongs to the same crown as day 100. It has been taken, so no pop-up comes.
    EXPECT_FALSE(OpenAtDay(150));
}

TEST_F(VeteranPopUp, GoldNamesTheYearsAndMarksTheLowerCrownsCollected) {
    // 1105 days are three full years and ten days, and the remainder is not shown.
    const auto popup = OpenAtDay(3 * 365 + 10);
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->exactDays->Get(), "3 Years");
    EXPECT_EQ(Rows(*popup), (std::vector<std::string>{"+40 ", "+24 hours", "+8 "}));
    popup->CollectRewards();
    // Taking the gold crown also marks the two below it, so they cannot be collected afterwards.
    EXPECT_TRUE(AppConfig::CheckRewardTaken(CrownType::SILVER));
    EXPECT_TRUE(AppConfig::CheckRewardTaken(CrownType::BRONZE));
}

// The years or days played and the hours of endless lives are counted as the language counts them: Japanese puts its
// counter right after the number, Russian has a form for 1, for 2 to 4 and for 5 and more, and Arabic takes one hour's
// word after 24, as after every count from eleven on; French counts a hundred days as many, where none is one.
TEST_F(VeteranPopUp, CountsItsYearsAndHoursAsTheLanguageDoes) {
    // The number of days chooses the texts: played is the large count, lives the row of endless
    // lives, and told a piece of the sentence below them.
    struct Case {
        const char* language;
        int days;
        const char* played;
        const char* lives;
        const char* told;
    };
    // Under a year the large count is a bare number and the sentence names the days; from a year
    // on both name years. The hours grow with the time played: 1 at 100 days, 2 at 200 and 24 from
    // a year on.
    const Case cases[] = {
        {"JA", 100, "100", "+1時間", "100日"},
        {"JA", 365 + 40, "1年", "+24時間", "1年"},
        {"JA", 3 * 365 + 10, "3年", "+24時間", "3年"},
        {"RU", 100, "100", "+1 час", "100 дней"},
        {"FR", 100, "100", "+1 heure", "100 jours"},
        {"FR", 200, "200", "+2 heures", "200 jours"},
        {"RU", 365 + 40, "1 год", "+24 часа", "1 год"},
        {"RU", 2 * 365 + 10, "2 года", "+24 часа", "2 года"},
        {"RU", 5 * 365 + 10, "5 лет", "+24 часа", "5 лет"},
    };
    for (const auto& [language, days, played, lives, told] : cases) {
        // The language is set before the pop-up opens, as its texts are read straight after
        // opening.
        TextStrings::Instance()->Initialize(language);
        const auto popup = OpenAtDay(days);
        ASSERT_TRUE(popup) << language << " " << days;
        EXPECT_EQ(popup->exactDays->Get(), played) << language << " " << days;
        // Row 1 is the endless lives, the row whose hours have to agree with their number.
        EXPECT_EQ(Rows(*popup)[1], lives) << language << " " << days;
        EXPECT_THAT(popup->information->Get(), testing::HasSubstr(told)) << language << " " << days;
    }
    TextStrings::Instance()->Initialize("AR");
    const auto popup = OpenAtDay(365 + 40);
    ASSERT_TRUE(popup);
    // The expected word comes from the text table, so the test checks which form is chosen and not
    // how it is spelled.
    EXPECT_EQ(Rows(*popup)[1], "+24 " + TextStrings::Get(TextId::ID_HOUR));
    // The text table is shared, so English is put back for the tests that run afterwards.
    TextStrings::Instance()->Initialize("EN");
}

} // namespace
} // namespace zorbel::test
