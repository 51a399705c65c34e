#pragma once

#include "platform/render/Renderer.h"
#include "platform/text/Font.h"
#include "platform/text/TextLayout.h"
#include "platform/text/TextPainter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Layout.h"

#include <memory>
#include <optional>
#include <string>

namespace zorbel {

/// A look for a label's letters that code can swap in one go. The fields are those of `Label`, and `face`.
struct FontMaterial {
    /// Multiplies the label's colour, for the letters only.
    Color face{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.1f;
    std::optional<Color> shadow;
    Vec2 shadowOffset{0, -0.07f};
    float shadowBlur = 0;
    FIELDS(face, outline, outlineWidth, shadow, shadowOffset, shadowBlur)
};

/// Text in its object's rectangle: by default centred, wrapped, shrunk until it fits, and no target for touches.
/// Change the fields freely; the text is set again when it is next drawn or measured. Outside a canvas, it needs a
/// `WorldLabel` beside it.
class Label : public Graphic, public LayoutSource {
public:
    /// UTF-8, with the tags of `RichText`.
    std::string text;
    Font font = Font::Title();
    /// The height of an em. With `fit`, the largest size that is tried.
    float size = 48;
    bool fit = true;
    /// The smallest size that `fit` tries; 0 means a third of the largest.
    float minSize = 0;
    bool wrap = true;
    /// Where the text leaves its box even at the smallest size, it is cut at its end with "…" until it fits, as a long
    /// name on a narrow plate is. For plain texts of one line.
    bool ellipsis = false;
    Alignment align = Alignment::Center;
    Padding margin;
    /// Extra room after each character, in hundredths of an em.
    float spacing = 0;
    float lineSpacing = 1;
    bool richText = true;
    /// Places each character to the left of the one before. Nothing is reordered.
    bool rightToLeft = false;

    /// Transparent means no outline. Its width, like the shadow's measures, is in ems and reaches 0.2 at most.
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.1f;
    /// A copy of the outlined letters underneath them. Unset, it has the outline's colour.
    std::optional<Color> shadow;
    Vec2 shadowOffset{0, -0.07f};
    float shadowBlur = 0;
    FIELDS(text, font, size, fit, minSize, wrap, ellipsis, align, margin, spacing, lineSpacing, richText, rightToLeft,
           outline, outlineWidth, shadow, shadowOffset, shadowBlur)

    Label();

    /// While `fit` is off, this leaves alone the range that it searches once it is back on.
    void SetFontSize(float value);
    /// The size in use: `size`, or the one that `fit` has chosen for the present text and box.
    float FontSize();
    /// Whether the text leaves its box or has a word cut in two, even at the smallest size.
    bool Overflows();
    /// The room that the text takes as it is now set.
    Vec2 TextSize();
    /// At the full size: the width without wrapping, and the height in the present width.
    float PreferredWidth();
    float PreferredHeight();
    /// The text without its tags.
    std::string PlainText();
    /// How many of its characters no font has.
    int MissingCharacters();
    /// A thin upright rectangle after the last character, in the object's coordinates.
    Rect CaretRect();

    /// How many texts labels have shaped since the start. A short text is shaped once for all the labels that show it,
    /// as the rising scores show a few numbers by the hundred.
    static unsigned long TextsShaped();

    FontMaterial GetFontMaterial() const;
    void SetFontMaterial(const FontMaterial& look);

    void Draw(DrawList& list, const Mat4& matrix, Color tint) override;
    LayoutSize SizeAlong(int axis) override;

private:
    struct ShapingInput {
        std::string text;
        Font font;
        float size = 0;
        bool richText = false;
        bool rightToLeft = false;
        int fontRevision = -1;

        bool operator==(const ShapingInput&) const = default;
    };
    struct LayoutInput {
        TextBox box;
        float smallest = 0;
        float largest = 0;
        bool operator==(const LayoutInput&) const = default;
    };
    struct Measurement {
        LayoutInput input;
        Vec2 extent{0, 0};
    };
    /// A text shaped, and the layouts last made of it: shared by every label that shows the same text in the same
    /// font, size and direction, as the rising scores show a few numbers by the hundred.
    struct Shaping;
    /// A layout, and the painter of the first label that drew it, whose letters and corners the next start from.
    struct Arrangement;

    /// The shaping of the input: shared where the text is short, made anew where it is long.
    static std::shared_ptr<const Shaping> ShapingFor(const ShapingInput& input);

    float LargestSize() const;
    TextBox Box() const;
    const ShapedText& Shaped();
    const TextLayout& Arranged();
    /// Shapes and lays out the text cut shorter, with "…" at its end, until it fits.
    void CutToFit(const LayoutInput& input);
    float Measure(int axis);

    Color face{1, 1, 1, 1};
    /// The largest size for `fit`, kept while `SetFontSize` has put another in `size`.
    std::optional<float> fitCeiling;

    ShapingInput shapedFrom;
    std::shared_ptr<const Shaping> shaping;
    std::optional<LayoutInput> arrangedFrom;
    std::shared_ptr<const Arrangement> arranged;
    /// Made for `arranged`, and kept with it; once another is arranged, it keeps its room for the next.
    std::optional<TextPainter> painter;
    bool isPainterStale = true;
    std::optional<Measurement> measured[2];
};

/// Draws the `Label` of its object among the sprites, with no canvas. The label's box and size stay in art units, 240
/// to a world unit.
class WorldLabel final : public Renderer {
public:
    /// From the label's units to the world.
    Mat4 LabelMatrix() const;
    void Draw(DrawList& list) override;

private:
    /// Found again only once it is gone, for the frame draws the rising scores by the hundred.
    Ref<Label> label;
};

} // namespace zorbel
