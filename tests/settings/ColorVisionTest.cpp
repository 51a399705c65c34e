/*
 * Checks the colour maths behind the filters on six bubble colours, without a scene or a camera.
 * Seen gives a colour as the eyes of a mode perceive it, and Filter changes it beforehand. The
 * tests measure how far apart the closest two bubbles then lie, and make sure that greys and
 * normal sight stay as they were.
 */
#include "settings/options/ColorVision.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace zorbel::test {
namespace {

// The middle tones of the six bubble colours.
const Color BUBBLES[] = {Color::FromHex(0xffcf1f), Color::FromHex(0xff6cc2), Color::FromHex(0x55d235),
                         Color::FromHex(0x2a9bff), Color::FromHex(0xf5392f), Color::FromHex(0x9a4df0)};

// The straight-line distance over red, green and blue. Alpha is left out.
float Distance(Color a, Color b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

/// How close the two bubble colours lie that such eyes find the closest, with or without the mode's filter.
float ClosestPair(int mode, bool filtered) {
    // Ten is above any real distance, which is at most the root of 3, about 1.73, for channels
    // from 0 to 1.
    float closest = 10;
    for (const Color& first : BUBBLES)
        for (const Color& second : BUBBLES) {
            // Compares addresses, not colours, so only a bubble paired with itself is skipped. Its
            // distance of 0 would otherwise always be the closest.
            if (&first == &second)
                continue;
            // The order matters: the filter changes the picture on the screen, and the eyes then
            // see the result.
            const auto seen = [&](Color color) {
                return ColorVision::Seen(mode, filtered ? ColorVision::Filter(mode, color) : color);
            };
            closest = std::min(closest, Distance(seen(first), seen(second)));
        }
    return closest;
}

TEST(ColorVision, EachFilterMovesApartTheBubblesThatItsEyesConfuse) {
    // Starts at 1, because mode 0 leaves colours alone and could never gain the 15 percent asked
    // for here.
    for (int mode = 1; mode < ColorVision::MODE_COUNT; ++mode)
        EXPECT_GT(ClosestPair(mode, true), ClosestPair(mode, false) * 1.15f) << EnumName(ColorVisionMode(mode));
}

TEST(ColorVision, GreysAndNormalSightAreLeftAlone) {
    for (int mode = 0; mode < ColorVision::MODE_COUNT; ++mode)
        for (const float grey : {0.f, 0.3f, 0.7f, 1.f})
            EXPECT_LT(Distance(ColorVision::Filter(mode, {grey, grey, grey}), {grey, grey, grey}), 0.02f)
                << "mode " << mode << ", grey " << grey;
    for (const Color& bubble : BUBBLES)
        EXPECT_LT(Distance(ColorVision::Filter(0, bubble), bubble), 1e-3f);
}

TEST(ColorVision, NamesTheModesAndTreatsOtherNumbersAsNone) {
    // The numbers 9 and -1 lie just outside the modes on either end and must read as normal. Mode
    // 2 has a name of its own but no confused pair.
    const struct {
        int mode;
        TextId name;
        std::optional<std::pair<TextId, TextId>> confused;
    } cases[] = {
        {0, TextId::ID_NORMAL, {}},
        {2, TextId::ID_ACHROMATOPSIA, {}},
        {5, TextId::ID_PROTANOMALY, std::pair{TextId::ID_RED, TextId::ID_GREEN}},
        {8, TextId::ID_TRITANOPIA, std::pair{TextId::ID_BLUE, TextId::ID_YELLOW}},
        {9, TextId::ID_NORMAL, {}},
        {-1, TextId::ID_NORMAL, {}},
    };
    for (const auto& [mode, name, confused] : cases) {
        EXPECT_EQ(ColorVision::NameRow(mode), name) << "mode " << mode;
        EXPECT_EQ(ColorVision::ConfusedColours(mode), confused) << "mode " << mode;
    }
    EXPECT_EQ(ColorVision::Filter(12, BUBBLES[0]), ColorVision::Filter(0, BUBBLES[0]));
}

} // namespace
} // namespace zorbel::test
