#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace zorbel {

/// How a shape is shaded: a plain value, whose default changes nothing. Materials travel with the vertices, so using
/// many different ones costs no extra draw calls. Of fill, blend texture and cut-out, one applies at a time.
struct Material {
    /// Multiplies the shape's colour.
    Color tint{1, 1, 1, 1};
    /// 0 is full colour, 1 is shades of grey.
    float grey = 0;
    /// How far the shape is covered by `flashColor`, from 0 to 1.
    float flash = 0;
    Color flashColor{1, 1, 1, 1};
    /// Adds light instead of covering what is behind.
    bool additive = false;

    /// The share of the shape, from the bottom up, that shows its colours. The rest is a dark grey silhouette.
    float fill = 1;

    /// Laid over the shape where that is opaque, such as a passing gleam. A point of the shape (0 to 1 each way) shows
    /// the point `point * blendScale + blendOffset` of this sprite.
    Sprite blendTexture;
    Vec2 blendScale{1, 1};
    Vec2 blendOffset{0, 0};

    /// A soft-edged hole, in world coordinates; none while its width is 0.
    Rect cutOut{0, 0, 0, 0};
    /// The radius of the hole's corners as a share of half its shorter side: 1 makes a square hole a circle.
    float cutOutRoundness = 1;

    FIELDS(tint, grey, flash, flashColor, additive, fill, blendTexture, blendScale, blendOffset, cutOut,
           cutOutRoundness)
};

/// How glyphs are drawn from a signed-distance texture, which holds 0.5 on a glyph's edge and more inside it. All
/// lengths are in those values: 0.5 reaches as far as the texture's spread.
struct GlyphStyle {
    /// Moves the edge outward (bolder) or, when negative, inward.
    float dilate = 0;
    /// The outline lies outside the edge.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
    /// Blurs the outer edge, for shadows and glows.
    float softness = 0;

    bool operator==(const GlyphStyle&) const = default;
};

} // namespace zorbel
