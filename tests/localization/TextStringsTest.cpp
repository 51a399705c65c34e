/*
 * Checks the Localization table for gaps and the TextStrings manager that picks a language, stores
 * its code in the prefs and fills in texts. The first Instance() call creates the manager, which
 * takes the stored code or, without one, the language of the device; a test of that choice must
 * therefore set the locale and the prefs beforehand. Static requests such as Get do not create it.
 * Later calls of Initialize or SetLanguage change the language of the one shared manager.
 */
#include "localization/TextStrings.h"

#include "localization/Localization.h"
#include "platform/core/Format.h"
#include "platform/device/Device.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Prefs.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zorbel {
namespace {

TEST(Localization, HasATextForEveryRowInEveryLanguage) {
    const Localization& table = Localization::Instance();
    // Ends the test on a mismatch, because the loop below dereferences the row found for each
    // name.
    ASSERT_EQ(table.Rows.size(), table.rowNames.size());
    for (const std::string& name : table.rowNames) {
        for (int column = 0; column < LocalizationRow::Length(); ++column)
            ASSERT_NE((*table.GetRow(name))[column], "") << name << " in column " << column;
    }
    EXPECT_EQ(table.GetRow(TextId::ID_SELECT_YOUR_FLAG)->GetStringData("EN"), "Select Your Flag");

    const LocalizationRow& codes = *table.GetRow(TextId::HEADER_CODE);
    EXPECT_EQ(codes.GetStringData("ZH-CN"), "ZH-CN");
    // Codes match in their exact case, so "zh-cn" finds nothing, and an index just outside the
    // range, -1 or Length(), gives an empty text. The sum is empty only if all three parts are.
    EXPECT_EQ(codes.GetStringData("zh-cn") + codes[-1] + codes[LocalizationRow::Length()], "");
}

/// The rows that stand alone as a title, as the race's place over its prize, begin as a title does in every language
/// that writes capitals: a lower-case "primeiro!" reads as a word cut from a sentence.
TEST(Localization, ATitleRowBeginsWithACapital) {
    const Localization& table = Localization::Instance();
    const LocalizationRow& codes = *table.GetRow(TextId::HEADER_CODE);
    for (const TextId title : {TextId::ID_FIRST, TextId::ID_SECOND, TextId::ID_THIRD})
        for (int column = 0; column < LocalizationRow::Length(); ++column) {
            const std::string& text = (*table.GetRow(title))[column];
            // Looks at the first byte alone. In UTF-8 a letter outside ASCII begins with a byte
            // beyond 'z', so scripts without capitals pass.
            EXPECT_FALSE(!text.empty() && text[0] >= 'a' && text[0] <= 'z') << codes[column] << ": \"" << text << "\"";
        }
}

TEST(TextStrings, AFirstRunFollowsTheDevice) {
    Device::SetLocale("fr_FR");
    EXPECT_EQ(TextStrings::Instance()->LanguageValue, "Français");
    // The language taken from the device is stored as well, so the next run finds it as a stored
    // choice.
    EXPECT_EQ(Prefs::GetString("LanguageCode"), "FR");
}

TEST(TextStrings, AStoredChoiceBeatsTheDevice) {
    Device::SetLocale("fr_FR");
    Prefs::SetString("LanguageCode", "AR");
    EXPECT_EQ(TextStrings::Instance()->LanguageCode, "AR");
    EXPECT_TRUE(TextStrings::IsRTL());
}

TEST(TextStrings, MatchesTheNamesOfSystemLanguages) {
    // Plain "Chinese" means the simplified script, and a language without a column, such as
    // Basque, ends in English.
    const struct {
        const char *system, *code;
    } cases[] = {{"chinesetraditional", "ZH-TW"}, {"Chinese", "ZH-CN"}, {"Hindi", "HI"}, {"Basque", "EN"}};
    for (auto [system, code] : cases) {
        // Puts the stored code back to EN, so that no case can pass on what the case before it
        // stored.
        TextStrings::Instance()->Initialize("EN");
        TextStrings::Instance()->SetLanguage(system);
        EXPECT_EQ(Prefs::GetString("LanguageCode"), code) << system;
    }
}

TEST(TextStrings, SwitchesOnlyToAnExactCodeAndAnnouncesEachSwitch) {
    const auto texts = TextStrings::Instance();
    int switches = 0;
    // Added after the manager exists, so the language chosen at its creation is not counted.
    TextStrings::LanguageChanged.Add(nullptr, [&] { ++switches; });

    // Both "JA" calls are announced, although the second changes nothing. "en" has the wrong case,
    // "ZH" is only the beginning of a code and "" is none, so these three leave the language alone
    // and the count at 2.
    for (const char* code : {"JA", "JA", "en", "ZH", ""})
        texts->Initialize(code);

    EXPECT_EQ(switches, 2);
    EXPECT_EQ(Prefs::GetString("LanguageCode"), "JA");
    EXPECT_TRUE(texts->IsCJK() && texts->IsUnicode() && texts->CJK_UnicodeFont);
    // Leaving Japanese must also let go of the CJK font, not only change the answer of IsCJK.
    texts->Initialize("AR");
    EXPECT_FALSE(texts->IsCJK() || texts->CJK_UnicodeFont);
}

// Asks for a text in the middle of quitting. It says "too early" if the manager still exists, so
// "Play" proves that Get answers after the manager is gone.
struct LastWord : Component {
    void OnQuit() override { *said = TextStrings::HasInstance() ? "too early" : TextStrings::Get(TextId::ID_PLAY); }
    std::string* said = nullptr;
};

TEST(TextStrings, StillAnswersThoseWhoQuitAfterIt) {
    TextStrings::Instance()->Initialize("EN");
    // The component keeps only a pointer to this string, so it has to outlive the Quit call below.
    std::string farewell;
    const auto object = test::Spawn("{}");
    object->AddComponent<LastWord>()->said = &farewell;
    Engine::Quit();
    EXPECT_EQ(farewell, "Play");
}

TEST(TextStrings, LooksUpAndFillsTexts) {
    EXPECT_EQ(TextStrings::Get(TextId::ID_PLAY), "") << "a request must not create the manager";
    TextStrings::Instance()->Initialize("EN");

    EXPECT_EQ(TextStrings::Get("ID_PLAY"), "Play");
    EXPECT_EQ(TextStrings::GetFmt(TextId::ID_GET_COINS, 12000, -3), "12000 coins in -3 days!");
    EXPECT_EQ(TextStrings::GetFmt(TextId::ID_STAR_DUEL_LOSE_MSG, "Işık"), "Işık won the duel!");

    const test::LogCapture log;
    // An unknown id gives the text of HEADER_CODE, which is the language's own code, and logs two
    // errors in this order: the name asked for, then HEADER_CODE.
    EXPECT_EQ(TextStrings::Get("ID_NONSENSE"), "EN");
    EXPECT_THAT(log.errors,
                testing::ElementsAre("TextString Id is invalid: ID_NONSENSE", "TextString Id is invalid: HEADER_CODE"));
}

// A number takes the form that the language's catalogue gives it, whichever way the row is asked for.
TEST(TextStrings, ACountedWordTakesTheFormOfItsNumber) {
    // The counts sit where the rules part: French treats 0 as singular and German does not, Czech
    // changes between 4 and 5, Russian 21 goes with 1 while 15 does not, and Japanese has one form
    // for all.
    const struct {
        const char* language;
        int count;
        const char* text;
    } cases[] = {
        {"EN", 1, "Collect 1 Stars"},     {"EN", 15, "Collect 15 Stars"},  {"RU", 1, "Собери 1 звезду"},
        {"RU", 3, "Собери 3 звезды"},     {"RU", 15, "Собери 15 звёзд"},   {"RU", 21, "Собери 21 звезду"},
        {"FR", 0, "Récupère 0 étoile"},   {"FR", 2, "Récupère 2 étoiles"}, {"DE", 1, "Sammle 1 Stern"},
        {"DE", 0, "Sammle 0 Sterne"},     {"CS", 4, "Sesbírej 4 hvězdy"},  {"CS", 5, "Sesbírej 5 hvězd"},
        {"JA", 15, "スターを15個集める"},
    };
    for (const auto& [language, count, text] : cases) {
        TextStrings::Instance()->Initialize(language);
        EXPECT_EQ(TextStrings::GetFmt(TextId::ID_QUEST_COLLECT_STARS, count), text) << language << " " << count;
    }
    TextStrings::Instance()->Initialize("RU");
    // GetForCount only picks the form and leaves its places open, so the 2 is given once to choose
    // and once more to be filled in. The text may put the second argument before the first.
    EXPECT_EQ(Format(TextStrings::GetForCount(TextId::ID_QUEST_USE_BOOST, 2), 2, "Прицел"),
              "Примени бустер «Прицел» 2 раза");
    // Of two numbers, the first is counted.
    EXPECT_EQ(TextStrings::GetFmt(TextId::ID_ADDED_PLUS_BALLS, 1, 5), "Получен 1 бустер «+5 шариков»");
    // Asked without a number, a row gives the form that most numbers take, and never the forms' separator.
    EXPECT_EQ(TextStrings::Get(TextId::ID_QUEST_COLLECT_STARS), "Собери {0} звёзд");
    // A row without forms gives its one text whatever the count.
    EXPECT_EQ(TextStrings::GetForCount(TextId::ID_PLAY, 2), "Играть");
    TextStrings::Instance()->Initialize("EN");
}

} // namespace
} // namespace zorbel
