#include "platform/ui/Label.h"

#include "platform/core/Strings.h"
#include "platform/render/DrawList.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <bit>
#include <functional>
#include <unordered_map>
#include <utility>

namespace zorbel {

COMPONENT(Label);
COMPONENT(WorldLabel);

namespace {

constexpr float DEFAULT_SMALLEST_SHARE = 1.0f / 3;
/// In ems from the baseline.
constexpr Rect CARET{0.03f, -0.15f, 0.07f, 1};
/// Texts of at most this many bytes are shaped once for all the labels that show them, up to this many texts at a
/// time; a longer text, such as a sentence, is seldom shown by two labels at once and would hold more memory.
constexpr std::size_t SHARED_TEXT_BYTES = 32;
constexpr std::size_t SHARED_TEXTS = 128;
/// The layouts of one shaping that are kept: a label that fits its box, or labels of two sizes, try more than one.
constexpr std::size_t LAYOUTS_KEPT = 2;

unsigned long textsShaped = 0;

} // namespace

struct Label::Arrangement {
    TextLayout layout;
    /// Kept for a shared shaping only: a long text's label has its own.
    mutable std::optional<TextPainter> firstPainter;
};

struct Label::Shaping {
    ShapedText text;
    bool isShared = false;
    /// Newest last.
    mutable std::vector<std::pair<LayoutInput, std::shared_ptr<const Arrangement>>> layouts;

    std::shared_ptr<const Arrangement> LayoutFor(const LayoutInput& input) const {
        for (const auto& [from, arrangement] : layouts)
            if (from == input)
                return arrangement;
        if (layouts.size() >= LAYOUTS_KEPT)
            layouts.erase(layouts.begin());
        auto made = std::make_shared<Arrangement>();
        made->layout =
            TextLayout::Arrange(text, input.box, TextLayout::BestFit(text, input.box, input.smallest, input.largest));
        return layouts.emplace_back(input, std::move(made)).second;
    }
};

Label::Label() {
    hitTarget = false;
}

void Label::SetFontSize(float value) {
    fitCeiling = fit ? std::nullopt : std::optional(fitCeiling.value_or(size));
    size = value;
}

float Label::FontSize() {
    return Arranged().fontSize;
}

bool Label::Overflows() {
    return Arranged().overflows;
}

Vec2 Label::TextSize() {
    return Arranged().extent;
}

float Label::PreferredWidth() {
    return Measure(0) + margin.Total().x;
}

float Label::PreferredHeight() {
    return Measure(1) + margin.Total().y;
}

std::string Label::PlainText() {
    return Shaped().text.Utf8();
}

int Label::MissingCharacters() {
    return Shaped().missingCharacters;
}

Rect Label::CaretRect() {
    const TextLayout& layout = Arranged();
    const Vec2 pen = margin.Inside(LocalRect()).Min() + layout.end;
    return Rect::FromCorners(pen + CARET.Min() * layout.fontSize, pen + CARET.Max() * layout.fontSize);
}

unsigned long Label::TextsShaped() {
    return textsShaped;
}

FontMaterial Label::GetFontMaterial() const {
    return {face, outline, outlineWidth, shadow, shadowOffset, shadowBlur};
}

void Label::SetFontMaterial(const FontMaterial& look) {
    face = look.face;
    outline = look.outline;
    outlineWidth = look.outlineWidth;
    shadow = look.shadow;
    shadowOffset = look.shadowOffset;
    shadowBlur = look.shadowBlur;
}

void Label::Draw(DrawList& list, const Mat4& matrix, Color tint) {
    const Rect box = margin.Inside(LocalRect());
    // A label that does not fit its text may reach far beyond its box.
    const Vec2 reach = fit ? Vec2(size) : Arranged().extent + size;
    if (text.empty() || !list.IsVisible(Rect::FromCorners(box.Min() - reach, box.Max() + reach), matrix))
        return;

    const TextLayout& layout = Arranged();
    // A label given a text that another has drawn takes its letters and their corners, and only colours them anew.
    if (std::exchange(isPainterStale, false)) {
        if (arranged->firstPainter)
            painter = arranged->firstPainter;
        else
            painter.emplace(shaping->text, layout);
    }
    const Mat4 boxMatrix = glm::translate(matrix, Vec3(box.Min(), 0));
    // While a label fades, what lies under its letters must go faster than they do, or it darkens them.
    const Color underFade = Color::White().WithAlpha(tint.a * tint.a);
    const float growth = outline.a > 0 ? outlineWidth : 0;
    std::array<TextPainter::Coat, 3> coats;
    std::size_t count = 0;
    if (shadowOffset != Vec2(0) || shadowBlur > 0 || shadow)
        coats[count++] = {shadow.value_or(outline) * underFade, growth, shadowBlur, shadowOffset};
    coats[count++] = {outline * underFade, growth};
    coats[count++] = {.color = tint * face, .followsTags = true};
    painter->Paint(list, boxMatrix, material, std::span(coats).first(count));
    painter->PaintPictures(list, boxMatrix, material, tint.a);
    if (shaping->isShared && !arranged->firstPainter)
        arranged->firstPainter = painter;
}

LayoutSize Label::SizeAlong(int axis) {
    return {.preferred = axis == 0 ? PreferredWidth() : PreferredHeight()};
}

float Label::LargestSize() const {
    return fit ? fitCeiling.value_or(size) : size;
}

TextBox Label::Box() const {
    return {.size = margin.Inside(LocalRect()).Size(),
            .alignment = AlignmentPoint(align),
            .wrap = wrap,
            .letterSpacing = spacing / 100,
            .lineSpacing = lineSpacing,
            .inset = outline.a > 0 ? outlineWidth : 0};
}

const ShapedText& Label::Shaped() {
    const float largest = LargestSize();
    if (shaping && shapedFrom.text == text && shapedFrom.font == font && shapedFrom.size == largest &&
        shapedFrom.richText == richText && shapedFrom.rightToLeft == rightToLeft &&
        shapedFrom.fontRevision == Font::Revision())
        return shaping->text;

    shapedFrom = {text, font, largest, richText, rightToLeft, Font::Revision()};
    shaping = ShapingFor(shapedFrom);
    arrangedFrom.reset();
    measured[0] = measured[1] = std::nullopt;
    return shaping->text;
}

std::shared_ptr<const Label::Shaping> Label::ShapingFor(const ShapingInput& input) {
    const auto shape = [&] {
        ++textsShaped;
        auto made = std::make_shared<Shaping>();
        made->text =
            ShapedText::Shape(input.richText ? RichText::Parse(input.text, input.size) : RichText::Plain(input.text),
                              input.font ? input.font : Font::Body(), input.rightToLeft);
        return made;
    };
    if (input.text.size() > SHARED_TEXT_BYTES)
        return shape();
    struct Hash {
        std::size_t operator()(const ShapingInput& key) const {
            return std::hash<std::string>()(key.text) ^ std::bit_cast<std::uint32_t>(key.size);
        }
    };
    static std::unordered_map<ShapingInput, std::shared_ptr<const Shaping>, Hash> shared;
    static int sharedRevision = -1;
    // What the labels hold stays theirs: letting go of the shared ones only has them shaped again when next shown.
    if (sharedRevision != input.fontRevision || shared.size() >= SHARED_TEXTS) {
        shared.clear();
        sharedRevision = input.fontRevision;
    }
    auto& found = shared[input];
    if (!found) {
        auto made = shape();
        made->isShared = true;
        found = std::move(made);
    }
    return found;
}

const TextLayout& Label::Arranged() {
    Shaped();
    const float largest = LargestSize();
    const float smallest = !fit ? largest : minSize > 0 ? minSize : largest * DEFAULT_SMALLEST_SHARE;
    const LayoutInput input{Box(), smallest, largest};
    if (arrangedFrom != input) {
        arrangedFrom = input;
        arranged = shaping->LayoutFor(input);
        if (ellipsis && arranged->layout.overflows)
            CutToFit(input);
        isPainterStale = true;
    }
    return arranged->layout;
}

void Label::CutToFit(const LayoutInput& input) {
    ShapingInput cut = shapedFrom;
    for (int kept = Strings::Length(text) - 1; kept > 0 && arranged->layout.overflows; --kept) {
        cut.text = Strings::TrimEnd(Strings::Substring(text, 0, kept)) + "…";
        shaping = ShapingFor(cut);
        arranged = shaping->LayoutFor(input);
    }
    measured[0] = measured[1] = std::nullopt;
}

float Label::Measure(int axis) {
    Shaped();
    LayoutInput input{.box = Box(), .largest = LargestSize()};
    input.box.wrap = wrap && axis == 1;
    if (!measured[axis] || measured[axis]->input != input)
        measured[axis] = Measurement{input, TextLayout::Measure(shaping->text, input.box, input.largest)};
    return measured[axis]->extent[axis];
}

Mat4 WorldLabel::LabelMatrix() const {
    return glm::scale(Owner().WorldMatrix(), Vec3(1 / ART_UNITS_PER_WORLD_UNIT));
}

void WorldLabel::Draw(DrawList& list) {
    if (!label)
        label = GetComponent<Label>();
    if (label && label->IsEnabled())
        label->Draw(list, LabelMatrix(), label->ShownColor());
}

} // namespace zorbel
