/*
 * Writes small SVG files to a temporary folder, runs the content tool on them as a separate
 * process and checks the sprites that come out. Write() fills the folder, Build() runs the tool
 * and points Content at its output, and only then do sprite lookups see the result. The last test
 * needs no folder and takes a Bitmap through PNG and back.
 */
#include "platform/render/Sprite.h"

#include "content/common/ContentStep.h"
#include "platform/assets/Content.h"
#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

namespace zorbel {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Runs the real art step on a content folder of its own.
class ArtStep : public testing::Test {
protected:
    ~ArtStep() override { fs::remove_all(folder); }

    void Write(const std::string& file, const std::string& body) {
        content::WriteFile(folder / "art" / file, "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>");
    }

    /// Answers what the step complained of.
    std::string Build() {
        const int status =
            std::system(fmt::format("'{0}' '{1}' '{1}/built' 2>'{1}/errors'", step.string(), folder.string()).c_str());
        Content::SetRoot(folder / "built");
        return status == 0 ? "" : "failed: " + content::ReadFile(folder / "errors");
    }

    static Color CentreOf(const Sprite& sprite) {
        const Bitmap page = sprite.GetTexture().ToBitmap();
        const Vec2i at = sprite.Uv({0.5f, 0.5f}) * Vec2(page.width, page.height);
        return page.Pixel(at.x, at.y);
    }

    // Taken while the fixture is constructed, as Build() later moves the content root to the
    // fixture's own output.
    const fs::path step = Content::Root().parent_path() / "tools/content/art/zorbel-content-art";
    const fs::path folder = fs::temp_directory_path() / fmt::format("zorbel-art-{}", getpid());
};

TEST_F(ArtStep, SymbolsBecomeSpritesAndFollowEdits) {
    const std::string panel = "<symbol id='panel' viewBox='-10 -30 40 40' data-slice='1 2 3 4' data-scale='.5'>"
                              "<use href='#_paint'/></symbol><symbol id='_private' viewBox='0 0 1 1'/>";
    Write("palette.svg", "<defs><circle id='_paint' r='99' fill='red'/></defs>");
    Write("one/a.svg", panel);
    Write("two/b.svg", "<symbol id='gone' viewBox='0 0 8 8'/>");
    ASSERT_EQ(Build(), "");
    // Only the shared definitions change; one/a.svg is not rewritten, so blue at the panel's
    // centre shows that its sprite was made anew.
    Write("palette.svg", "<defs><circle id='_paint' r='99' fill='blue'/></defs>");
    fs::remove_all(folder / "art/two");
    ASSERT_EQ(Build(), "");
    Write("three/c.svg", "<symbol id='sky' viewBox='0 0 1080 1920'/><symbol id='dot' viewBox='0 0 8 8'/>");
    ASSERT_EQ(Build(), "");

    const Sprite sprite = Sprite::Get("panel");
    EXPECT_EQ(CentreOf(sprite), (Color{0, 0, 1, 1}));
    EXPECT_EQ(sprite.Size(), Vec2(40, 40));
    // The pivot is where the viewBox has its origin, counted from the bottom: 10/40 = 0.25 across,
    // and 30/40 down is 0.25 up.
    EXPECT_EQ(sprite.Pivot(), Vec2(0.25f, 0.25f));
    EXPECT_EQ(Sprite::Get("dot").Pivot(), Vec2(0.5f, 0.5f));
    EXPECT_NE(Sprite::Get("dot").GetTexture(), Sprite::Get("sky").GetTexture());
    EXPECT_FALSE(Sprite::Find("_private"));
    EXPECT_THROW(FromValue<Sprite>(Value("gone")), DataError);

    // Borders keep their size across, and shrink in proportion where the height is too small for them.
    DrawList list({0, 0, 100, 100});
    // At scale 2 the side borders 1 and 3 give lines at 2 and 100 - 6 = 94. The borders 2 and 4
    // would take 4 + 8 = 12 of a height of 6, so they are halved to 2 and 4 and meet at one line.
    list.AddSliced(sprite, {0, 0, 100, 6}, 2, Mat4(1), {});
    std::set<float> across, up;
    for (const DeviceVertex& vertex : list.Result().vertices) {
        across.insert(vertex.position.x);
        up.insert(vertex.position.y);
    }
    EXPECT_THAT(across, ElementsAre(0, 2, 94, 100));
    EXPECT_THAT(up, ElementsAre(0, 4, 6));
}

TEST_F(ArtStep, ErrorsNameFileAndSprite) {
    Write("one/a.svg", "<symbol id='star' viewBox='0 0 8 8'/>");
    Write("two/b.svg", "<symbol id='star' viewBox='0 0 8 8'/>");
    // The second attempt has the same input and must fail again, not pass as already built.
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(Build(), AllOf(HasSubstr("one/a.svg"), HasSubstr("two/b.svg"), HasSubstr("star")));
    Write("two/b.svg", "<symbol id='moon'/>");
    EXPECT_THAT(Build(), AllOf(HasSubstr("two/b.svg"), HasSubstr("moon: viewBox")));
    Write("two/b.svg", "\n<symbol id=moon/>");
    EXPECT_THAT(Build(), HasSubstr("two/b.svg: line 2"));
}

TEST(Bitmap, SurvivesPngAndRefusesOtherBytes) {
    Bitmap bitmap = Bitmap::Filled(3, 2, {0.2f, 0.4f, 0.6f, 0.8f});
    // A single odd pixel in a corner makes a flipped or mirrored picture differ.
    bitmap.SetPixel(2, 0, Color::Black());
    const std::string png = bitmap.EncodePng();
    EXPECT_EQ(Bitmap::Decode(png).value().pixels, bitmap.pixels);
    EXPECT_FALSE(Bitmap::Decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Bitmap::Decode("<html>Not found</html>"));
}

} // namespace
} // namespace zorbel
