#include "content/text/Catalogue.h"
#include "content/text/TableCompiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace zorbel::content {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::ThrowsMessage;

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

    ASSERT_EQ(catalogue.size(), 2u);
    EXPECT_EQ(catalogue[0].translation, "Jour \"{0}\"");
    EXPECT_TRUE(catalogue[0].fuzzy);
    EXPECT_EQ(catalogue[1].row, "ID_PLAY");
    EXPECT_FALSE(catalogue[1].fuzzy);
    EXPECT_THAT([] { ParseCatalogue("msgid \"a\"\nmsgstr \"b \"c\"\""); },
                ThrowsMessage<std::runtime_error>(StartsWith("line 2")));
}

TEST(TextStep, ShapesArabicAndKeepsOtherLanguagesAsWritten) {
    TableCompiler compiler = OneRowTable();
    compiler.AddColumn("AR", {{"ID_DAY", "Day {0}", " سلامٌ {0} Zir "}});
    compiler.AddColumn("FR", {{"ID_DAY", "Day {0}", "Jour {0}"}});

    EXPECT_THAT(compiler.Problems(), IsEmpty());
    EXPECT_EQ(compiler.Table(), "ID_DAY\tDay {0}\t\uFEB3\uFEFC\uFEE1 {0} Zir\tJour {0}\n");
}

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
    };
    for (const auto& [catalogue, problem] : cases) {
        TableCompiler compiler = OneRowTable();
        compiler.AddColumn("AR", catalogue);
        EXPECT_THAT(compiler.Problems(), ElementsAre(HasSubstr(problem)));
    }
}

} // namespace
} // namespace zorbel::content
