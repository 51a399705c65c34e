/*
 * Plays the game up to the rating dialog and checks when a trip to the rating page earns the
 * offered coins. The fixture wins level 41 until the dialog appears, then notes the offer and the
 * coins held, against which the tests compare. The outcome depends on two times: how soon after
 * the tap the player leaves, and when they come back. The last two tests need no running game:
 * they check RatingPrompt's rules for when to ask, and the button that gives way when it wouldn't.
 */
#include "accounts/rating/RateDialog.h"
#include "accounts/rating/RateDialogUI.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/core/Clock.h"
#include "platform/services/Desktop.h"
#include "platform/services/RatingPrompt.h"
#include "platform/services/ReportLog.h"
#include "platform/storage/Prefs.h"
#include "support/Game.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

constexpr int START_COINS = 100;

/// A player back on the map from a win of level 41 with the internet on, where the rating dialog asks them.
class Rating : public testing::Test {
protected:
    void SetUp() override {
        game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 41 \n pref Gems " + std::to_string(START_COINS) +
                 "\n network on \n start \n wait-for Buttons/Play \n wait 1 \n expect-error \"Invalid version\"");
        // Each visit to the map opens one pop-up, the most important first: the full piggy bank and the events that
        // start meanwhile go ahead of the rating, and are closed.
        for (int visit = 0; visit < 4 && !SceneObject::FindComponent<RateDialogUI>(); ++visit) {
            game.Run("level 41 \n play win \n wait-for \"Next\" \n wait 3 \n tap \"Next\"");
            CloseWhatComesBeforeTheRating();
        }
        // The loop may also end after four visits without the dialog; this wait then fails the
        // setup instead of letting a test run without it.
        game.Run("wait-for RateNow \n wait 1");
        dialog = SceneObject::FindComponent<RateDialogUI>();
        ASSERT_TRUE(dialog);
        offered = dialog->OfferedCoins();
        // Read here instead of taken from START_COINS, since the wins and pop-ups on the way may
        // have changed the coins.
        coinsBefore = ItemManager::Gems;
    }

    void CloseWhatComesBeforeTheRating() {
        // Looks every half second for up to 25 seconds. It stops when the rating dialog is up, or
        // once the piggy bank has been broken, which leaves the next visit to the caller's loop.
        // If neither shows, two steps back close whatever else is open.
        for (int step = 0; step < 50; ++step) {
            game.Run("wait 0.5");
            if (SceneObject::FindComponent<RateDialogUI>())
                return;
            // A tap on something that isn't there throws, and here that only means the piggy bank
            // isn't open.
            if (Try("tap PiggyBankPopup/Panel/Break")) {
                game.Run("wait 3");
                return;
            }
        }
        game.Run("back \n wait 1 \n back \n wait 2");
    }

    bool Try(std::string_view command) {
        try {
            game.Run(command);
            return true;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// Rate now, then away from the game from `leaveAfter` seconds after the tap to `backAfter`.
    void RateAndLeave(double leaveAfter, double backAfter) {
        // Both times count from the tap, so the pause lasts their difference: 3 and 12 mean
        // leaving after 3 seconds and staying away for 9. backAfter must not be less than
        // leaveAfter.
        game.Run("tap RateNow \n wait " + std::to_string(leaveAfter) + "\n pause \n wait " +
                 std::to_string(backAfter - leaveAfter) + "\n resume \n wait 0.5");
    }

    Game game;
    Ref<RateDialogUI> dialog;
    int offered = 0, coinsBefore = 0;
};

TEST_F(Rating, OffersOneOfTheGiftsOfTheTableAndOpensTheRatingPage) {
    EXPECT_TRUE(offered == 20 || offered == 25 || offered == 40) << offered;
    game.Run("expect \"" + std::to_string(offered) + "\" \n tap RateNow \n wait 1");
    EXPECT_NE(Desktop::Get().OpenedAddresses().back().find("id=com.qel.zorbel"), std::string::npos);
}

TEST_F(Rating, PaysTheOfferTwoSecondsAfterAReturnLateEnoughAndOnlyOnce) {
    RateAndLeave(3, 12);
    game.Run("expect \"Thank you\" \n expect \"Added " + std::to_string(offered) + " Coins\" \n expect-no RateNow");
    // Half a second after the return the thanks are showing but the coins aren't paid yet. The
    // amount owed is held in Prefs until then, and its key is removed with the payment.
    EXPECT_EQ(ItemManager::Gems, coinsBefore);
    EXPECT_EQ(Prefs::GetInt(RateDialog::PP_PENDING_COINS), offered);
    game.Run("wait 6");
    EXPECT_EQ(ItemManager::Gems, coinsBefore + offered);
    EXPECT_FALSE(Prefs::HasKey(RateDialog::PP_PENDING_COINS));
    EXPECT_TRUE(RatingPrompt::Get().RatedAnyVersion());
    EXPECT_FALSE(RatingPrompt::Get().ShouldPrompt());
    // A second, longer absence pays nothing more.
    game.Run("pause \n wait 20 \n resume \n wait 6");
    EXPECT_EQ(ItemManager::Gems, coinsBefore + offered);
}

TEST_F(Rating, ComingBackTooSoonEarnsAReminderAndKeepsTheDialog) {
    // Leaves as early as in the paid case but returns 8 seconds after the tap instead of 12, so
    // the early return alone makes the difference.
    RateAndLeave(3, 8);
    game.Run("expect \"Please give us a great review!\" \n expect RateNow \n wait 6");
    EXPECT_EQ(ItemManager::Gems, coinsBefore);
    EXPECT_FALSE(RatingPrompt::Get().RatedAnyVersion());
}

TEST_F(Rating, LeavingTooLongAfterTheTapEarnsNothing) {
    // The absence lasts 16 seconds, longer than the paid one, so it is leaving 9 seconds after the
    // tap that costs the reward. No reminder is shown either.
    RateAndLeave(9, 25);
    game.Run("expect-no \"Please give us a great review!\" \n expect RateNow \n wait 6");
    EXPECT_EQ(ItemManager::Gems, coinsBefore);
}

TEST_F(Rating, LaterIsReportedAndCloses) {
    // Read before the tap, which closes the dialog.
    const std::string variant(EnumName(dialog->PopupType));
    game.Run("tap Later \n wait 1 \n expect-no RateNow");
    const auto hits = ReportLog("hits").Read("hit");
    const auto later = std::ranges::find_if(hits, [&](const Value& hit) {
        return hit.Find("ea") && hit.Find("ea")->ToText() == variant && hit.Find("el")->ToText() == "LaterClicked";
    });
    ASSERT_NE(later, hits.end());
    EXPECT_EQ(later->Find("ec")->ToText(), "RateUI");
    EXPECT_EQ(later->Find("ev")->ToText(), "0");
}

TEST(RatingPrompt, AsksAfterEnoughUseOnEnoughDaysAndNotAgainOnceAnswered) {
    RatingPrompt& prompt = RatingPrompt::Get();
    prompt.Reset();
    const RatingPrompt::Thresholds needed = prompt.GetThresholds();
    // Enough uses alone don't suffice: they all fall on one day, and the days are counted
    // separately.
    for (int use = 0; use < needed.usesUntilPrompt; ++use)
        prompt.RecordUse();
    EXPECT_FALSE(prompt.ShouldPrompt()) << "all on one day";
    // Starts at 1 because the uses above already cover the first day: a threshold of 3 days needs
    // two more. The reminder loop below starts at 0, as its full number of days must pass after
    // RemindLater.
    for (int day = 1; day < needed.daysUntilPrompt; ++day) {
        Clock::Advance(TimeSpan::FromDays(1));
        prompt.RecordUse();
    }
    EXPECT_TRUE(prompt.ShouldPrompt());

    prompt.RemindLater();
    EXPECT_FALSE(prompt.ShouldPrompt());
    for (int day = 0; day < needed.daysUntilReminder; ++day) {
        Clock::Advance(TimeSpan::FromDays(1));
        prompt.RecordUse();
    }
    EXPECT_TRUE(prompt.ShouldPrompt());

    // False is an answer too: it stops the prompts without counting as a rating. Only true makes
    // RatedAnyVersion hold.
    prompt.SetRatedThisVersion(false);
    EXPECT_FALSE(prompt.ShouldPrompt());
    EXPECT_FALSE(prompt.RatedAnyVersion());
    prompt.SetRatedThisVersion(true);
    EXPECT_TRUE(prompt.RatedAnyVersion());
}

TEST(RateMeButton, GivesWayToItsBackupWhereTheDialogWouldNotAsk) {
    // After the reset no use is recorded, so the prompt wouldn't ask. That removes "Rate" and
    // activates its backup, while "Kept" stays because destroyIfRated is false.
    RatingPrompt::Get().Reset();
    const auto root = Spawn(R"(
/Backup: {}
/Rate: {size: 100, Button: {}, RateMeButton: {backupObjOnDestroy: Backup}}
/Kept: {size: 100, Button: {}, RateMeButton: {destroyIfRated: false}}
)");
    RunFrames(2);
    EXPECT_FALSE(root->Find("Rate"));
    EXPECT_TRUE(root->Find("Backup")->IsActive());
    // The button that stays opens the rating page directly, even though the prompt wouldn't ask.
    root->Find("Kept")->GetComponent<RateMeButton>()->OnClick();
    EXPECT_NE(Desktop::Get().OpenedAddresses().back().find("id=com.qel.zorbel"), std::string::npos);
}

} // namespace
} // namespace zorbel::test
