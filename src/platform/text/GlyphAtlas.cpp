/*
 * Supplies each glyph's distance field as a place on a texture page, worked out once for each
 * typeface and glyph. A first request looks among the pictures that the content build drew and
 * rasterises the glyph only if it is not there. Both ways end in Place, so their entries are
 * measured alike. The cache and the page being filled are shared without a lock, so calls must not
 * overlap.
 */
#include "platform/text/GlyphAtlas.h"

#include "platform/assets/Content.h"
#include "platform/core/Log.h"
#include "platform/render/TextureData.h"
#include "platform/text/Typeface.h"

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace zorbel {
namespace {

constexpr int PAGE_SIZE = GlyphAtlas::PAGE_SIZE;

/// Fills pages row by row.
struct ShelfPacker {
    /// The top left corner of the room found, on `page`.
    Vec2i Reserve(int width, int height) {
        if (next.x + width > PAGE_SIZE) {
            next = {0, next.y + shelfHeight};
            shelfHeight = 0;
        }
        // Also taken by the first call, which has no page yet. Assigning a fresh packer resets the
        // corner and the row height too, and the old page gets no more glyphs even where it has
        // room.
        if (!page || next.y + height > PAGE_SIZE)
            *this = {Texture(PAGE_SIZE, PAGE_SIZE, Texture::Format::Alpha)};
        const Vec2i corner = next;
        next.x += width;
        shelfHeight = std::max(shelfHeight, height);
        return corner;
    }

    Texture page;
    Vec2i next{0, 0};
    int shelfHeight = 0;
};

GlyphAtlas::Entry Rasterise(Typeface& typeface, std::uint32_t glyph) {
    const GlyphAtlas::Picture picture = GlyphAtlas::Draw(typeface, glyph);
    if (picture.field.pixels.empty())
        return {};
    static ShelfPacker packer;
    const Vec2i corner = packer.Reserve(picture.field.width, picture.field.height);
    packer.page.Update(corner.x, corner.y, picture.field.width, picture.field.height, picture.field.pixels.data());
    return GlyphAtlas::Place(picture, packer.page, corner);
}

/// The glyphs that the content build drew, by their typeface's key.
class DrawnAhead {
public:
    DrawnAhead() {
        const auto index = Content::Find("text/glyphs.index");
        // Without an index the empty path opens nothing, the loop does not run, and glyphs are
        // rasterised as they are needed.
        std::ifstream stream(index ? *index : std::filesystem::path());
        std::vector<Texture> pages;
        for (std::string line; std::getline(stream, line);) {
            std::istringstream fields(line);
            std::string kind, name;
            std::getline(fields, kind, '\t');
            std::getline(fields, name, '\t');
            // A glyph line gives its page by number, counted from 0 in the order of the page
            // lines, so a page must be listed before its glyphs.
            if (kind == "page") {
                auto data = std::make_shared<TextureData>();
                data->pageFile = index->parent_path() / name;
                data->format = Texture::Format::Alpha;
                fields >> data->width >> data->height;
                pages.emplace_back(std::move(data));
            } else if (kind == "glyph") {
                std::uint32_t glyph = 0;
                std::size_t page = 0;
                Vec2i corner;
                GlyphAtlas::Picture picture;
                fields >> glyph >> page >> corner.x >> corner.y >> picture.left >> picture.top >> picture.width >>
                    picture.height;
                // One bad glyph line drops the whole index, and Get then falls back to
                // rasterising.
                if (!fields || page >= pages.size()) {
                    Log::Error("The glyph index is damaged; build the content again");
                    entries.clear();
                    return;
                }
                entries[{name, glyph}] = GlyphAtlas::Place(picture, pages[page], corner);
            }
        }
    }

    const GlyphAtlas::Entry* Find(const std::string& typeface, std::uint32_t glyph) const {
        const auto found = entries.find({typeface, glyph});
        return found == entries.end() ? nullptr : &found->second;
    }

private:
    std::map<std::pair<std::string, std::uint32_t>, GlyphAtlas::Entry> entries;
};

} // namespace

Vec2 GlyphAtlas::Entry::Uv(Vec2 ems) const {
    // Ems run upward and texture rows downward, hence the minus: (0.5, 1) ems is 30 pixels right
    // of the pen and 60 above it on the page.
    return uvOrigin + Vec2(ems.x, -ems.y) * (float{PIXELS_PER_EM} / PAGE_SIZE);
}

const GlyphAtlas::Entry& GlyphAtlas::Get(Typeface& typeface, std::uint32_t glyph) {
    // A map does not move its nodes and nothing is erased here, so the references handed out stay
    // valid. A glyph without ink keeps its empty entry and is not drawn again.
    static std::map<std::pair<const Typeface*, std::uint32_t>, Entry> entries;
    static const DrawnAhead drawnAhead;
    const auto [entry, isNew] = entries.try_emplace({&typeface, glyph});
    if (isNew) {
        const Entry* drawn = drawnAhead.Find(typeface.Key(), glyph);
        entry->second = drawn ? *drawn : Rasterise(typeface, glyph);
    }
    return entry->second;
}

GlyphAtlas::Picture GlyphAtlas::Draw(Typeface& typeface, std::uint32_t glyph) {
    const Typeface::Picture picture = typeface.Rasterise(glyph, PIXELS_PER_EM * OVERSAMPLING);
    if (picture.coverage.pixels.empty())
        return {};
    // The size kept is that of the ink before reduction, not of the field: a coverage of 80 by 101
    // pixels gives a field of 68 by 79, margins included.
    return {MakeDistanceField(picture.coverage, OVERSAMPLING, SPREAD_PIXELS), picture.left, picture.top,
            picture.coverage.width, picture.coverage.height};
}

GlyphAtlas::Entry GlyphAtlas::Place(const Picture& picture, const Texture& page, Vec2i corner) {
    constexpr float EM = PIXELS_PER_EM * OVERSAMPLING;
    const Vec2 size = Vec2(picture.width, picture.height) / EM;
    // The ink begins SPREAD_PIXELS inside the field, and the pen is found back from there. With
    // the corner at (100, 200), left 6 and top 90, the ink starts at (114, 214) and the pen is at
    // (111, 259).
    const Vec2 pen = Vec2(corner + SPREAD_PIXELS) + Vec2(-picture.left, picture.top) / float{OVERSAMPLING};
    return {page, {picture.left / EM, picture.top / EM - size.y, size.x, size.y}, pen / float{PAGE_SIZE}};
}

} // namespace zorbel
