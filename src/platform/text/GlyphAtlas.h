#pragma once

#include "platform/core/Math.h"
#include "platform/render/Texture.h"
#include "platform/text/DistanceField.h"

#include <cstdint>

namespace zorbel {

class Typeface;

/// The distance fields of the glyphs, packed into pages. One picture serves every size and outline. The content build
/// draws those of the shipped texts ahead, into `text/glyphs.index` and its pages; the rest are drawn on first use.
class GlyphAtlas {
public:
    static constexpr int PIXELS_PER_EM = 60;
    /// Glyphs are rasterised this many times larger, and their fields made from that.
    static constexpr int OVERSAMPLING = 2;
    static constexpr int SPREAD_PIXELS = 14;
    static constexpr int PAGE_SIZE = 1024;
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

    /// A glyph's field, and where its ink lies: the top left corner from the pen and the size, in rasterised pixels
    /// with y upward.
    struct Picture {
        GreyImage field;
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
    };

    /// Takes the glyph from the pages drawn ahead, or else rasterises it, on first use. The entry stays valid for good.
    static const Entry& Get(Typeface& typeface, std::uint32_t glyph);
    /// Empty for a glyph without ink.
    static Picture Draw(Typeface& typeface, std::uint32_t glyph);
    /// The entry of a picture whose field lies with its top left corner at `corner` of `page`.
    static Entry Place(const Picture& picture, const Texture& page, Vec2i corner);
};

} // namespace zorbel
