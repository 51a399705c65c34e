#include "foundation/ui/text/QelText.h"

#include "foundation/GameHooks.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <vector>

namespace zorbel {

COMPONENT(QelText);

namespace {

/// The name of a tag, as its closing tag repeats it.
std::string_view TagName(std::string_view tag) {
    tag.remove_prefix(tag.starts_with("</") ? 2 : 1);
    return tag.substr(0, tag.find_first_of("= >"));
}

/// A single line of Latin letters, digits and signs alone, whatever other tags it has.
bool IsLatinOnly(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        const std::size_t close = text[at] == '<' ? text.find('>', at) : text.npos;
        if (close != text.npos) {
            if (const auto name = TagName(text.substr(at, close + 1 - at)); name == "br" || name == "br/")
                return false;
            at = close;
        } else if (text[at] == '\n' || !QelExtensions::IsASCII(static_cast<unsigned char>(text[at]))) {
            return false;
        }
    }
    return true;
}

/// A Latin text is one run, which is turned as a whole, tags and all: a number that is partly coloured keeps its digits
/// in order. A tag and its closing tag trade places, so that each pair still opens before it closes.
std::string TurnLatinRun(std::string_view text) {
    std::vector<std::string_view> pieces;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t close = text[at] == '<' ? text.find('>', at) : text.npos;
        const std::size_t end = close != text.npos ? close + 1 : at + 1;
        pieces.push_back(text.substr(at, end - at));
        at = end;
    }
    const auto isTag = [](std::string_view piece) { return piece.size() > 1; };
    std::vector<int> partner(pieces.size(), -1);
    std::vector<int> open;
    for (int at = 0; at < static_cast<int>(pieces.size()); ++at) {
        if (!isTag(pieces[at]))
            continue;
        if (!pieces[at].starts_with("</")) {
            open.push_back(at);
            continue;
        }
        const auto opening = std::find_if(open.rbegin(), open.rend(),
                                          [&](int tag) { return TagName(pieces[tag]) == TagName(pieces[at]); });
        if (opening != open.rend()) {
            partner[at] = *opening;
            partner[*opening] = at;
            open.erase(std::next(opening).base());
        }
    }

    // The blanks before the first letter keep their places, as they do in `ValidateRTL`, unless a tag among them is
    // closed within the run.
    int start = 0;
    while (start < static_cast<int>(pieces.size()) && (isTag(pieces[start]) || pieces[start] == " "))
        ++start;
    for (int at = start; at < static_cast<int>(pieces.size()); ++at)
        if (partner[at] >= 0 && partner[at] < start)
            start = partner[at];
    while (start > 0 && isTag(pieces[start - 1]))
        --start;

    std::vector<std::string_view> turned(pieces.begin(), pieces.end());
    std::reverse(turned.begin() + start, turned.end());
    for (int at = start; at < static_cast<int>(pieces.size()); ++at)
        if (partner[at] >= start)
            turned[start + static_cast<int>(pieces.size()) - 1 - at] = pieces[partner[at]];
    std::string result;
    for (const std::string_view piece : turned)
        result += piece;
    return result;
}

/// Reverses the Latin runs, but leaves tags and line breaks as they are: a reversed tag would be shown as text.
std::string ReorderForRTL(std::string_view text) {
    if (IsLatinOnly(text))
        return TurnLatinRun(text);
    std::string reordered;
    while (true) {
        const auto markStart = text.find_first_of("<\n");
        const auto markEnd = markStart != text.npos && text[markStart] == '<' ? text.find('>', markStart) : markStart;
        if (markEnd == text.npos)
            return reordered + QelExtensions::ValidateRTL(text);
        reordered += QelExtensions::ValidateRTL(text.substr(0, markStart));
        reordered += text.substr(markStart, markEnd + 1 - markStart);
        text.remove_prefix(markEnd + 1);
    }
}

} // namespace

void QelText::OnCreate() {
    textPro = GetComponent<Label>();
    if (textPro && !origFontPro)
        origFontPro = textPro->font;
}

bool QelText::Check() {
    if (!textPro) {
        QelText::OnCreate();
        SetCJKFont();
    }
    return static_cast<bool>(textPro);
}

void QelText::Set(const std::string& text) {
    if (Check()) {
        textPro->rightToLeft = isForcedRTL || (allowRTL && GameHooks::isRightToLeft && GameHooks::isRightToLeft());
        textPro->text = textPro->rightToLeft ? ReorderForRTL(text) : text;
    }
    OnTextChanged.Raise();
}

std::string QelText::Get() {
    if (!Check())
        return {};
    return textPro->rightToLeft ? ReorderForRTL(textPro->text) : textPro->text;
}

bool QelText::GetRTL() const {
    return textPro && textPro->rightToLeft;
}

void QelText::SetCJKFont() {
    if (!origFontPro || !GameHooks::scriptFallbackFont)
        return;
    if (const Font fallback = GameHooks::scriptFallbackFont())
        origFontPro.AddFallback(fallback);
}

Ref<Label> QelText::GetLabel() {
    Check();
    return textPro;
}

Font QelText::GetFontPro() {
    return Check() ? textPro->font : Font();
}

void QelText::SetFont(Font font) {
    if (Check() && font)
        textPro->font = font;
}

void QelText::SetFontMaterial(const FontMaterial& material) {
    if (Check())
        textPro->SetFontMaterial(material);
}

void QelText::SetMargin(float left, float top, float right, float bottom) {
    if (Check())
        textPro->margin = {left, top, right, bottom};
}

void QelText::SetSpacing(float spacing) {
    if (Check())
        textPro->spacing = spacing;
}

void QelText::SetColor(Color color) {
    if (Check())
        textPro->color = color;
}

void QelText::SetFontSize(int size) {
    if (Check())
        textPro->SetFontSize(static_cast<float>(size));
}

void QelText::SetBestFit(bool bestFit) {
    if (Check())
        textPro->fit = bestFit;
}

bool QelText::GetBestFit() {
    return Check() && textPro->fit;
}

int QelText::GetBestFitFontSize() {
    if (!Check())
        return 0;
    const bool wasFitting = std::exchange(textPro->fit, true);
    const int size = static_cast<int>(textPro->FontSize());
    textPro->fit = wasFitting;
    return size;
}

} // namespace zorbel
