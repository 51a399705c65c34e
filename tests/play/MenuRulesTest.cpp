#include "play/endless/NeverlandButton.h"
#include "play/menus/ContinueUI.h"

#include <gtest/gtest.h>

namespace zorbel {

TEST(ContinuePrice, StartsHigherEveryTwoHundredLevels) {
    const struct {
        int level;
        float multiplier;
        int price;
    } cases[] = {{1, 1, 30},   {200, 1, 30}, {201, 1, 35},    {400, 1, 35},
                 {401, 1, 40}, {900, 1, 40}, {900, 1.5f, 60}, {201, 0.5f, 17}};
    for (auto [level, multiplier, price] : cases)
        EXPECT_EQ(ContinueUI::LevelPrice(ContinueUI::FirstPriceStep(level), multiplier), price) << "level " << level;
}

TEST(ContinuePrice, FollowsTheLengthOfAnEndlessRunFromOneMinuteToThree) {
    const struct {
        float seconds;
        int price;
    } cases[] = {{30, 10}, {150, 25}, {600, 30}};
    for (auto [seconds, price] : cases)
        EXPECT_EQ(ContinueUI::EndlessPrice(seconds), price) << seconds << " s";
}

TEST(EndlessTab, FillsItsTicketByQuarters) {
    const struct {
        double hoursLeft;
        float fill;
    } cases[] = {{6, 0}, {4, 0.25f}, {3, 0.25f}, {2.9, 0.5f}, {0.1, 0.75f}};
    for (auto [hoursLeft, fill] : cases)
        EXPECT_EQ(NeverlandButton::TicketFill(hoursLeft), fill) << hoursLeft << " h";
}

} // namespace zorbel
