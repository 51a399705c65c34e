/*
 * Separates marked-up text into bare UTF-16 characters and the spans that give their look. Parse
 * hands the text between tags to Append and each tag to ApplyTag, and a tag that is refused goes
 * back into the text as written. Open colours and sizes wait on two stacks, whose tops give the
 * look of each new span. There is at least one span, the first starts at 0, and each start counts
 * UTF-16 units.
 */
#include "platform/text/RichText.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <charconv>

namespace zorbel {
namespace {

constexpr char16_t PICTURE_PLACEHOLDER = u'\uFFFC';

std::optional<Color> ParseColor(std::string_view text) {
    static constexpr std::pair<std::string_view, std::string_view> NAMED[] = {
        {"white", "#ffffff"}, {"black", "#000000"},  {"red", "#ff0000"},    {"green", "#00ff00"},
        {"blue", "#0000ff"},  {"yellow", "#ffff00"}, {"orange", "#ff8000"}, {"purple", "#a020f0"}};
    for (auto [name, code] : NAMED)
        if (text == name)
            text = code;
    if ((text.size() != 7 && text.size() != 9) || text.front() != '#')
        return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so "#12345g" does not reach the
    // end and is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end)
        return std::nullopt;
    // Six digits get an opaque alpha, so that both lengths have red in the top byte: "#ff8000"
    // becomes ff8000ff.
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto channel = [&](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255.0f; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ParseScale(std::string_view text, float fontSize) {
    const bool relative = text.starts_with('+') || text.starts_with('-');
    // std::from_chars takes a leading minus but not a plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    float number = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc() || fontSize <= 0)
        return std::nullopt;
    // At a font size of 40, "48" gives 1.2, "+10" gives 1.25, "-10" gives 0.75 and "80%" gives
    // 0.8.
    const float scale = text.ends_with('%') ? number / 100 : number / fontSize + (relative ? 1.0f : 0.0f);
    return scale > 0 && scale < 100 ? std::optional(scale) : std::nullopt;
}

class Parser {
public:
    explicit Parser(float fontSize) : fontSize(fontSize) { StartSpan(); }

    void Append(std::string_view utf8) {
        const auto text = icu::UnicodeString::fromUTF8({utf8.data(), static_cast<int>(utf8.size())});
        result.characters.append(text.getBuffer(), static_cast<std::size_t>(text.length()));
    }

    /// False when this is no tag that we know.
    bool ApplyTag(std::string_view tag) {
        const std::string_view name = tag.substr(0, tag.find_first_of("= "));
        // Without an equals sign the minimum is the last index, so the argument starts at the end
        // of the tag and is empty.
        std::string_view argument = tag.substr(std::min(tag.find('='), tag.size() - 1) + 1);
        if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
            argument = argument.substr(1, argument.size() - 2);

        if (name == "br" || name == "br/") {
            result.characters += u'\n';
            return true;
        }
        if (name == "color")
            return Push(colors, ParseColor(argument));
        if (name == "size")
            return Push(scales, ParseScale(argument, fontSize));
        if (name == "/color")
            return Pop(colors);
        if (name == "/size")
            return Pop(scales);
        if (name == "sprite")
            return AppendSprite(argument);
        return name == "b" || name == "/b" || name == "i" || name == "/i" || name == "u" || name == "/u";
    }

    RichText result;

private:
    template <class T>
    bool Push(std::vector<T>& stack, std::optional<T> value) {
        // A value that did not parse makes ApplyTag return false, so the whole tag is shown as
        // text.
        if (!value)
            return false;
        stack.push_back(*value);
        StartSpan();
        return true;
    }

    template <class T>
    bool Pop(std::vector<T>& stack) {
        // A closing tag with nothing open is still taken out of the text. As each kind has its own
        // stack, closing a colour leaves a size opened after it in force.
        if (!stack.empty())
            stack.pop_back();
        StartSpan();
        return true;
    }

    bool AppendSprite(std::string_view name) {
        if (name.empty())
            return false;
        // The span begun here holds the placeholder alone, and the one begun after it keeps the
        // sprite's name off the text that follows.
        StartSpan();
        result.spans.back().sprite = name;
        result.characters += PICTURE_PLACEHOLDER;
        StartSpan();
        return true;
    }

    void StartSpan() {
        RichText::Span span;
        span.start = static_cast<int>(result.characters.size());
        if (!colors.empty())
            span.color = colors.back();
        if (!scales.empty())
            span.scale = scales.back();
        // Tags in a row would leave spans without characters. The newer span replaces such a one
        // and loses nothing, as it takes its look from the whole of both stacks.
        if (!result.spans.empty() && result.spans.back().start == span.start)
            result.spans.pop_back();
        result.spans.push_back(span);
    }

    float fontSize;
    std::vector<Color> colors;
    std::vector<float> scales;
};

} // namespace

RichText RichText::Parse(std::string_view source, float fontSize) {
    Parser parser(fontSize);
    for (std::size_t open; (open = source.find('<')) != std::string_view::npos;) {
        parser.Append(source.substr(0, open));
        source.remove_prefix(open + 1);
        // Stopping at another opening bracket keeps a stray one from swallowing a real tag: in "1
        // < 2<br>" the first bracket becomes text and the second still starts a line break.
        const std::size_t close = source.find_first_of("<>");
        const bool closed = close != std::string_view::npos && close > 0 && source[close] == '>';
        if (closed && parser.ApplyTag(source.substr(0, close)))
            source.remove_prefix(close + 1);
        else
            parser.Append("<");
    }
    parser.Append(source);
    // A member of a local is not moved by a plain return, which would copy the text and its spans.
    return std::move(parser.result);
}

RichText RichText::Plain(std::string_view source) {
    // The font size matters only to size tags, and none are looked for here, so any value would
    // do.
    Parser parser(1);
    parser.Append(source);
    return std::move(parser.result);
}

std::string RichText::Utf8() const {
    // Works on a copy, because the spans count the placeholders that are taken out here.
    std::u16string shown = characters;
    std::erase(shown, PICTURE_PLACEHOLDER);
    std::string utf8;
    return icu::UnicodeString(shown.data(), static_cast<int>(shown.size())).toUTF8String(utf8);
}

} // namespace zorbel
