#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <tuple>
#include <utility>

namespace zorbel {
namespace {

/// Ems between two lines, on top of their own heights.
constexpr float LEADING = 0.14f;
/// The baseline lies this share of a plain line below the line's middle, which centres capitals and digits.
constexpr float BASELINE_DROP = 0.35f;
/// Ems by which a text may exceed a box that was sized from its own measure.
constexpr float TOLERANCE = 0.002f;
constexpr int FIT_STEPS = 8;
/// Below this, rounding a fitted size down to a whole number would show.
constexpr float SMALLEST_ROUNDED_SIZE = 16;
/// A line ends between words rather than inside one if it is at least this full then.
constexpr float WORD_BREAK_FILL = 0.4f;

struct Line {
    int start = 0;
    int end = 0;
    /// Without trailing spaces.
    float width = 0;
    float height = 0;
    float scale = 0;
};

/// In ems.
struct Block {
    std::vector<Line> lines;
    Vec2 extent{0, 0};
    bool cutsAWord = false;
};

float AdvanceOf(const ShapedGlyph& glyph, const TextBox& box) {
    const bool spaced = glyph.advance > 0 && !glyph.isRightToLeft; // joined scripts must not be pulled apart
    return glyph.advance + (spaced ? box.letterSpacing : 0.0f);
}

float DistanceBetween(const Line& above, const Line& below, const TextBox& box) {
    return ((above.height + below.height) / 2 + LEADING) * box.lineSpacing;
}

/// Where the line that starts at `start` ends.
int FindLineEnd(const ShapedText& text, const TextBox& box, int start, float room, bool& cutsAWord) {
    const int count = static_cast<int>(text.glyphs.size());
    int lastBreak = start;
    int lastWordBreak = start;
    float wordBreakWidth = 0;
    int lastCluster = start;
    float width = 0;
    for (int at = start; at < count; ++at) {
        const ShapedGlyph& glyph = text.glyphs[at];
        if (glyph.mayStartLine)
            lastBreak = at;
        if (glyph.mayStartLine && !glyph.splitsAWord)
            std::tie(lastWordBreak, wordBreakWidth) = std::pair(at, width);
        if (glyph.startsCluster)
            lastCluster = at;
        if (glyph.endsLine)
            return at + 1;
        width += AdvanceOf(glyph, box);
        if (width <= room || glyph.isSpace || lastCluster == start)
            continue;
        if (lastWordBreak > start && wordBreakWidth >= room * WORD_BREAK_FILL)
            return lastWordBreak;
        if (lastBreak > start)
            return lastBreak;
        cutsAWord = true;
        return lastCluster;
    }
    return count;
}

Line MeasureLine(const ShapedText& text, const TextBox& box, int start, int end) {
    Line line{start, end};
    float pen = 0;
    for (int at = start; at < end; ++at) {
        const ShapedGlyph& glyph = text.glyphs[at];
        pen += AdvanceOf(glyph, box);
        if (!glyph.isSpace)
            line.width = pen;
        line.height = std::max(line.height, glyph.lineHeight);
        line.scale = std::max(line.scale, text.text.spans[glyph.span].scale);
    }
    return line;
}

Block BreakLines(const ShapedText& text, const TextBox& box, float fontSize) {
    const float room =
        box.wrap ? box.size.x / fontSize - 2 * box.inset + TOLERANCE : std::numeric_limits<float>::infinity();
    Block block;
    for (int start = 0; start < static_cast<int>(text.glyphs.size());) {
        const Line line = MeasureLine(text, box, start, FindLineEnd(text, box, start, room, block.cutsAWord));
        block.extent.x = std::max(block.extent.x, line.width + 2 * box.inset);
        block.extent.y += block.lines.empty() ? line.height / 2 : DistanceBetween(block.lines.back(), line, box);
        block.lines.push_back(line);
        start = line.end;
    }
    if (!block.lines.empty())
        block.extent.y += block.lines.back().height / 2;
    return block;
}

bool Fits(const Block& block, const TextBox& box, float fontSize) {
    const Vec2 room = box.size / fontSize + 2 * TOLERANCE;
    return !block.cutsAWord && block.extent.x <= room.x && block.extent.y <= room.y;
}

/// The glyphs of a line from left to right, without its trailing spaces.
std::vector<int> VisualOrder(const ShapedText& text, const Line& line) {
    std::vector<int> order(line.end - line.start);
    std::iota(order.begin(), order.end(), line.start);
    while (!order.empty() && text.glyphs[order.back()].isSpace)
        order.pop_back();
    if (text.rightToLeft) {
        std::ranges::reverse(order);
        return order;
    }

    // Right-to-left words in a left-to-right line, such as a player's name, are turned where they stand.
    const auto turned = [&](int glyph) { return text.glyphs[glyph].isRightToLeft; };
    for (auto first = order.begin(); (first = std::find_if(first, order.end(), turned)) != order.end();) {
        auto last = std::find_if(first, order.end(), [&](int at) { return !turned(at) && !text.glyphs[at].isSpace; });
        while (!turned(*(last - 1)))
            --last;
        std::reverse(first, last);
        first = last;
    }
    return order;
}

float TrailingSpace(const ShapedText& text, const TextBox& box, const Line& line) {
    float width = 0;
    for (int at = line.end - 1; at >= line.start && text.glyphs[at].isSpace; --at)
        width += AdvanceOf(text.glyphs[at], box);
    return width;
}

} // namespace

TextLayout TextLayout::Arrange(const ShapedText& text, const TextBox& box, float fontSize) {
    TextLayout layout;
    layout.fontSize = fontSize;
    if (fontSize <= 0)
        return layout;

    const Block block = BreakLines(text, box, fontSize);
    layout.lineCount = static_cast<int>(block.lines.size());
    layout.extent = block.extent * fontSize;
    layout.overflows = !block.lines.empty() && !Fits(block, box, fontSize);

    const Vec2 room = box.size / fontSize;
    layout.end = Vec2(room.x * box.alignment.x, (room.y - 1) * box.alignment.y + 0.5f - BASELINE_DROP) * fontSize;
    float middle = (room.y - block.extent.y) * box.alignment.y + block.extent.y;
    const Line* above = nullptr;
    for (const Line& line : block.lines) {
        middle -= above ? DistanceBetween(*above, line, box) : line.height / 2;
        above = &line;
        // A right-to-left block that stands at the left still starts each of its lines at the right.
        const float indent = text.rightToLeft && box.alignment.x == 0 ? block.extent.x - 2 * box.inset - line.width : 0;
        const float left = box.inset + indent + (room.x - 2 * box.inset - line.width) * box.alignment.x;
        Vec2 pen(left, middle - BASELINE_DROP * line.scale);
        for (int at : VisualOrder(text, line)) {
            const ShapedGlyph& glyph = text.glyphs[at];
            if (!glyph.isSpace)
                layout.glyphs.push_back({at, (pen + glyph.offset) * fontSize});
            pen.x += AdvanceOf(glyph, box);
        }
        const float trailing = TrailingSpace(text, box, line);
        layout.end = Vec2(text.rightToLeft ? left - trailing : pen.x + trailing, pen.y) * fontSize;
    }
    return layout;
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextBox& box, float fontSize) {
    return fontSize > 0 ? BreakLines(text, box, fontSize).extent * fontSize : Vec2(0, 0);
}

float TextLayout::BestFit(const ShapedText& text, const TextBox& box, float smallest, float largest) {
    const auto fits = [&](float size) { return Fits(BreakLines(text, box, size), box, size); };
    if (largest <= smallest || fits(largest))
        return largest;

    float fitting = smallest;
    float tooLarge = largest;
    for (int step = 0; step < FIT_STEPS; ++step) {
        const float size = (fitting + tooLarge) / 2;
        (fits(size) ? fitting : tooLarge) = size;
    }
    return fitting >= SMALLEST_ROUNDED_SIZE ? std::max(smallest, std::floor(fitting)) : fitting;
}

} // namespace zorbel
