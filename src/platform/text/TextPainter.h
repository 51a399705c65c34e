#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace zorbel {

/// Draws an arranged text in coats. Each coat covers all glyphs before the next begins, so that the outline of one
/// letter never cuts into its neighbour. Made once for a layout, it keeps the corners of its coats from one painting to
/// the next: a text that only moves, as the rising scores do, gives the list what it gave before, and one that fades
/// only takes new colours.
class TextPainter {
public:
    /// Measures are in ems.
    struct Coat {
        Color color;
        /// How far beyond the letters' edges it reaches.
        float growth = 0;
        float blur = 0;
        Vec2 offset{0, 0};
        /// Whether `<color>` tags replace `color`, all but its alpha.
        bool followsTags = false;

        bool operator==(const Coat&) const = default;
    };

    TextPainter(const ShapedText& text, const TextLayout& layout);

    /// The coats in order, back to front. `matrix` leads from the text's box to the world. Where one coat ends on the
    /// page on which the next begins, in the same style, both go to the list as one shape.
    void Paint(DrawList& list, const Mat4& matrix, const Material& material, std::span<const Coat> coats);
    void PaintPictures(DrawList& list, const Mat4& matrix, const Material& material, float alpha) const;

private:
    struct Letter {
        const GlyphAtlas::Entry* entry;
        /// The colour of its `<color>` tag.
        std::optional<Color> tagged;
        float scale;
        Vec2 pen;
    };
    struct Picture {
        std::string sprite;
        float scale;
        Vec2 pen;
    };
    /// Letters in a row that lie on one page.
    struct PageRun {
        const Texture* page;
        std::uint32_t first, count;
    };

    /// Runs of glyphs in a row that go to the list as one shape.
    struct Shape {
        const Texture* page;
        GlyphStyle style;
        std::size_t first, count;
    };

    void GatherShapes(float tintAlpha);
    void Place(std::size_t index, const Coat& coat);
    void Colour(std::size_t index, const Coat& coat);
    std::span<Vertex> CoatVertices(std::size_t index);

    float fontSize;
    std::vector<Letter> letters;
    std::vector<Picture> pictures;
    std::vector<PageRun> pageRuns;
    /// The coats as last painted, and their corners, four a letter, coat after coat.
    std::vector<Coat> painted;
    std::vector<Vertex> vertices;
    /// What the list was last given of them, and the tint's alpha that it was gathered for.
    std::vector<Shape> shapes;
    float gatheredAlpha = -1;
};

} // namespace zorbel
