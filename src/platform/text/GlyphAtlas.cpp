#include "platform/text/GlyphAtlas.h"

#include "platform/text/Typeface.h"

#include <map>

namespace zorbel {
namespace {

constexpr int PAGE_SIZE = 1024;
constexpr int OVERSAMPLING = 2;

/// Fills pages row by row.
struct ShelfPacker {
    /// The top left corner of the room found, on `page`.
    Vec2i Reserve(int width, int height) {
        if (next.x + width > PAGE_SIZE) {
            next = {0, next.y + shelfHeight};
            shelfHeight = 0;
        }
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
    const Typeface::Picture picture = typeface.Rasterise(glyph, GlyphAtlas::PIXELS_PER_EM * OVERSAMPLING);
    if (picture.coverage.pixels.empty())
        return {};
    const GreyImage field = MakeDistanceField(picture.coverage, OVERSAMPLING, GlyphAtlas::SPREAD_PIXELS);

    static ShelfPacker packer;
    const Vec2i corner = packer.Reserve(field.width, field.height);
    packer.page.Update(corner.x, corner.y, field.width, field.height, field.pixels.data());

    constexpr float EM = GlyphAtlas::PIXELS_PER_EM * OVERSAMPLING;
    const Vec2 size = Vec2(picture.coverage.width, picture.coverage.height) / EM;
    const Vec2 pen = Vec2(corner + GlyphAtlas::SPREAD_PIXELS) + Vec2(-picture.left, picture.top) / float{OVERSAMPLING};
    return {packer.page, {picture.left / EM, picture.top / EM - size.y, size.x, size.y}, pen / float{PAGE_SIZE}};
}

} // namespace

Vec2 GlyphAtlas::Entry::Uv(Vec2 ems) const {
    return uvOrigin + Vec2(ems.x, -ems.y) * (float{PIXELS_PER_EM} / PAGE_SIZE);
}

const GlyphAtlas::Entry& GlyphAtlas::Get(Typeface& typeface, std::uint32_t glyph) {
    static std::map<std::pair<const Typeface*, std::uint32_t>, Entry> entries;
    const auto [entry, isNew] = entries.try_emplace({&typeface, glyph});
    if (isNew)
        entry->second = Rasterise(typeface, glyph);
    return entry->second;
}

} // namespace zorbel
