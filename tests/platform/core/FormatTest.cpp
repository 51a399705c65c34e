/*
 * Checks number formatting, placeholder filling, locale-dependent separators, strict parsing and
 * string helpers that count characters. Broken placeholders stay in the text as they are, and text
 * that does not parse as a whole gives an empty result.
 */
#include "platform/core/Format.h"

#include "platform/device/Device.h"

#include <gtest/gtest.h>

namespace zorbel {

TEST(Format, WritesNumbers) {
    // Halves round away from zero on the decimal digits: 2.675f is stored slightly below 2.675 yet
    // gives 2.68. A value that rounds to zero loses its minus sign, and the smallest 64-bit
    // integer has no positive counterpart, so it cannot simply be negated before printing.
    const struct {
        FormatArgument value;
        const char *format, *text;
    } cases[] = {{-7, "D4", "-0007"},
                 {12345, "D4", "12345"},
                 {1234567, "n0", "1,234,567"},
                 {999.995, "n2", "1,000.00"},
                 {2.675f, "F2", "2.68"},
                 {2.5f, "0", "3"},
                 {-0.001, "0.##", "0"},
                 {0.05f, "0.##", "0.05"},
                 {5, "00", "05"},
                 {0.1f, "", "0.1"},
                 {1e9f, "", "1000000000"},
                 {171, "X4", "00AB"},
                 {1234.5, "#,##0.0 km", "1,234.5 km"},
                 {INT64_MIN, "", "-9223372036854775808"}};
    for (const auto& [value, format, text] : cases)
        EXPECT_EQ(ToText(value, format), text);
}

TEST(Format, FillsPlacesAndLeavesBrokenOnesAlone) {
    // Doubled braces give single ones, and a width pads on the left if positive and on the right
    // if negative.
    EXPECT_EQ(Format("{1}{{{0:00}}} {2} {3}|{0,3}|{0,-3}|", 7, "x", true, DayOfWeek::Friday),
              "x{07} True Friday|  7|7  |");
    // The one argument is itself "{0}": inserted text is not expanded again, and the place without
    // an argument stays.
    EXPECT_EQ(Format("{1} {a} {0} {", "{0}"), "{1} {a} {0} {");
}

TEST(Format, FollowsTheDevicesLocale) {
    Device::SetLocale("de");
    EXPECT_EQ(ToText(1234.5f, "n2"), "1.234,50");
    EXPECT_EQ(ParseFloat("1.234,5", Culture::Current()), 1234.5f);
    EXPECT_EQ(Device::CountryCode(), "DE");
    // This locale still gets Western digits and separators.
    Device::SetLocale("ar_EG");
    EXPECT_EQ(ToText(1234.5f, "n2"), "1,234.50");
    Device::SetLocale("zh_TW");
    EXPECT_EQ(Device::SystemLanguage(), "ChineseTraditional");
}

TEST(Format, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last text is one more than the largest int.
    for (const char* text : {"", "12a", "1.5", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble("nan"));
}

TEST(Strings, WorkOnCharactersNotBytes) {
    EXPECT_EQ(Strings::Substring("añ日😀z", 1, 3), "ñ日😀");
    EXPECT_EQ(Strings::Trim("\u3000 é \u00A0"), "é");
    EXPECT_TRUE(Strings::EqualsIgnoreCase("ÉTÉ", "été"));
    // The two stray bytes begin a three-byte character and together become one replacement
    // character.
    EXPECT_EQ(Strings::ToUtf32("a\xE6\x97"), U"a\uFFFD");
    EXPECT_EQ(Strings::Split(",a,,b", ',').size(), 4);
    EXPECT_EQ(Strings::Split(",a,,b", ',', Strings::EmptyPieces::Drop).size(), 2);
}

} // namespace zorbel
