// Draws ahead the distance fields of the glyphs that the shipped texts use most, into text/glyphs.index and its pages,
// so that the game finds them instead of drawing them while a screen opens.

#include "content/common/ContentStep.h"
#include "platform/assets/Content.h"
#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/Typeface.h"

#include <fmt/format.h>
#include <hb.h>
#include <zstd.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace zorbel::content {
namespace {

namespace fs = std::filesystem;

/// Scripts whose letters stand alone, so that a letter's glyph is what the shaper picks: Latin, Greek, Cyrillic and
/// Vietnamese. Others are mostly joined or reordered, and are drawn as they come.
bool StandsAlone(char32_t character) {
    return (character >= 0x20 && character < 0x530) || (character >= 0x1E00 && character < 0x1F00);
}

std::set<char32_t> CharactersOf(std::string_view text) {
    std::set<char32_t> characters;
    for (char32_t character = 0x20; character < 0x7F; ++character)
        characters.insert(character); // Names and numbers, which no table holds.
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t character = length == 1 ? lead : lead & (0x7F >> length);
        for (int i = 1; i < length && at + i < text.size(); ++i)
            character = character << 6 | (static_cast<unsigned char>(text[at + i]) & 0x3F);
        if (StandsAlone(character))
            characters.insert(character);
        at += length;
    }
    return characters;
}

struct Glyph {
    Typeface* typeface;
    std::uint32_t id;
    /// The first character that it draws.
    char32_t character;
};

/// Packs fields row by row into pages, as the game does.
class Pages {
public:
    /// Answers the page and the corner.
    std::pair<std::size_t, Vec2i> Add(const GreyImage& field) {
        constexpr int SIZE = GlyphAtlas::PAGE_SIZE;
        if (field.width > SIZE || field.height > SIZE)
            throw std::runtime_error("A glyph is larger than a page");
        if (next.x + field.width > SIZE)
            next = {0, next.y + shelfHeight}, shelfHeight = 0;
        if (pages.empty() || next.y + field.height > SIZE)
            pages.emplace_back(SIZE, SIZE), next = {0, 0}, shelfHeight = 0;
        const Vec2i corner = next;
        for (int y = 0; y < field.height; ++y)
            for (int x = 0; x < field.width; ++x)
                pages.back().At(corner.x + x, corner.y + y) = field.At(x, y);
        next.x += field.width;
        shelfHeight = std::max(shelfHeight, field.height);
        return {pages.size() - 1, corner};
    }

    std::vector<GreyImage> pages;

private:
    Vec2i next{0, 0};
    int shelfHeight = 0;
};

void DrawGlyphs(const Folders& folders) {
    Content::SetRoot(folders.output);
    const fs::path folder = folders.output / Content::DEFAULT_BUNDLE / "text";
    const auto table = Content::ReadFile(folder / "table.txt");
    if (!table)
        throw std::runtime_error("The text table has not been built");

    // By the typeface's key, so that the output does not depend on where anything lies in memory.
    std::map<std::pair<std::string, std::uint32_t>, Glyph> glyphs;
    std::map<std::string, int> glyphsOf;
    for (const Font font : {Font::Title(), Font::Body()}) {
        for (const char32_t character : CharactersOf(*table)) {
            Typeface* typeface = font.TypefaceFor(character);
            hb_codepoint_t id = 0;
            if (typeface && hb_font_get_nominal_glyph(typeface->Shaper(), character, &id) &&
                glyphs.try_emplace({typeface->Key(), id}, Glyph{typeface, id, character}).second)
                ++glyphsOf[typeface->Key()];
        }
    }
    // Each typeface's glyphs in the order of the characters that they draw, and the typefaces with the most glyphs
    // first, so that the digits and the plain alphabet of each, which a score or a count draws side by side, begin
    // where they fit on one page: a text whose letters lie on two pages costs the draw list twice the shapes.
    std::vector<std::pair<std::pair<std::string, std::uint32_t>, Glyph>> order(glyphs.begin(), glyphs.end());
    std::ranges::sort(order, {}, [&](const auto& each) {
        const std::string& key = each.first.first;
        return std::tuple(-glyphsOf.at(key), key, each.second.character);
    });

    Pages pages;
    std::string index;
    for (const auto& [key, glyph] : order) {
        const GlyphAtlas::Picture picture = GlyphAtlas::Draw(*glyph.typeface, glyph.id);
        if (picture.field.pixels.empty())
            continue;
        const auto [page, corner] = pages.Add(picture.field);
        index += fmt::format("glyph\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", key.first, glyph.id, page, corner.x,
                             corner.y, picture.left, picture.top, picture.width, picture.height);
    }

    std::string header;
    for (std::size_t page = 0; page < pages.pages.size(); ++page) {
        const std::vector<std::uint8_t>& pixels = pages.pages[page].pixels;
        std::string packed(ZSTD_compressBound(pixels.size()), '\0');
        packed.resize(ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), ZSTD_CLEVEL_DEFAULT));
        const std::string name = fmt::format("glyphs.{}.page", page);
        WriteFile(folder / name, packed);
        header += fmt::format("page\t{}\t{}\t{}\n", name, GlyphAtlas::PAGE_SIZE, GlyphAtlas::PAGE_SIZE);
    }
    WriteFile(folder / "glyphs.index", header + index);
    fmt::print("{} glyphs drawn ahead on {} pages\n", glyphs.size(), pages.pages.size());
}

} // namespace
} // namespace zorbel::content

int main(int argc, char** argv) {
    return zorbel::content::RunStep(argc, argv, zorbel::content::DrawGlyphs);
}
