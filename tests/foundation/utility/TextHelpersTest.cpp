/*
 * Compares number, price, name, address, country and date helpers with exact expected text, mostly
 * through tables of input and result. Several results depend on process-wide state: the language
 * in TextStrings, the device locale and the simulated clock. Tests set that state before calling a
 * helper, and those that change language or locale put English back at the end, since later tests
 * read the same state.
 */
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelStringLib.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/render/Sprite.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

TEST(QelStringLib, ShortensLargeNumbers) {
    // The unit is chosen before rounding, so 999,999 becomes 1000K and not 1M, and K still serves
    // 9,999,999. Two decimals are kept for 12.345, none for 1234.567.
    const std::pair<int, const char*> cases[] = {{9'999, "9,999"},      {10'000, "10K"},      {12'345, "12.35K"},
                                                 {999'999, "1000K"},    {1'234'567, "1235K"}, {9'999'999, "10000K"},
                                                 {12'345'678, "12.35M"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(QelStringLib::getNumberString(value, true), text);
    EXPECT_EQ(QelStringLib::getNumberString(10'000'000, false), "10,000,000");
    // 1000 / 365 = 2.7397, rounded to two decimals.
    EXPECT_EQ(QelStringLib::GetDaysString(1000), "2.74y");
    // The sign and the letter are skipped, and the Arabic-Indic digit two counts as a 2.
    EXPECT_EQ(QelStringLib::GetNumber("-1a٢3"), 123);
}

TEST(QelStringLib, WritesHoursInShortInTheLanguageInPlay) {
    // Apart from English, the unit follows a no-break space, which keeps number and unit on one
    // line.
    const std::pair<const char*, const char*> cases[] = {
        {"EN", "5h"}, {"DE", "5\u00A0Std."}, {"RU", "5\u00A0ч"}, {"ZH-TW", "5\u00A0小時"}, {"AR", "5\u00A0س"}};
    for (const auto& [language, text] : cases) {
        TextStrings::Instance()->Initialize(language);
        EXPECT_EQ(QelStringLib::GetHoursString(5), text) << language;
    }
    // No time at all is still a number of hours.
    EXPECT_EQ(QelStringLib::GetHoursString(0), "0\u00A0س");
    // Arabic, the last language of the table, is still in play here.
    EXPECT_EQ(QelStringLib::GetDurationString(0), "0\u00A0س");
    TextStrings::Instance()->Initialize("EN");
}

TEST(QelStringLib, ADoubledPriceKeepsItsLookInAnyLocale) {
    // The separators are read from the price itself: the comma groups in "¥1,200" but marks
    // decimals in "4,99 €", and "Rs. 800" gains no grouping because it shows none. Twice 4.99 is
    // 9.98, yet the result keeps the .99 ending, while 1,299.00 simply doubles.
    const std::pair<const char*, const char*> cases[] = {{"$4.99", "$9.99"},
                                                         {"4,99 €", "9,99 €"},
                                                         {"$1,299.00", "$2,598.00"},
                                                         {"1.299,00 kr", "2.598,00 kr"},
                                                         {"¥1,200", "¥2,400"},
                                                         {"Rs. 800", "Rs. 1600"},
                                                         {"1\u00A0490 Ft", "2\u00A0980 Ft"},
                                                         {"Free", "Free"}};
    // The two locales swap the roles of comma and dot, so a helper that relied on the device's
    // locale would fail in one of them.
    for (const char* locale : {"en_US", "de_DE"}) {
        Device::SetLocale(locale);
        for (const auto& [price, doubled] : cases)
            EXPECT_EQ(QelStringLib::GetNewPrice(price, 2), doubled) << locale;
    }
    Device::SetLocale("en_US"); // the locale every other test starts from
}

TEST(QelStringLib, FindsTheNumberOfAPrice) {
    EXPECT_EQ(QelStringLib::getCurrencyString("$1,299.50"), "1299.50");
    // Parentheses around an amount mean a negative number, as in accounting.
    EXPECT_EQ(QelStringLib::getCurrencyString("($4.99)"), "-4.99");
    EXPECT_EQ(QelStringLib::getCurrencyString("CHF 0.90 each"), "0.90");
    // A price without digits gives no value at all, not an empty string.
    EXPECT_FALSE(QelStringLib::getCurrencyString("Free"));
}

TEST(QelStringLib, CutsNamesAndMarksAddresses) {
    // Lengths count characters, not bytes: "Zoë B" is five characters but six bytes in UTF-8.
    EXPECT_EQ(QelStringLib::Truncate(" Zoë B ", 5), "Zoë B");
    EXPECT_EQ(QelStringLib::Truncate("Élise Martin", 5), "Élise");
    // A limit of 5 lets six characters through here. The names above agree with that: "Élise " is
    // six characters long and loses its trailing blank.
    EXPECT_EQ(QelStringLib::Truncate("Maximilian", 5), "Maximi");
    // The newline replaces the blank, and "cdé" fits the width of 3 although it takes four bytes.
    EXPECT_EQ(QelStringLib::Break("ab cdé", 3), "ab\ncdé");

    Clock::Simulate(DateTime(2024, 3, 5));
    // The mark is year, month and day. An address ending in "?" takes it directly, one that
    // already has a parameter needs "&" first; the weekly mark has 00 in place of the day.
    EXPECT_EQ(QelStringLib::RandomizeDaily("http://a/b?"), "http://a/b?dtDay=20240305");
    EXPECT_EQ(QelStringLib::RandomizeWeekly("http://a/b?c=d"), "http://a/b?c=d&dtDay=20240300");
}

TEST(QelStringLib, ConvertsCountryCodesOrSaysThatItCannot) {
    test::LogCapture log;
    EXPECT_EQ(QelStringLib::ConvertToISO3Country("us"), "USA");
    EXPECT_EQ(QelStringLib::ConvertToISO2Country("DEU"), "DE");
    EXPECT_EQ(QelStringLib::ConvertToISO3Country(""), "");
    // An unknown code comes back unchanged.
    EXPECT_EQ(QelStringLib::ConvertToISO3Country("QQ"), "QQ");
    // Comparing the whole list also proves that the empty code and the two successful lookups
    // logged nothing.
    EXPECT_EQ(log.errors, std::vector<std::string>{"Cannot find three country mapping for: QQ"});
}

TEST(QelExtensions, WritesRemainingTime) {
    TextStrings::Instance();
    // From four days on only whole days are shown; below that, days turn into hours: 3 * 24 + 23 =
    // 95. Under an hour the hour field goes. Fractions are cut, so 3599.9 seconds stay at 59:59,
    // and a negative span shows as zero.
    const std::pair<TimeSpan, const char*> cases[] = {{{4, 20, 0, 0}, "4 days"},
                                                      {{3, 23, 59, 59}, "95:59:59"},
                                                      {{1, 0, 0}, "01:00:00"},
                                                      {TimeSpan::FromSeconds(3599.9), "59:59"},
                                                      {{0, -1, -5}, "00:00"}};
    for (const auto& [span, text] : cases)
        EXPECT_EQ(QelExtensions::ToQelString(span), text);
    // Days are counted as the language counts them: Japanese puts its counter right after the number.
    TextStrings::Instance()->Initialize("JA");
    EXPECT_EQ(QelExtensions::ToQelString(TimeSpan(4, 20, 0, 0)), "4日");
    TextStrings::Instance()->Initialize("EN");
}

TEST(QelExtensions, ReversesLatinRunsInRightToLeftText) {
    // Among right-to-left letters a run is turned but for the blanks and phrase marks at its ends, which stay by the
    // words they follow; a Latin text alone is turned from its first non-blank on.
    const std::pair<const char*, const char*> cases[] = {
        {"م 12 م", "م 21 م"},
        {"ab م  cd e", "ba م  e dc"},
        {"م  ", "م  "},
        {"م. م!", "م. م!"},
        {"م: لا. م", "م: لا. م"},
        {"م: $4.99.", "م: 99.4$."},
        {"م (15 م)", "م 51( م)"},
        {"28 أيام", "82 أيام"},
        {"مرحبا Sam!", "مرحبا maS!"},
        {" Go on!", " !no oG"},
        {"", ""},
    };
    for (const auto& [text, reordered] : cases) {
        // In "م (15 م)" the run "(15" turns into "51(" while the blanks around it stay put.
        EXPECT_EQ(QelExtensions::ValidateRTL(text), reordered);
        // Reordering must be its own inverse, so applying it to the result restores the input.
        EXPECT_EQ(QelExtensions::ValidateRTL(reordered), text);
    }
    // Full-width forms become their ordinary counterparts.
    EXPECT_EQ(QelExtensions::QelNormalize("￥１２０"), "¥120");
}

TEST(QelExtensions, CountsDays) {
    // Days count from 1 January 2000 as day 0 and change at midnight, whatever the hour. Noon on
    // the day before still gives 0, not -1.
    EXPECT_EQ(QelExtensions::GetNumDays(DateTime(2000, 1, 1, 23, 59)), 0);
    EXPECT_EQ(QelExtensions::GetNumDays(DateTime(2000, 1, 2)), 1);
    EXPECT_EQ(QelExtensions::GetNumDays(DateTime(1999, 12, 31, 12)), 0);
    const DateTime friday(2024, 3, 8, 9);
    // Asking for the weekday it already is gives the one a week later, never the same day; the
    // time of day is kept.
    EXPECT_EQ(QelExtensions::NextDay(friday, DayOfWeek::Friday), friday.AddDays(7));
    EXPECT_EQ(QelExtensions::NextDay(friday, DayOfWeek::Sunday), friday.AddDays(2));
}

TEST(QelExtensions, FindsAFlagForEveryPlayer) {
    // Two- and three-letter codes lead to the same lower-case two-letter name in any case of
    // letters, and unknown ones fall back to the general flag.
    const std::pair<const char*, const char*> cases[] = {{"DE", "Flags/de"},
                                                         {"FRA", "Flags/fr"},
                                                         {"jpn", "Flags/jp"},
                                                         {"unKNOWN", "Flags/Country"},
                                                         {"QQ", "Flags/Country"}};
    for (const auto& [code, sprite] : cases)
        EXPECT_EQ(QelExtensions::GetFlag(code).Name(), sprite);
}

TEST(QelExtensions, TakesAddressesApart) {
    using namespace QelExtensions;
    // The fragment after "#" is not part of the last value, and the blank in "x y" survives the
    // round trip.
    EXPECT_EQ(ParseQueryString(CovertToURI("https://host?a=1&b.c=x y#d=2")),
              (std::map<std::string, std::string>{{"a", "1"}, {"b.c", "x y"}}));
    // A repeated key is refused, so neither value silently wins.
    EXPECT_THROW(ParseQueryString(CovertToURI("https://host/?a=1&a=2")), std::invalid_argument);
    // Without a scheme the address is refused.
    EXPECT_THROW(CovertToURI("host/path"), std::invalid_argument);
}

} // namespace zorbel
