#include "platform/text/TextPainter.h"

#include "platform/render/DrawList.h"

namespace zorbel {
namespace {

/// Ems around a coat that its smoothed edge may take.
constexpr float EDGE_ROOM = 0.035f;
constexpr float LARGEST_REACH = GlyphAtlas::SPREAD_EMS - EDGE_ROOM;
/// Inline pictures are centred on the capitals.
constexpr float PICTURE_MIDDLE = 0.35f;

float ToFieldUnits(float ems) {
    return ems / GlyphAtlas::SPREAD_EMS / 2;
}

} // namespace

TextPainter::TextPainter(DrawList& list, const ShapedText& text, const TextLayout& layout, const Mat4& matrix,
                         const Material& material)
    : list(list), matrix(matrix), material(material), fontSize(layout.fontSize) {
    letters.reserve(layout.glyphs.size());
    for (const auto& placed : layout.glyphs) {
        const ShapedGlyph& glyph = text.glyphs[placed.glyph];
        const RichText::Span& span = text.text.spans[glyph.span];
        if (!span.sprite.empty())
            pictures.push_back({nullptr, &span, placed.pen});
        if (!glyph.typeface)
            continue;
        if (const GlyphAtlas::Entry& entry = GlyphAtlas::Get(*glyph.typeface, glyph.id); entry.page)
            letters.push_back({&entry, &span, placed.pen});
    }
}

void TextPainter::Paint(const Coat& coat) const {
    if (coat.color.a <= 0)
        return;
    const float growth = std::min(coat.growth, LARGEST_REACH);
    const float blur = std::min(coat.blur, LARGEST_REACH - growth);
    const GlyphStyle style{.dilate = ToFieldUnits(growth), .softness = ToFieldUnits(blur)};
    const float reach = growth + blur + EDGE_ROOM;

    // Kept from coat to coat and label to label, which the frame draws by the hundred.
    thread_local std::vector<Vertex> vertices;
    vertices.clear();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto& [entry, span, pen] = letters[i];
        const bool tagged = coat.followsTags && span->color;
        const Color color = tagged ? span->color->WithAlpha(span->color->a * coat.color.a) : coat.color;
        const Vec2 low = entry->bounds.Min() - reach;
        const Vec2 high = entry->bounds.Max() + reach;
        for (Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)})
            vertices.push_back({pen + (corner + coat.offset) * span->scale * fontSize, entry->Uv(corner), color});

        if (i + 1 == letters.size() || letters[i + 1].entry->page != entry->page) {
            list.AddGlyphs(entry->page, vertices, matrix, style, material);
            vertices.clear();
        }
    }
}

void TextPainter::PaintPictures(float alpha) const {
    for (const Letter& picture : pictures) {
        const Sprite sprite = Sprite::Find(picture.span->sprite);
        if (!sprite)
            continue;
        const float em = picture.span->scale * fontSize;
        const Vec2 half = sprite.Size() * (INLINE_PICTURE_EMS * em / std::max(sprite.Size().x, sprite.Size().y) / 2);
        const Vec2 middle = picture.pen + Vec2(INLINE_PICTURE_EMS / 2, PICTURE_MIDDLE) * em;
        list.AddStretched(sprite, Rect::FromCorners(middle - half, middle + half), matrix,
                          Color::White().WithAlpha(alpha), material);
    }
}

} // namespace zorbel
