#pragma once

#include "platform/render/Material.h"
#include "platform/text/GlyphAtlas.h"
#include "platform/text/TextLayout.h"

#include <vector>

namespace zorbel {

class DrawList;

/// Draws an arranged text in coats. Each coat covers all glyphs before the next begins, so that the outline of one
/// letter never cuts into its neighbour.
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
    };

    /// `matrix` leads from the text's box to the world.
    TextPainter(DrawList& list, const ShapedText& text, const TextLayout& layout, const Mat4& matrix,
                const Material& material);

    void Paint(const Coat& coat) const;
    void PaintPictures(float alpha) const;

private:
    struct Letter {
        const GlyphAtlas::Entry* entry;
        const RichText::Span* span;
        Vec2 pen;
    };

    DrawList& list;
    const Mat4& matrix;
    const Material& material;
    float fontSize;
    std::vector<Letter> letters;
    std::vector<Letter> pictures;
};

} // namespace zorbel
