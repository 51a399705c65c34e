/*
 * Checks the rules behind the continue prices and the endless tab as plain functions, with tables
 * of inputs placed around the steps. The last test loads the real continue menu in two languages
 * and compares where the caption and the price end up on the screen.
 */
#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "platform/assets/Resources.h"
#include "play/endless/NeverlandButton.h"
#include "play/menus/ContinueUI.h"
#include "play/menus/NewContinueUI.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

TEST(ContinuePrice, StartsHigherEveryTwoHundredLevels) {
    const struct {
        int level;
        float multiplier;
        // The price goes from 30 to 35 at level 201 and to 40 at 401, and stays there. The
        // multiplier is applied last and the fraction is dropped: 35 * 0.5 = 17.5 gives 17.
        int price;
    } cases[] = {{1, 1, 30},   {200, 1, 30}, {201, 1, 35},    {400, 1, 35},
                 {401, 1, 40}, {900, 1, 40}, {900, 1.5f, 60}, {201, 0.5f, 17}};
    for (auto [level, multiplier, price] : cases)
        EXPECT_EQ(ContinueUI::LevelPrice(ContinueUI::FirstPriceStep(level), multiplier), price) << "level " << level;
}

TEST(ContinuePrice, FollowsTheLengthOfAnEndlessRunFromOneMinuteToThree) {
    const struct {
        float seconds;
        // Between 60 and 180 seconds the price rises evenly from 10 to 30: 150 seconds is three
        // quarters of the way, so 10 + 15 = 25. Shorter and longer runs get the price at the
        // nearer end.
        int price;
    } cases[] = {{30, 10}, {150, 25}, {600, 30}};
    for (auto [seconds, price] : cases)
        EXPECT_EQ(ContinueUI::EndlessPrice(seconds), price) << seconds << " s";
}

TEST(EndlessTab, FillsItsTicketByQuarters) {
    const struct {
        double hoursLeft;
        // A limit belongs to the lower quarter: exactly 3 hours left still shows 0.25, and 2.9
        // shows 0.5. Shortly before the end the ticket is at 0.75, not full.
        float fill;
    } cases[] = {{6, 0}, {4, 0.25f}, {3, 0.25f}, {2.9, 0.5f}, {0.1, 0.75f}};
    for (auto [hoursLeft, fill] : cases)
        EXPECT_EQ(NeverlandButton::TicketFill(hoursLeft), fill) << hoursLeft << " h";
}

/// Play On shows its price in a label of its own beside the caption, after it in the language's reading order.
TEST(ContinueOffer, ShowsItsPriceBesideItsCaptionInReadingOrder) {
    for (const auto& [language, priceFirst] : {std::pair{"EN", false}, std::pair{"AR", true}}) {
        SCOPED_TRACE(language);
        TextStrings::Instance()->Initialize(language);
        // The menu's level-up offer has no icons to show here.
        const test::LogCapture log;
        const auto canvas = test::Spawn("use: ScreenCanvas");
        const auto menu = Instantiate(AssetBundle::Open("resources")->LoadTemplate("Game/ContinueMenu"),
                                      canvas->FindBelow("SafeArea"));
        menu->SetActive(true);
        const auto offer = menu->GetComponentInChildren<NewContinueUI>(Search::All);
        ASSERT_TRUE(offer);
        offer->Owner().SetActive(true);
        offer->ShowBubbleInfo(40);
        test::RunFrames(2);
        ASSERT_TRUE(offer->priceTxt);
        EXPECT_EQ(offer->priceTxt->Get(), "40");
        EXPECT_EQ(offer->costTxt->Get(), TextStrings::Get(TextId::ID_CONTINUE_PURCHASE));
        const auto price = offer->priceTxt->Owner().Parent();
        const float captionX = offer->costTxt->Owner().Position().x, priceX = price->Position().x;
        // In a language read from right to left, the price comes after the caption by standing to
        // its left, so it has the smaller x.
        EXPECT_EQ(priceX < captionX, priceFirst) << captionX << " " << priceX;
        DestroyNow(canvas);
    }
    // The strings are one shared instance, so the language is put back for the tests that run
    // after this one.
    TextStrings::Instance()->Initialize("EN");
}

} // namespace zorbel
