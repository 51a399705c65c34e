#include "support/Game.h"
#include "support/ScreenRects.h"

#include <gtest/gtest.h>

namespace zorbel::test {
namespace {

class StorePage : public testing::TestWithParam<Vec2i> {};

/// A request for coins opens the store on its coin packs at every shape: the column is fitted to the screen's width
/// before it scrolls, so that on a tablet the other games' card does not fill the view above a single pack.
TEST_P(StorePage, OpensOnItsCoinPacks) {
    Game game(GetParam());
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 40 \n greeters off \n start \n wait-for Buttons/Play \n"
             " wait 1 \n tap Buttons/Play \n wait 10 \n tap Coins/Plus \n wait 3");
    const Rect view = ShownRect("StoreUI/Scroll");
    ASSERT_GT(view.height, 0);
    int shown = 0;
    std::string seen;
    for (const char* pack : {"Coins/Small", "Coins/Medium", "Coins/Large", "Coins/ExtraLarge", "Coins/Huge"}) {
        const Rect rect = ShownRect(pack);
        seen += std::string(pack) + " " + Corners(rect) + "; ";
        if (rect.height > 0 && rect.Min().y >= view.Min().y - 1 && rect.Max().y <= view.Max().y + 1)
            ++shown;
    }
    EXPECT_GE(shown, 3) << Corners(view) << ": " << seen;
}

INSTANTIATE_TEST_SUITE_P(, StorePage, testing::Values(Vec2i{1080, 1920}, Vec2i{1536, 2048}),
                         [](const auto& info) { return fmt::format("At{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace zorbel::test
