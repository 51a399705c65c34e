#include "content/text/TableCompiler.h"
#include "localization/Localization.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace zorbel {
namespace {

using enum TextId;

/// An English text that puts a number beside a counted word: "Added {0} Coins", "Only {0} levels to go!". A place
/// followed by "%", or by "is", "at" or "of", holds something else than a count.
bool PutsANumberBesideACountedWord(const std::string& english) {
    static const std::regex counted(
        R"(\{\d\}(?!%| (?:is|at|of) )\s?(?:\S+ ){0,3}?)"
        R"((coins?|lives|life|bubbles?|boosts?|spins?|hours?|hr|min|minutes?|seconds?|)"
        R"(stars?|moves?|bombs?|rows?|gems?|friends?|days?|years?|keys?|levels?|boards?)\b)",
        std::regex::icase);
    return std::regex_search(english, counted);
}

/// The rows that count although their English does not show it: a unit that the game puts after a number, and a boost
/// used so many times.
const std::set<TextId> COUNTED_OTHERWISE = {ID_DAYS, ID_HOURS, ID_HOUR,
                                            ID_YEAR, ID_YEARS, ID_QUEST_HELP_BOOSTER_DESCRIPTION};
/// Its place holds a multiplier, "2x", and no count.
const std::set<TextId> NOT_COUNTED = {ID_HAPPY_HOUR_INFO};

// A counted row that is one text for every number reads "Получено 2 монет" or "Собери 2 звёзд"; the content build sees
// that each counted row has as many forms as each language's rule, and this sees which rows count.
TEST(CountedTexts, EveryRowWithACountHasEachFormOfEveryLanguage) {
    const Localization& table = Localization::Instance();
    for (const TextId id : EnumValues<TextId>()) {
        if (id <= HEADER_SYSTEM_CODE)
            continue;
        const LocalizationRow& row = *table.GetRow(id);
        const bool counts = COUNTED_OTHERWISE.contains(id) ||
                            (!NOT_COUNTED.contains(id) && PutsANumberBesideACountedWord(row.GetStringData("EN")));
        for (int column = 0; column < LocalizationRow::Length(); ++column) {
            const int forms = counts ? table.plurals[static_cast<std::size_t>(column)].Forms() : 1;
            EXPECT_EQ(row.FormCount(column), column == 0 && counts ? 2 : forms)
                << EnumName(id) << " in " << LANGUAGES[static_cast<std::size_t>(column)].code << ": \""
                << row.GetStringData("EN") << "\"";
        }
    }
}

// Each language's forms read right at the numbers that tell them apart.
TEST(CountedTexts, ReadInTheFormOfTheirNumber) {
    const struct {
        const char* language;
        TextId row;
        int count;
        std::string text;
    } cases[] = {
        {"EN", ID_ADDED_GOLD, 1, "Added 1 Coin"},
        {"EN", ID_ADDED_GOLD, 0, "Added 0 Coins"},
        {"EN", ID_LEVELS_TO_GO, 1, "Only 1 level to go!"},
        {"EN", ID_ADDED_LIFE, 3, "Added 3 Lives"},
        {"RU", ID_ADDED_GOLD, 1, "Получена 1 монета"},
        {"RU", ID_ADDED_GOLD, 2, "Получено 2 монеты"},
        {"RU", ID_ADDED_GOLD, 5, "Получено 5 монет"},
        {"RU", ID_ADDED_GOLD, 11, "Получено 11 монет"},
        {"RU", ID_ADDED_GOLD, 21, "Получена 21 монета"},
        {"RU", ID_ADDED_GOLD, 22, "Получено 22 монеты"},
        {"RU", ID_LEVELS_TO_GO, 1, "Остался всего 1 уровень!"},
        {"RU", ID_LEVELS_TO_GO, 3, "Осталось всего 3 уровня!"},
        {"RU", ID_DAYS_COUNT, 5, "5 дней"},
        {"RU", ID_YEAR_COUNT, 2, "2 года"},
        {"RU", ID_YEARS_COUNT, 5, "5 лет"},
        {"RU", ID_HOURS_COUNT, 21, "21 час"},
        {"RU", ID_EXTRA_MOVES, 2, "Даёт 2 лишних хода!"},
        {"CS", ID_YEARS_COUNT, 1, "1 rok"},
        {"CS", ID_YEARS_COUNT, 3, "3 roky"},
        {"CS", ID_YEARS_COUNT, 5, "5 let"},
        {"CS", ID_ADDED_LIFE, 0, "Přidáno 0 životů"},
        {"FR", ID_ADDED_LIFE, 0, "0 vie ajoutée"},
        {"FR", ID_ADDED_LIFE, 2, "2 vies ajoutées"},
        {"PT", ID_ADDED_LIFE, 0, "0 vida adicionada"},
        {"DE", ID_FREEZE_DETAILS, 1, "Friert das Feld 1 Sekunde lang ein"},
        {"FI", ID_GET_GOLD, 7, "Hanki 7 kolikkoa"},
        {"HI", ID_ADDED_GOLD, 0, "0 सिक्का जुड़ा"},
        {"HI", ID_ADDED_GOLD, 1, "1 सिक्का जुड़ा"},
        {"HI", ID_ADDED_GOLD, 2, "2 सिक्के जुड़े"},
        {"JA", ID_ADDED_GOLD, 21, "コインを21枚追加"},
        {"AR", ID_DAYS_COUNT, 0, content::ShapeArabic("0 يوم")},
        {"AR", ID_DAYS_COUNT, 1, content::ShapeArabic("1 يوم")},
        {"AR", ID_DAYS_COUNT, 2, content::ShapeArabic("2 يومان")},
        {"AR", ID_DAYS_COUNT, 3, content::ShapeArabic("3 أيام")},
        {"AR", ID_DAYS_COUNT, 10, content::ShapeArabic("10 أيام")},
        {"AR", ID_DAYS_COUNT, 11, content::ShapeArabic("11 يومًا")},
        {"AR", ID_DAYS_COUNT, 100, content::ShapeArabic("100 يوم")},
        {"AR", ID_DAYS_COUNT, 103, content::ShapeArabic("103 أيام")},
        {"AR", ID_ADDED_GOLD, 2, content::ShapeArabic("تمت إضافة 2 عملتين")},
        {"AR", ID_ADDED_GOLD, 5, content::ShapeArabic("تمت إضافة 5 عملات")},
    };
    for (const auto& [language, row, count, text] : cases) {
        TextStrings::Instance()->Initialize(language);
        EXPECT_EQ(TextStrings::GetFmt(row, count), text) << language << " " << EnumName(row) << " " << count;
    }

    // A row with two numbers takes the form of the one that its words count.
    TextStrings::Instance()->Initialize("RU");
    EXPECT_EQ(Format(TextStrings::GetForCount(ID_GET_COINS, 3), 3000, 3), "3000 монет за\u00A03\u00A0дня!");
    EXPECT_EQ(TextStrings::GetForCount(ID_DAYS, 100), "дней");
    TextStrings::Instance()->Initialize("EN");
}

} // namespace
} // namespace zorbel
