#pragma once

#include "platform/text/Font.h"
#include "platform/text/RichText.h"

#include <cstdint>
#include <vector>

namespace zorbel {

/// One glyph or inline picture. Measures are in ems of the label's size, with the span's scale already applied.
struct ShapedGlyph {
    /// Null for pictures and for what draws nothing.
    Typeface* typeface = nullptr;
    std::uint32_t id = 0;
    /// Into `ShapedText::text.spans`.
    int span = 0;
    float advance = 0;
    Vec2 offset{0, 0};
    float lineHeight = 0;

    bool startsCluster = true;
    bool mayStartLine = false;
    /// A line may start here only by splitting a word of a script that writes no spaces, such as Japanese: a line
    /// breaks here only where no break between words would fill it well enough.
    bool splitsAWord = false;
    bool endsLine = false;
    bool isSpace = false;
    bool isRightToLeft = false;
};

/// A text turned into glyphs in reading order, with the places where a line may break. It does not depend on the font
/// size or the box, so fitting a label tries many sizes on one shaping.
struct ShapedText {
    /// With `rightToLeft`, every character will be placed to the left of the one before, so letters of left-to-right
    /// scripts get no kerning or ligatures: the caller has reversed them.
    static ShapedText Shape(RichText text, Font font, bool rightToLeft);

    RichText text;
    std::vector<ShapedGlyph> glyphs;
    bool rightToLeft = false;
    /// Characters that no typeface of the font has.
    int missingCharacters = 0;
};

/// The width that an inline picture takes, in ems.
inline constexpr float INLINE_PICTURE_EMS = 1.15f;

} // namespace zorbel
