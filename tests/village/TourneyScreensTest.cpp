#include "accounts/profile/FlagChangeView.h"
#include "foundation/ui/text/QelText.h"
#include "platform/animation/Skeleton.h"
#include "platform/storage/Prefs.h"
#include "platform/ui/Image.h"
#include "rewards/GiftUI.h"
#include "shell/map/MapUI.h"
#include "support/Game.h"
#include "support/Harness.h"
#include "support/ScreenRects.h"
#include "village/tourney/NewTourneyManager.h"
#include "village/tourney/NewTourneyPopup.h"
#include "village/tourney/TourneyPopUpManager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

// The tourney's page at level 130 for a pass owner whose animated avatar is chosen.
struct TourneyPage : ::testing::Test {
    Game game;
    Ref<NewTourneyPopup> page;

    void Open() {
        game.Run("greeters off piggy-lesson tourney love-tale wager race \n"
                 "pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 130 \n"
                 R"(pref ZidivuvIrirManager.PlayerProgress "{\"IsEventStartNotified\":true,\"IsPassPurchased\":true,)"
                 R"(\"CurrentSeasonMonth\":3,\"CurrentSeasonEndDate\":\"2026-03-31T23:59:59\"}")"
                 "\n"
                 R"(pref QelSetting "{\"AnimatedAvtaarId\":103,\"AvtaarId\":4}")"
                 "\n"
                 R"(pref StarDuelController.PlayerProgress "{\"Type\":1,\"IsEventStartNotified\":true,)"
                 R"(\"EventStartTime\":\"2026-03-03T09:00:00Z\",\"EventEndTime\":\"2026-03-04T09:00:00Z\"}")"
                 "\n start \n wait-for Buttons/Play \n wait 1");
        game.Run("expect-error \"Invalid version\" \n tap Buttons/Play \n wait 10 \n tap Tabs/Tourney \n wait 3");
        page = TourneyPopUpManager::Instance()->tourneyPopUp;
        ASSERT_TRUE(page && page->TourneyPopupContent->IsActive());
    }

    static bool Animated(const TourneyItemView& row) {
        return row.avtaarSkeleton->Owner().IsActiveSelf() && !row.DisplayImage->Owner().IsActiveSelf();
    }
};

TEST_F(TourneyPage, ShowsThePassOwnersAnimatedAvatarOnTheCardHerRowAndThePinnedRow) {
    Open();
    EXPECT_TRUE(page->PlayerAvtaarSkeleton->Owner().IsActiveSelf());
    EXPECT_FALSE(page->PlayerAvtaarImage->Owner().IsActiveSelf());
    EXPECT_EQ(NewTourneyManager::Instance()->TourneyEventData->MyData.avtaarId, 103);
    EXPECT_TRUE(page->GoldenPlayerName->Owner().IsActiveSelf());

    int mine = 0;
    for (const auto& row : page->LeagueLeaderboardView) {
        const bool own = row->PlayerType == NewTourney::PlayerType::Myself;
        mine += own;
        EXPECT_EQ(Animated(*row), own) << row->NameVal;
    }
    EXPECT_EQ(mine, 1);
    EXPECT_TRUE(Animated(*page->ClampedItem)) << "the pinned row copies the player's row";
}

TEST_F(TourneyPage, OpensOneFlagChooserAndCoversTheEndedDayUntilTheNextShowing) {
    Open();
    const auto popups = TourneyPopUpManager::Instance();
    popups->ChangeFlag();
    popups->ChangeFlag();
    RunFrames(2);
    EXPECT_EQ(popups->Owner().GetComponentsInChildren<FlagChangeView>(Search::All).size(), 1u);
    ASSERT_TRUE(popups->flagChangeView);
    popups->flagChangeView->Close();
    ASSERT_TRUE(RunUntil([&] { return !popups->flagChangeView; }, 5));

    game.Run("clock +14h \n wait 1");
    EXPECT_TRUE(page->LoadingPopup->IsActiveSelf()) << "the day ended under the player's eyes";
    EXPECT_FALSE(page->TourneyPopupContent->IsActiveSelf());
    page->ResponseErrorInfoPopup->SetActive(true);
    page->Show();
    EXPECT_FALSE(page->LoadingPopup->IsActiveSelf());
    EXPECT_FALSE(page->ResponseErrorInfoPopup->IsActiveSelf());
}

// A day won in first place: its chest pop-up counts the prize as collected the moment it opens, so the prize is owed
// from that same moment (a game closed before the chest is opened pays it at the next start), and opening the chest
// pays it once.
TEST(TourneyPrize, IsOwedFromTheMomentItsPopUpOpensAndPaidOnce) {
    Game game;
    game.Run("greeters off piggy-lesson tourney race \n"
             "pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 40 \n pref Gems 100 \n"
             "start \n wait-for Buttons/Play \n wait 1");
    game.Run("expect-error \"Invalid version\" \n tap Buttons/Play \n wait 10");
    const auto tourney = NewTourneyManager::Instance();
    ASSERT_TRUE(tourney->IsEventLive());
    for (auto& bot : tourney->TourneyEventData->PlayerDataList)
        bot.WakeUpHour = 23, bot.TotalStars = 0, bot.starsUpdateTime = tourney->Now().AddDays(1);
    tourney->AddMyStars(40, 3);
    tourney->Save();

    // The next visit of the map, a day later, opens the first place's chest.
    game.Run("clock +1d \n open Map \n wait-for \"You Won!\" 30 \n wait 1");
    const std::string owed = Prefs::GetString(GiftUI::PP_KEY_PENDING_GIFTS);
    EXPECT_NE(owed.find("\"quantity\":30"), std::string::npos) << owed;
    EXPECT_TRUE(tourney->TourneyEventData->IsRewardCollected);

    game.Run("tap Collect \n wait 6");
    EXPECT_EQ(Prefs::GetInt("Gems"), 130);
    EXPECT_EQ(Prefs::GetString(GiftUI::PP_KEY_PENDING_GIFTS).find("\"quantity\":30"), std::string::npos);
}

// The invitation at 40 stands over the tourney's page, which stays empty until the player enters. Closing it brings the
// map back, and the tab then opens the board.
TEST(TourneyInvitation, ClosedBringsTheMapBackAndTheTabThenOpensTheBoard) {
    Game game;
    game.Run("greeters off piggy-lesson race \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 40 \n"
             "start \n wait-for Buttons/Play \n wait 1");
    game.Run("expect-error \"Invalid version\" \n tap Buttons/Play \n wait-for TourneyWelcomePopUp/Panel/Close 30 \n"
             "wait 1 \n tap TourneyWelcomePopUp/Panel/Close \n wait 2");
    const auto popups = TourneyPopUpManager::Instance();
    EXPECT_FALSE(popups->WelcomPopupView);
    EXPECT_TRUE(MapUI::Instance()->IsMapUIActive());

    game.Run("tap Tabs/Tourney \n wait 2");
    EXPECT_TRUE(MapUI::Instance()->IsTourneyUIActive());
    EXPECT_TRUE(popups->tourneyPopUp->TourneyPopupContent->IsActive());
}

// The player's card stands clear of the back button at every shape of screen, tall phones' ends included.
class TourneyCard : public testing::TestWithParam<Vec2i> {};

TEST_P(TourneyCard, StandsClearOfTheBackButton) {
    Game game(GetParam());
    game.Run("greeters off \n pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 130 \n start \n wait-for Buttons/Play \n"
             "wait 1 \n tap Buttons/Play \n wait 10 \n tap Tabs/Tourney \n wait 3");
    const Rect card = ShownRect("TourneyPage/Content/Card"), back = ShownRect("TourneyPage/Safe/Back");
    ASSERT_GT(card.width, 0);
    ASSERT_GT(back.width, 0);
    EXPECT_FALSE(card.Overlaps(back));
}

INSTANTIATE_TEST_SUITE_P(, TourneyCard, testing::Values(Vec2i{1080, 1920}, Vec2i{1536, 2048}, Vec2i{1080, 2400}),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace zorbel::test
