/*
 * Turns the glyphs of a layout into textured quads and hands them to a draw list, once for each
 * coat. The constructor sorts them into letters and pictures, and groups neighbouring letters by
 * atlas page. Paint compares the coats with those painted before: it places or recolours only what
 * differs, regathers shapes if anything changed, then submits the shapes. Place, Colour and
 * GatherShapes share one vertex array laid out coat by coat, so the array must have its full size
 * before a coat is written. Pictures go a separate way and take no coats.
 */
#include "platform/text/TextPainter.h"

#include "platform/render/PackedColor.h"

#include <algorithm>

namespace zorbel {
namespace {

/// Ems around a coat that its smoothed edge may take.
constexpr float EDGE_ROOM = 0.035f;
constexpr float LARGEST_REACH = GlyphAtlas::SPREAD_EMS - EDGE_ROOM;
/// Inline pictures are centred on the capitals.
constexpr float PICTURE_MIDDLE = 0.35f;
constexpr std::size_t CORNERS = 4;

float ToFieldUnits(float ems) {
    return ems / GlyphAtlas::SPREAD_EMS / 2;
}

/// How far a coat grows and blurs, within what the glyphs' fields hold.
struct Spread {
    // Order matters: the blur is clamped to what the already clamped growth leaves, so growth,
    // blur and edge room together stay within SPREAD_EMS.
    float growth, blur;

    explicit Spread(const TextPainter::Coat& coat)
        : growth(std::min(coat.growth, LARGEST_REACH)), blur(std::min(coat.blur, LARGEST_REACH - growth)) {}

    float Reach() const { return growth + blur + EDGE_ROOM; }
    GlyphStyle Style() const { return {.dilate = ToFieldUnits(growth), .softness = ToFieldUnits(blur)}; }
};

// Colour and followsTags are left out because Colour alone can apply them; growth and blur count
// because they move the quads' edges.
bool HasSameCorners(const TextPainter::Coat& one, const TextPainter::Coat& other) {
    return one.growth == other.growth && one.blur == other.blur && one.offset == other.offset;
}

float MostAlpha(std::span<const Vertex> vertices) {
    float alpha = 0;
    for (const Vertex& vertex : vertices)
        alpha = std::max(alpha, vertex.color.a);
    return alpha;
}

} // namespace

// Copies what painting needs, so text and layout may go afterwards, but the atlas entries that the
// letters point to must stay where they are.
TextPainter::TextPainter(const ShapedText& text, const TextLayout& layout) : fontSize(layout.fontSize) {
    letters.reserve(layout.glyphs.size());
    for (const auto& placed : layout.glyphs) {
        const ShapedGlyph& glyph = text.glyphs[placed.glyph];
        const RichText::Span& span = text.text.spans[glyph.span];
        if (!span.sprite.empty())
            pictures.push_back({span.sprite, span.scale, placed.pen});
        if (!glyph.typeface)
            continue;
        if (const GlyphAtlas::Entry& entry = GlyphAtlas::Get(*glyph.typeface, glyph.id); entry.page)
            letters.push_back({&entry, span.color, span.scale, placed.pen});
    }
    for (std::uint32_t i = 0; i < letters.size(); ++i) {
        // Pages A, A, B give the runs (0, 2) and (2, 1); a later A would open a third run, which
        // keeps the letters' order.
        if (pageRuns.empty() || *pageRuns.back().page != letters[i].entry->page)
            pageRuns.push_back({&letters[i].entry->page, i, 0});
        ++pageRuns.back().count;
    }
}

void TextPainter::Paint(DrawList& list, const Mat4& matrix, const Material& material, std::span<const Coat> coats) {
    // The tint's alpha counts as a change because it decides which runs are left out as
    // transparent.
    bool isChanged = painted.size() != coats.size() || gatheredAlpha != material.tint.a;
    if (painted.size() != coats.size()) {
        // With the coats stored here already, the loop below finds no difference and does not
        // place them twice.
        painted.assign(coats.begin(), coats.end());
        vertices.resize(coats.size() * letters.size() * CORNERS);
        for (std::size_t i = 0; i < coats.size(); ++i)
            Place(i, coats[i]);
    }
    for (std::size_t i = 0; i < coats.size(); ++i) {
        if (painted[i] == coats[i])
            continue;
        if (HasSameCorners(painted[i], coats[i]))
            Colour(i, coats[i]);
        else
            Place(i, coats[i]);
        painted[i] = coats[i];
        isChanged = true;
    }
    if (isChanged)
        GatherShapes(material.tint.a);
    for (const Shape& shape : shapes)
        list.AddGlyphs(*shape.page, std::span(vertices).subspan(shape.first, shape.count), matrix, shape.style,
                       material);
}

void TextPainter::GatherShapes(float tintAlpha) {
    shapes.clear();
    gatheredAlpha = tintAlpha;
    for (std::size_t i = 0; i < painted.size(); ++i) {
        if (painted[i].color.a <= 0)
            continue;
        const GlyphStyle style = Spread(painted[i]).Style();
        for (const PageRun& run : pageRuns) {
            // With 10 letters, a run of 2 from letter 3 in coat 1 starts at vertex (10 + 3) * 4 =
            // 52 and covers 8.
            const std::size_t first = (i * letters.size() + run.first) * CORNERS, count = run.count * CORNERS;
            // What the list would leave out as wholly transparent is left out here, so that it joins nothing.
            if (UnitToByte(MostAlpha(std::span(vertices).subspan(first, count)) * tintAlpha) == 0)
                continue;
            // Only adjoining vertices may merge: a run skipped in between leaves a gap, and the
            // next one starts a new shape.
            if (!shapes.empty() && shapes.back().page == run.page && shapes.back().style == style &&
                shapes.back().first + shapes.back().count == first)
                shapes.back().count += count;
            else
                shapes.push_back({run.page, style, first, count});
        }
    }
}

void TextPainter::Place(std::size_t index, const Coat& coat) {
    const float reach = Spread(coat).Reach();
    const std::span<Vertex> placed = CoatVertices(index);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto& [entry, tagged, scale, pen] = letters[i];
        const Vec2 low = entry->bounds.Min() - reach;
        const Vec2 high = entry->bounds.Max() + reach;
        const Vec2 corners[CORNERS] = {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)};
        for (std::size_t corner = 0; corner < CORNERS; ++corner) {
            Vertex& vertex = placed[i * CORNERS + corner];
            vertex.position = pen + (corners[corner] + coat.offset) * scale * fontSize;
            // Taken from the corner without the coat's offset, so a shifted coat still shows the
            // same part of the page.
            vertex.uv = entry->Uv(corners[corner]);
        }
    }
    Colour(index, coat);
}

void TextPainter::Colour(std::size_t index, const Coat& coat) {
    const std::span<Vertex> placed = CoatVertices(index);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::optional<Color>& tagged = letters[i].tagged;
        // The alphas multiply: a tag at 0.5 in a coat at 0.5 gives 0.25.
        const Color color = coat.followsTags && tagged ? tagged->WithAlpha(tagged->a * coat.color.a) : coat.color;
        for (std::size_t corner = 0; corner < CORNERS; ++corner)
            placed[i * CORNERS + corner].color = color;
    }
}

std::span<Vertex> TextPainter::CoatVertices(std::size_t index) {
    const std::size_t perCoat = letters.size() * CORNERS;
    return std::span(vertices).subspan(index * perCoat, perCoat);
}

void TextPainter::PaintPictures(DrawList& list, const Mat4& matrix, const Material& material, float alpha) const {
    for (const Picture& picture : pictures) {
        const Sprite sprite = Sprite::Find(picture.sprite);
        if (!sprite)
            continue;
        const float em = picture.scale * fontSize;
        // The longer side fills the width reserved in shaping: a 200 by 100 sprite becomes 1.15 by
        // 0.575 ems.
        const Vec2 half = sprite.Size() * (INLINE_PICTURE_EMS * em / std::max(sprite.Size().x, sprite.Size().y) / 2);
        const Vec2 middle = picture.pen + Vec2(INLINE_PICTURE_EMS / 2, PICTURE_MIDDLE) * em;
        list.AddStretched(sprite, Rect::FromCorners(middle - half, middle + half), matrix,
                          Color::White().WithAlpha(alpha), material);
    }
}

} // namespace zorbel
