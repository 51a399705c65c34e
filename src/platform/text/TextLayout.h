#pragma once

#include "platform/text/ShapedText.h"

#include <vector>

namespace zorbel {

/// The box that a text is set in, and how.
struct TextBox {
    Vec2 size{0, 0};
    /// Where the text sits in spare room: (0, 0) is the lower left corner, (1, 1) the upper right.
    Vec2 alignment{0.5f, 0.5f};
    bool wrap = true;
    /// Extra ems after each character, and a factor on the distance between lines.
    float letterSpacing = 0;
    float lineSpacing = 1;
    /// Ems kept free at the left and right for an outline.
    float inset = 0;

    bool operator==(const TextBox&) const = default;
};

/// A shaped text broken into lines and placed in a box at one font size.
struct TextLayout {
    struct PlacedGlyph {
        /// Into `ShapedText::glyphs`.
        int glyph = 0;
        /// On the baseline, from the lower left corner of the box.
        Vec2 pen{0, 0};
    };

    static TextLayout Arrange(const ShapedText& text, const TextBox& box, float fontSize);
    /// The room that the text takes, without placing it.
    static Vec2 Measure(const ShapedText& text, const TextBox& box, float fontSize);
    /// The largest size in the range at which the text stays in the box with no word cut in two; else `smallest`.
    static float BestFit(const ShapedText& text, const TextBox& box, float smallest, float largest);

    /// From left to right and top to bottom; spaces are left out.
    std::vector<PlacedGlyph> glyphs;
    float fontSize = 0;
    int lineCount = 0;
    Vec2 extent{0, 0};
    /// On the baseline after the last character, where a caret stands.
    Vec2 end{0, 0};
    /// The text leaves the box, or a word had to be cut.
    bool overflows = false;
};

} // namespace zorbel
