/*
 * Opens one font file in two libraries: HarfBuzz answers which characters it has and serves
 * shaping, while FreeType draws glyph pictures. `Shaper` opens the first on demand and settles
 * `path`, so `Rasterise` calls it before opening the second. Both handles then stay with the
 * typeface until it is destroyed.
 */
#include "platform/text/Typeface.h"

#include "platform/assets/Content.h"
#include "platform/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fmt/format.h>
#include <hb.h>

#include <algorithm>

namespace zorbel {
namespace {

FT_Library Rasteriser() {
    // Made on the first call and kept until the process ends, so a face can still be closed late
    // in shutdown.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return library;
}

} // namespace

Typeface::Typeface(std::string file, int index, float lineHeight, Range range, float extraWeight,
                   std::vector<StandIn> standIns)
    : file(std::move(file)), index(index), lineHeight(lineHeight), range(range), extraWeight(extraWeight),
      standIns(std::move(standIns)) {}

char16_t Typeface::DrawnAs(char16_t character) const {
    const auto found = std::ranges::find(standIns, character, &StandIn::character);
    return found == standIns.end() ? character : found->drawnAs;
}

Typeface::~Typeface() {
    hb_font_destroy(shaper);
    if (outlines)
        FT_Done_Face(outlines);
}

std::string Typeface::Key() const {
    return fmt::format("{}#{}+{}", file, index, extraWeight);
}

bool Typeface::Has(char32_t character) {
    // Both ends of the range count as inside. `Shaper` comes last, so a character outside it opens
    // no file.
    if (character < range.first || character > range.last || !Shaper())
        return false;
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(shaper, character, &glyph) != 0;
}

hb_font_t* Typeface::Shaper() {
    if (opened)
        return shaper;
    // Set before the attempt, so a missing file is looked for and logged once; later calls just
    // return null.
    opened = true;

    if (auto found = Content::Find("fonts/" + file))
        path = found->string();
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        Log::Error("The font {} is missing; build the content again", file);
        return nullptr;
    }
    hb_face_t* face = hb_face_create(blob, static_cast<unsigned>(index));
    shaper = hb_font_create(face);
    hb_font_set_scale(shaper, SHAPER_UNITS, SHAPER_UNITS);
    // The font holds its own reference to the face, and the face to the blob, so the local ones
    // can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return shaper;
}

Typeface::Picture Typeface::Rasterise(std::uint32_t glyph, int pixelsPerEm) {
    if (!outlines && (!Shaper() || FT_New_Face(Rasteriser(), path.c_str(), index, &outlines) != 0))
        return {};
    FT_Set_Pixel_Sizes(outlines, 0, static_cast<FT_UInt>(pixelsPerEm));
    // Without embedded bitmaps the slot holds an outline, which the emboldening below needs.
    if (FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // FreeType measures in 64ths of a pixel: 0.03125 em at 64 pixels an em is 2 pixels, passed as
    // 128.
    if (extraWeight > 0)
        FT_Outline_Embolden(&outlines->glyph->outline, static_cast<FT_Pos>(extraWeight * pixelsPerEm * 64));
    if (FT_Render_Glyph(outlines->glyph, FT_RENDER_MODE_NORMAL) != 0)
        return {};

    const FT_Bitmap& bitmap = outlines->glyph->bitmap;
    Picture picture{GreyImage(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)),
                    outlines->glyph->bitmap_left, outlines->glyph->bitmap_top};
    // Rows are copied singly because `pitch` may exceed the width. A blank glyph, such as a space,
    // has no pixel to address.
    for (int y = 0; y < picture.coverage.height && bitmap.width > 0; ++y)
        std::copy_n(bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch, bitmap.width,
                    &picture.coverage.At(0, y));
    return picture;
}

} // namespace zorbel
