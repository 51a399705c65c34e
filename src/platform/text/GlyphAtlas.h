#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"

#include <cstdint>

namespace zorbel {

class Typeface;

/// The distance fields of the glyphs drawn so far, packed into pages. One picture serves every size and outline.
class GlyphAtlas {
public:
    static constexpr int PIXELS_PER_EM = 60;
    static constexpr int SPREAD_PIXELS = 14;
    /// How far beyond a glyph's edge its field reaches.
    static constexpr float SPREAD_EMS = static_cast<float>(SPREAD_PIXELS) / PIXELS_PER_EM;

    struct Entry {
        /// Empty for a glyph that draws nothing.
        Texture page;
        /// Around the glyph's ink, in ems from the pen.
        Rect bounds;
        /// The texture coordinate of the pen.
        Vec2 uvOrigin{0, 0};

        Vec2 Uv(Vec2 ems) const;
    };

    /// Rasterises the glyph on first use. The entry stays valid for good.
    static const Entry& Get(Typeface& typeface, std::uint32_t glyph);
};

} // namespace zorbel
