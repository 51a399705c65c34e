// Compiles the catalogues in content/text/ into the text table that the game reads. See docs/translating.md.

#include "content/common/ContentStep.h"
#include "content/text/TableCompiler.h"
#include "localization/Languages.h"
#include "localization/TextId.h"
#include "platform/core/Strings.h"

#include <fmt/format.h>
#include <hb.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>

namespace zorbel::content {
namespace {

namespace fs = std::filesystem;

/// Every character that one of the fonts in the folder can draw.
TableCompiler::HasGlyph CoverageOf(const fs::path& fontFolder) {
    // The returned function shares the set. A std::function must be able to copy what it holds,
    // which a sole owner would not allow, and the set is freed with the last copy.
    const std::shared_ptr<hb_set_t> characters(hb_set_create(), hb_set_destroy);
    for (const fs::path& file : ListFiles(fontFolder)) {
        hb_blob_t* blob = hb_blob_create_from_file(file.c_str());
        hb_face_t* face = hb_face_create(blob, 0);
        hb_face_collect_unicodes(face, characters.get());
        // The set holds plain character codes and nothing of the face, so face and blob can go as
        // soon as the codes are collected.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    return [characters](char32_t character) { return hb_set_has(characters.get(), character) != 0; };
}

std::vector<std::string> TextRows() {
    std::vector<std::string> rows;
    for (TextId id : EnumValues<TextId>()) {
        // Leaves out every id up to and including HEADER_SYSTEM_CODE. This depends on the order of
        // the enumeration, so an id moved across that mark enters or leaves the table.
        if (id > TextId::HEADER_SYSTEM_CODE)
            rows.push_back(EnumName(id));
    }
    return rows;
}

/// The catalogue's messages and the rule of its plural forms.
std::pair<Catalogue, std::string> ReadCatalogue(const fs::path& file) {
    try {
        const std::string source = ReadFile(file);
        return {ParseCatalogue(source), PluralFormsOf(source)};
    } catch (const std::runtime_error& error) {
        // The parser is handed only the text, so the path is put in front of its message here,
        // where it is still known.
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

/// A misnamed catalogue would leave its language in English without a word.
void RefuseStrayCatalogues(const fs::path& folder) {
    for (const fs::path& file : ListFiles(folder, ".po")) {
        // The name without its extension has to equal a code exactly, so fr.po is refused where
        // FR.po is accepted.
        if (std::ranges::find(LANGUAGES, file.stem().string(), &Language::code) == LANGUAGES.end())
            throw std::runtime_error(fmt::format("{}: not named after a language code, as FR.po is", file.string()));
    }
}

void BuildTable(const Folders& folders) {
    const fs::path source = folders.source / "text";
    const fs::path bundle = folders.output / "resources";
    RefuseStrayCatalogues(source);

    // The fonts are read from the output folder, so they have to be there before this runs. The
    // template's own plural rule is dropped, as the compiler brings its own for English.
    TableCompiler compiler(TextRows(), ReadCatalogue(source / "zorbel.pot").first, CoverageOf(bundle / "fonts"));
    std::vector<std::string> problems;
    // The first language is skipped because the template has already filled its column. English
    // therefore has to stay first in LANGUAGES.
    for (const Language& language : std::span(LANGUAGES).subspan(1)) {
        const fs::path file = source / fmt::format("{}.po", language.code);
        if (fs::exists(file)) {
            const auto [catalogue, pluralForms] = ReadCatalogue(file);
            compiler.AddColumn(language.code, catalogue, pluralForms);
        } else {
            problems.push_back(fmt::format("{}: the catalogue is missing", language.code));
        }
    }

    std::ranges::copy(compiler.Problems(), std::back_inserter(problems));
    // Thrown before either file is written, so a refused catalogue leaves the table and the plural
    // rules of an earlier run as they were.
    if (!problems.empty())
        throw std::runtime_error(Strings::Join(problems, "\n"));
    if (!compiler.Waiting().empty())
        fmt::print("{} texts wait for their translation, shown in English meanwhile:\n{}\n", compiler.Waiting().size(),
                   Strings::Join(compiler.Waiting(), "\n"));
    WriteFile(bundle / "text" / "table.txt", compiler.Table());
    WriteFile(bundle / "text" / "plurals.txt", compiler.Plurals());
}

} // namespace
} // namespace zorbel::content

int main(int argc, char** argv) {
    return zorbel::content::RunStep(argc, argv, zorbel::content::BuildTable);
}
