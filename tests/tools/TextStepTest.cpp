/*
 * Checks how gettext catalogues are read and how TableCompiler joins them to the English rows as
 * columns of one table. Text that cannot be parsed makes ParseCatalogue throw, while faults in a
 * parsed catalogue are gathered by AddColumn and read from Problems. The tests therefore use both
 * parsed text and entries written out by hand, and compare the finished table character by
 * character.
 */
#include "content/text/Catalogue.h"
#include "content/text/TableCompiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <stdexcept>

namespace zorbel::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

// A table of the single English text ID_DAY, whose check of characters accepts all but the
// snowman, U+2603, so that a test can provoke a refused character.
TableCompiler OneRowTable() {
    return {{"ID_DAY"}, {{"ID_DAY", "Day {0}", ""}}, [](char32_t character) { return character != U'☃'; }};
}

TEST(TextStep, ReadsCataloguesAsGettextWritesThem) {
    const Catalogue catalogue = ParseCatalogue(R"(msgid ""
msgstr ""
"Language: fr\n"

#. A note
#, fuzzy, csharp-format
#| msgid "Old"
msgctxt "ID_DAY"
msgid "Day {0}"
msgstr ""
"Jour "
"\"{0}\""

#, fuzzy
#~ msgctxt "ID_GONE"
#~ msgid "Gone"
#~ msgstr "Parti"

msgctxt "ID_PLAY"
msgid "Play"
msgstr "Jouer")");

    // Four entries are written, but two come out: the header with its empty msgid and the obsolete
    // entry behind #~ are left out.
    ASSERT_EQ(catalogue.size(), 2u);
    // The pieces on separate lines are joined without a break, and the escaped quotes become plain
    // ones.
    EXPECT_EQ(catalogue[0].translation, "Jour \"{0}\"");
    EXPECT_TRUE(catalogue[0].fuzzy);
    EXPECT_EQ(catalogue[1].row, "ID_PLAY");
    // The fuzzy flag above the obsolete entry must not pass to the entry that follows it.
    EXPECT_FALSE(catalogue[1].fuzzy);
    // The stray quotes stand in the msgstr, on the second line, and the message has to begin with
    // that place.
    EXPECT_THAT([] { ParseCatalogue("msgid \"a\"\nmsgstr \"b \"c\"\""); },
                ThrowsMessage<std::runtime_error>(StartsWith("line 2")));
}

TEST(TextStep, NamesTheTextsThatWaitForTheirTranslationAndShowsTheirEnglish) {
    const Catalogue catalogue = ParseCatalogue(R"(
# waits for its translation
#. A note
msgctxt "ID_DAY"
msgid "Day {0}"
msgstr "Day {0}")");
    ASSERT_EQ(catalogue.size(), 1u);
    // The mark comes from the translator's comment, "# waits for its translation", not from the
    // translation being equal to the English.
    EXPECT_TRUE(catalogue[0].waitsForTranslation);
    TableCompiler compiler = OneRowTable();
    compiler.AddColumn("FR", catalogue);
    // Waiting is no problem while the translation is still the English text. A marked entry with
    // another translation is refused, as the last case of the faulty catalogues shows.
    EXPECT_THAT(compiler.Problems(), IsEmpty());
    EXPECT_THAT(compiler.Waiting(), ElementsAre("FR ID_DAY"));
    EXPECT_EQ(compiler.Table(), "ID_DAY\tDay {0}\tDay {0}\n");
}

TEST(TextStep, ShapesArabicAndKeepsOtherLanguagesAsWritten) {
    TableCompiler compiler = OneRowTable();
    compiler.AddColumn("AR", {{"ID_DAY", "Day {0}", " سلامٌ {0} Zir "}});
    compiler.AddColumn("FR", {{"ID_DAY", "Day {0}", "Jour {0}"}});

    EXPECT_THAT(compiler.Problems(), IsEmpty());
    // The four Arabic letters become three presentation forms, since lam and alef join into one,
    // and the vowel sign is dropped. The spaces at both ends go, while the argument place and the
    // Latin word stay. Columns stand in the order in which they were added.
    EXPECT_EQ(compiler.Table(), "ID_DAY\tDay {0}\t\uFEB3\uFEFC\uFEE1 {0} Zir\tJour {0}\n");
}

// Each catalogue is added as Arabic, which the markup case needs, as its problem concerns
// right-to-left text. An entry counts as out of step when its English differs from the table's or
// when it is fuzzy.
TEST(TextStep, RefusesAFaultyCatalogueNamingLanguageAndRow) {
    const CatalogueEntry good{"ID_DAY", "Day {0}", "Jour {0}"};
    const struct {
        Catalogue catalogue;
        const char* problem;
    } cases[] = {
        {{}, "AR ID_DAY: the row is missing"},
        {{good, good}, "AR ID_DAY: the row is given twice"},
        {{good, {"ID_NIGHT", "Night", "Nuit"}}, "AR ID_NIGHT: there is no such row"},
        {{{"ID_DAY", "Day {0}", " "}}, "empty"},
        {{{"ID_DAY", "Day no. {0}", "Jour {0}"}}, "out of step"},
        {{{"ID_DAY", "Day {0}", "Jour {0}", true}}, "out of step"},
        {{{"ID_DAY", "Day {0}", "Jour"}}, "argument places"},
        {{{"ID_DAY", "Day {0}", "Jour {0} {1}"}}, "argument places"},
        {{{"ID_DAY", "Day {0}", "Jour {0"}}, "brace"},
        {{{"ID_DAY", "Day {0}", "Jour\n{0}"}}, "line break"},
        {{{"ID_DAY", "Day {0}", "Jour<br>{0}"}}, "right-to-left"},
        {{{"ID_DAY", "Day {0}", "☃ {0}"}}, "U+2603"},
        {{{.row = "ID_DAY", .english = "Day {0}", .translation = "Jour {0}", .waitsForTranslation = true}},
         "still marked as waiting"},
    };
    for (const auto& [catalogue, problem] : cases) {
        TableCompiler compiler = OneRowTable();
        compiler.AddColumn("AR", catalogue);
        // One matcher in ElementsAre demands exactly one problem, so a fault may not bring a
        // second message with it: a catalogue without ID_DAY, for instance, reports the missing
        // row and nothing else.
        EXPECT_THAT(compiler.Problems(), ElementsAre(HasSubstr(problem)));
    }
}

TEST(TextStep, ReadsAMessageWithANumberAndTheRuleOfItsForms) {
    const char* source = R"(msgid ""
msgstr ""
"Language: ru\n"
"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

msgctxt "ID_STARS"
msgid "{0} Stars"
msgid_plural "{0} Stars"
msgstr[0] "{0} звезда"
msgstr[1] "{0} "
"звезды"
msgstr[2] "{0} звёзд"
msgctxt "ID_PLAY"
msgid "Play"
msgstr "Играть")";
    const Catalogue catalogue = ParseCatalogue(source);
    // No blank line parts the two messages in the source, so the second msgctxt alone has to end
    // the first.
    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0].englishPlural, "{0} Stars");
    EXPECT_THAT(catalogue[0].forms, ElementsAre("{0} звезда", "{0} звезды", "{0} звёзд"));
    EXPECT_EQ(catalogue[1].translation, "Играть");
    EXPECT_THAT(catalogue[1].forms, IsEmpty());
    // The rule is returned without its field name; a header that lacks the field gives an empty
    // string.
    EXPECT_THAT(PluralFormsOf(source), StartsWith("nplurals=3; plural=(n%10==1"));
    EXPECT_EQ(PluralFormsOf("msgid \"\"\nmsgstr \"\"\n\"Language: ru\\n\"\n"), "");
    // Forms must be numbered from 0, so a message that begins with msgstr[1] is refused.
    EXPECT_THAT([] { ParseCatalogue("msgid \"a\"\nmsgid_plural \"a\"\nmsgstr[1] \"b\""); },
                ThrowsMessage<std::runtime_error>(HasSubstr("msgstr[0] is expected")));
}

TEST(TextStep, KeepsTheFormsOfATextWithANumberAndRefusesTooFewOrTooMany) {
    // The English plural in this row makes ID_DAY a text with a number, so a language must bring
    // as many forms as its own rule names: three for Russian, one for Japanese.
    const CatalogueEntry english{"ID_DAY", "Day {0}", "", false, "Days {0}", {"", ""}};
    const auto table = [&] { return TableCompiler({"ID_DAY"}, {english}, [](char32_t) { return true; }); };
    const char* russian =
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";

    TableCompiler compiler = table();
    compiler.AddColumn("RU", {{"ID_DAY", "Day {0}", "", false, "Days {0}", {"{0} день", "{0} дня", "{0} дней"}}},
                       russian);
    compiler.AddColumn("JA", {{"ID_DAY", "Day {0}", "", false, "Days {0}", {"{0}日"}}}, "nplurals=1; plural=0;");
    EXPECT_THAT(compiler.Problems(), IsEmpty());
    // Tabs part the columns and \x1f parts the forms within one. The literal is split after the
    // first \x1f because a hex escape takes in all hex digits that follow, and the D of "Days" is
    // one.
    EXPECT_EQ(compiler.Table(), "ID_DAY\tDay {0}\x1f"
                                "Days {0}\t{0} день\x1f{0} дня\x1f{0} дней\t{0}日\n");
    // English comes first with a rule that no AddColumn call gave; the languages follow in the
    // order they were added.
    EXPECT_EQ(compiler.Plurals(),
              fmt::format("EN\tnplurals=2; plural=(n != 1);\nRU\t{}\nJA\tnplurals=1; plural=0;\n", russian));

    // Two forms fall short of the three that the Russian rule names, and a plain translation does
    // not fit a row with a plural. An empty rule cannot be read at all.
    const struct {
        CatalogueEntry entry;
        const char* pluralForms;
        const char* problem;
    } cases[] = {
        {{"ID_DAY", "Day {0}", "", false, "Days {0}", {"{0} день", "{0} дня"}}, russian, "needs the 3 forms"},
        {{"ID_DAY", "Day {0}", "{0} день"}, russian, "out of step"},
        {{"ID_DAY", "Day {0}", "", false, "Days {0}", {"{0} день", "{0} дня", "дней"}}, russian, "argument places"},
        {{"ID_DAY", "Day {0}", "", false, "Days {0}", {"{0} день", "{0} дня", " "}}, russian, "empty"},
        {{"ID_DAY", "Day {0}", "", false, "Days {0}", {"{0} день"}}, "", "does not read as gettext's"},
    };
    for (const auto& [entry, pluralForms, problem] : cases) {
        TableCompiler faulty = table();
        faulty.AddColumn("RU", {entry}, pluralForms);
        // Contains, unlike ElementsAre above, lets a case report other problems beside the
        // expected one.
        EXPECT_THAT(faulty.Problems(), testing::Contains(HasSubstr(problem))) << problem;
    }

    // A text without a number takes no forms.
    TableCompiler singular = OneRowTable();
    singular.AddColumn("FR", {{"ID_DAY", "Day {0}", "", false, "Days {0}", {"Jour {0}", "Jours {0}"}}},
                       "nplurals=2; plural=(n > 1);");
    // The reverse of the plain translation above: here the entry has a plural and forms, but the
    // English row has none.
    EXPECT_THAT(singular.Problems(), testing::Contains(HasSubstr("out of step")));
}

} // namespace
} // namespace zorbel::content
