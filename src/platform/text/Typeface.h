#pragma once

#include "platform/text/DistanceField.h"

#include <cstdint>
#include <string>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;

namespace zorbel {

/// One font file of the built content, opened on first use. Measures are in ems.
class Typeface {
public:
    /// Where a typeface is to be expected, so that looking for one character does not open every file.
    struct Range {
        char32_t first = 0;
        char32_t last = 0x10FFFF;
    };

    /// A glyph's picture, and where its top left corner lies from the pen, in pixels with y upward.
    struct Picture {
        GreyImage coverage;
        int left = 0;
        int top = 0;
    };

    /// A character that the face draws with the glyph of another, where its own sits badly among the letters.
    struct StandIn {
        char16_t character;
        char16_t drawnAs;
    };

    Typeface(std::string file, int index, float lineHeight, Range range, float extraWeight = 0,
             std::vector<StandIn> standIns = {});
    ~Typeface();
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;

    bool Has(char32_t character);
    /// Names what its glyphs look like: its file, its face in it and its weight.
    std::string Key() const;
    float LineHeight() const { return lineHeight; }
    /// How much thicker than designed its strokes are drawn.
    float ExtraWeight() const { return extraWeight; }
    /// The character whose glyph this one is drawn with: itself, unless it has a stand-in.
    char16_t DrawnAs(char16_t character) const;
    bool HasStandIns() const { return !standIns.empty(); }
    /// Scaled to `SHAPER_UNITS` an em. Null when the file is missing.
    hb_font_t* Shaper();
    Picture Rasterise(std::uint32_t glyph, int pixelsPerEm);

    static constexpr int SHAPER_UNITS = 4096;

private:
    std::string file;
    int index;
    float lineHeight;
    Range range;
    float extraWeight;
    std::vector<StandIn> standIns;

    bool opened = false;
    std::string path;
    hb_font_t* shaper = nullptr;
    FT_FaceRec_* outlines = nullptr;
};

} // namespace zorbel
