#include "platform/text/GlyphAtlas.h"
#include "platform/render/TextureData.h"
#include "platform/text/ShapedText.h"

#include <gtest/gtest.h>

#include <optional>

namespace zorbel {
namespace {

/// Where the glyph's field lies on its page, from the pen's place there.
Vec2i CornerOf(const GlyphAtlas::Entry& entry, const GlyphAtlas::Picture& picture) {
    const Vec2 pen = entry.uvOrigin * float{GlyphAtlas::PAGE_SIZE};
    const Vec2 corner =
        pen - float{GlyphAtlas::SPREAD_PIXELS} - Vec2(-picture.left, picture.top) / float{GlyphAtlas::OVERSAMPLING};
    return {RoundToInt(corner.x), RoundToInt(corner.y)};
}

TEST(GlyphAtlas, TheGlyphsOfTheTextsAreDrawnAheadJustAsTheGameDrawsOthers) {
    // Latin letters of both fonts come from the pages that the content build drew; a Japanese one is drawn on first
    // use.
    const std::pair<const char*, bool> cases[] = {{"Ag", true}, {"é", true}, {"木", false}};
    for (const Font font : {Font::Title(), Font::Body()}) {
        for (const auto& [text, isDrawnAhead] : cases) {
            for (const ShapedGlyph& glyph : ShapedText::Shape(RichText::Parse(text, 50), font, false).glyphs) {
                ASSERT_NE(glyph.typeface, nullptr) << text;
                const GlyphAtlas::Entry& entry = GlyphAtlas::Get(*glyph.typeface, glyph.id);
                ASSERT_TRUE(entry.page) << text;
                EXPECT_EQ(entry.page.Data()->IsPage(), isDrawnAhead) << text;

                const GlyphAtlas::Picture drawn = GlyphAtlas::Draw(*glyph.typeface, glyph.id);
                const Vec2i corner = CornerOf(entry, drawn);
                const GlyphAtlas::Entry placed = GlyphAtlas::Place(drawn, entry.page, corner);
                EXPECT_EQ(placed.bounds, entry.bounds) << text;
                EXPECT_EQ(placed.uvOrigin, entry.uvOrigin) << text;
                const Bitmap page = entry.page.ToBitmap();
                int differing = 0;
                for (int y = 0; y < drawn.field.height; ++y)
                    for (int x = 0; x < drawn.field.width; ++x)
                        differing +=
                            page.pixels[((corner.y + y) * page.width + corner.x + x) * 4 + 3] != drawn.field.At(x, y);
                EXPECT_EQ(differing, 0) << text;
            }
        }
    }
}

// A score or a count draws its letters one shape to a page, so the digits and the plain alphabet of each font lie on
// one page drawn ahead.
TEST(GlyphAtlas, EachFontsDigitsAndPlainLettersShareAPage) {
    for (const Font font : {Font::Title(), Font::Body()}) {
        const std::string text = "0123456789+-:% ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz";
        std::optional<Texture> page;
        for (const ShapedGlyph& glyph : ShapedText::Shape(RichText::Plain(text), font, false).glyphs) {
            ASSERT_NE(glyph.typeface, nullptr);
            const GlyphAtlas::Entry& entry = GlyphAtlas::Get(*glyph.typeface, glyph.id);
            if (!entry.page)
                continue;
            if (!page)
                page = entry.page;
            EXPECT_TRUE(entry.page == *page) << "glyph " << glyph.id;
        }
    }
}

} // namespace
} // namespace zorbel
