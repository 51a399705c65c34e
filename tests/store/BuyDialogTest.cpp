/*
 * Sells products through the buy dialog, the quiz pop-up and the pack dialog, and reads the sheet
 * of the test's AppStore as proof that a purchase was or wasn't asked for. The fixture connects
 * billing before each dialog test, and SellAndClose opens one dialog, presses a button by its text
 * and lets the dialog close. The proposal tests open no dialog: they set what the player has spent
 * or reached, then sample the random choice many times to see which products come up and how
 * often.
 */
#include "store/screens/BuyDialog.h"
#include "foundation/loop/TimeScalor.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/scene/Time.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/assets/PopUpAssetLoader.h"
#include "shell/dialogs/QelBuyDialogUI.h"
#include "store/billing/BillingManager.h"
#include "store/packs/QelPackDialogUI.h"
#include "store/packs/QuizPopupUI.h"
#include "store/packs/WelcomePackManager.h"
#include "support/GameData.h"
#include "support/Harness.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace zorbel::test {
namespace {

using Ids = BillingManager::Ids;

class BuyDialogTest : public testing::Test {
protected:
    // The network goes on before the billing manager is first touched, so that its first
    // connection can succeed. A failed assertion here keeps the test's body from running, so no
    // dialog is ever sold without a connection.
    void SetUp() override {
        for (const char* host : {"Sprites/Registry", "FoundationHosts"})
            Instantiate(Resources::LoadTemplate(host));
        Network::SetEnabled(true);
        TextStrings::Instance();
        BillingManager::Instance();
        ASSERT_TRUE(RunUntil([] { return BillingManager::IsBillingConnected(); }, 5));
    }

    /// Sells the product with time stopped, and closes its dialog with that button's text.
    void SellAndClose(const std::string& pressed) {
        // Filled by the callback that BuyItem hands its dialog to. A dialog of another class casts
        // to null and stops the helper at the assertion.
        Ref<QelDialogView> shown;
        BuyDialog::BuyItem(Ids::GOLD_L, {}, {}, /*stopTime=*/true, "Test", QelPivot::None, false,
                           [&](IQelDialog& dialog) { shown = dynamic_cast<QelDialogView*>(&dialog); });
        ASSERT_TRUE(shown);
        EXPECT_EQ(Time::Scale(), 0);
        shown->ButtonClicked(pressed);
        RunFrames();
        EXPECT_EQ(Time::Scale(), 1);
    }
};

TEST_F(BuyDialogTest, BuysOnlyWhenThePriceIsPressed) {
    // Near misses of the price: no text, an ordinary caption, and the price with a space after it,
    // so only an exact match may buy. They go before the real price, because that one leaves a
    // sheet open.
    for (const std::string pressed : {"", "OK", "$9.99 "}) {
        SellAndClose(pressed);
        EXPECT_FALSE(AppStore::Get().OpenSheet()) << '"' << pressed << '"';
    }
    SellAndClose("$9.99");
    ASSERT_TRUE(AppStore::Get().OpenSheet());
    EXPECT_EQ(AppStore::Get().OpenSheet()->priceText, "$9.99");
}

// The store's own sheet names the product in the device's language, whatever language the game is in.
TEST_F(BuyDialogTest, TheStoresSheetNamesTheProductInTheDevicesLanguage) {
    // This is the device's locale, separate from the language of TextStrings. It goes back to
    // en_US at the end for whichever test runs next in the same process.
    Device::SetLocale("ru_RU");
    SellAndClose("$9.99");
    ASSERT_TRUE(AppStore::Get().OpenSheet());
    EXPECT_EQ(AppStore::Get().OpenSheet()->title, "Большой сундук монет");
    Device::SetLocale("en_US");
}

TEST_F(BuyDialogTest, ShowsTheCoinsBeyondThePriceOnItsRibbon) {
    const auto dialog = [](const char* id) {
        BuyDialog::BuyItem(id);
        const auto shown = SceneObject::FindComponent<QelBuyDialogUI>();
        // An EXPECT, because the ASSERT macros return without a value and can't stand in a lambda
        // that returns one.
        EXPECT_TRUE(shown);
        return shown;
    };
    const auto large = dialog(Ids::GOLD_L);
    // The 520 coins of this product are split in two: 500 in the description and the 20 extra on
    // the ribbon. The small product has no extra, so its ribbon stays hidden.
    EXPECT_EQ(large->descriptionText->Get(), "Get 500 Coins");
    EXPECT_EQ(large->bonusCoinTxt->Get(), "20");
    EXPECT_TRUE(large->ribbon->IsActiveSelf());
    // FindComponent searches by type, so the first dialog has to be gone before the second opens,
    // or the search could return the old one.
    Destroy(large->Owner());
    RunFrames();
    EXPECT_FALSE(dialog(Ids::GOLD_S)->ribbon->IsActiveSelf());
}

TEST_F(BuyDialogTest, TheQuizSellsTheWelcomePackForTheRightAnswerAndCountsAWrongOne) {
    const auto openQuiz = [] {
        const auto quiz = Instantiate(PopUpAssetLoader::GetWelcomePackPopup("QuizPopupUI"));
        EXPECT_TRUE(quiz);
        const auto view = quiz->GetComponent<QuizPopupUI>();
        view->Show();
        RunFrames();
        return view;
    };
    // A wrong answer adds one to the fail count and brings up a dialog, but asks the store for
    // nothing.
    openQuiz()->OnWrongAnswer();
    EXPECT_EQ(QuizPopupUI::QuizFail(), 1);
    EXPECT_TRUE(SceneObject::FindComponent<QelDialogView>());
    EXPECT_FALSE(AppStore::Get().OpenSheet());

    Ref<QelPackDialogUI> pack;
    openQuiz()->OnCorrectAnswer();
    // The pack dialog doesn't have to be there at once after the right answer, so the condition
    // looks for it repeatedly and keeps the one it finds in pack.
    ASSERT_TRUE(RunUntil([&] { return (pack = SceneObject::FindComponent<QelPackDialogUI>()) != nullptr; }, 2));
    pack->ButtonClicked(BillingManager::GetPrice(Ids::WELCOME_PACK));
    RunFrames();
    ASSERT_TRUE(AppStore::Get().OpenSheet());
    EXPECT_EQ(AppStore::Get().OpenSheet()->title, "Welcome Pack");
    EXPECT_EQ(AppStore::Get().OpenSheet()->priceText, BillingManager::GetPrice(Ids::WELCOME_PACK));
    EXPECT_EQ(QuizPopupUI::QuizFail(), 1);
}

TEST(BuyDialogProposal, GrowsWithWhatThePlayerHasSpent) {
    struct Case {
        int dollars;
        std::set<std::string> gold, levelUp;
    };
    // The rows sit on the edges. Gold moves on between 5 and 6 dollars and again by 20, while the
    // level-up pack moves between 5 and 6 and then only between 25 and 26.
    const Case cases[] = {{5, {Ids::GOLD_M}, {Ids::LEVELUP_1}},
                          {6, {Ids::GOLD_L, Ids::GOLD_XL}, {Ids::LEVELUP_2}},
                          {20, {Ids::GOLD_XXL, Ids::GOLD_XL}, {Ids::LEVELUP_2}},
                          {25, {Ids::GOLD_XXL, Ids::GOLD_XL}, {Ids::LEVELUP_2}},
                          {26, {Ids::GOLD_XXL, Ids::GOLD_XL}, {Ids::LEVELUP_5}}};
    for (const Case& each : cases) {
        LocalAnalytics::Instance()->LocalData().TierValue = each.dollars;
        std::set<std::string> gold, levelUp;
        // Comparing sets checks both ways: each expected product must turn up and no other may. If
        // two products are equally likely, forty draws miss one of them about twice in 2^40 runs.
        for (int draw = 0; draw < 40; ++draw) {
            gold.insert(BuyDialog::GetProbableGoldSku());
            levelUp.insert(BuyDialog::GetProbableLevelUpSku());
        }
        EXPECT_EQ(gold, each.gold) << each.dollars;
        EXPECT_EQ(levelUp, each.levelUp) << each.dollars;
    }
}

TEST(BuyDialogProposal, ThePackProposedIsTheWelcomePackFiveTimesInEightOnceTheBoostsAreOpenAndThenThePremiumPack) {
    const auto proposed = [] {
        std::map<std::string, int> drawn;
        for (int draw = 0; draw < 8000; ++draw)
            ++drawn[BuyDialog::GetProbableProductSku()];
        return drawn;
    };
    // With 8000 draws an eighth is 1000, so a share of 5 expects 5000. The standard deviation is
    // below 45 draws for these shares, which puts the tolerance of 250 more than five deviations
    // out. The size check catches products that aren't in the expected list, and one never drawn
    // counts as 0.
    const auto expectShares = [](const std::map<std::string, int>& drawn,
                                 const std::map<std::string, double>& eighths) {
        EXPECT_EQ(drawn.size(), eighths.size());
        for (const auto& [id, share] : eighths)
            EXPECT_NEAR(drawn.contains(id) ? drawn.at(id) : 0, share * 1000, 250) << id;
    };
    SetHighestLevel(1);
    expectShares(proposed(), {{Ids::GOLD_XXL, 8.0 / 3}, {Ids::GOLD_XL, 8.0 / 3}, {Ids::GOLD_L, 8.0 / 3}});
    SetHighestLevel(40);
    expectShares(proposed(), {{Ids::WELCOME_PACK, 5}, {Ids::GOLD_XXL, 1}, {Ids::GOLD_XL, 1}, {Ids::GOLD_L, 1}});
    // The purchase and its date go together: a pack stays off sale for at least ten days after a
    // purchase, so with a date of now the premium pack takes over its five eighths.
    WelcomePackManager::Instance()->SetPackPurchased();
    LocalAnalytics::Instance()->LocalData().LastPurchasedDate = UnbiasedTime::UtcNow();
    expectShares(proposed(), {{Ids::PREMIUM_PACK, 5}, {Ids::GOLD_XXL, 1}, {Ids::GOLD_XL, 1}, {Ids::GOLD_L, 1}});
}

} // namespace
} // namespace zorbel::test
