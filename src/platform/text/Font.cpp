/*
 * Resolves each character to a typeface, through named families in one library shared by the whole
 * program. A handle is only a pointer to a family, so a change made through one handle shows in
 * every other handle to it. The lookup asks the family's own typefaces in order, then those of its
 * fallbacks. A new language or fallback can change the answer, so both raise a revision number
 * that tells callers when shaped text is out of date.
 */
#include "platform/text/Font.h"

#include "platform/text/Typeface.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

namespace zorbel {

struct FontFamily {
    std::string name;
    std::vector<Typeface*> typefaces;
    std::vector<FontFamily*> fallbacks;
};

namespace {

// Scripts that stack marks above and below their letters need taller lines.
constexpr float PLAIN_LINE = 1.05f;
constexpr float TALL_LINE = 1.3f;
/// Brings Cyrillic and Greek titles close to the weight of the Latin ones.
constexpr float TITLE_WEIGHT = 0.07f;
constexpr Typeface::Range CJK_RANGE = {.first = 0x1100};

/// The order of the faces in the collection file.
enum Region { Japan, Korea, China, Taiwan };

// The families hold addresses of members of this same object, so a copy would still point into the
// first one. The typefaces stand first because members are made in the order they are declared.
struct Library {
    // Its straight apostrophe keeps a letter's width from the letter after it, so that "Moose's" reads as two words;
    // its curly one sits close, as an apostrophe does.
    Typeface cherryBomb{"CherryBomb-Regular.otf", 0, PLAIN_LINE, {}, 0, {{u'\'', u'\u2019'}}};
    Typeface quicksand{"Quicksand-Bold.ttf", 0, PLAIN_LINE, {}};
    Typeface comfortaa{"Comfortaa-Bold.ttf", 0, PLAIN_LINE, {}};
    Typeface heavyComfortaa{"Comfortaa-Bold.ttf", 0, PLAIN_LINE, {}, TITLE_WEIGHT};
    Typeface arabic{"NotoSansArabic-Bold.ttf", 0, TALL_LINE, {.first = 0x600}};
    Typeface hebrew{"NotoSansHebrew-Bold.ttf", 0, PLAIN_LINE, {0x590, 0x5FF}};
    Typeface devanagari{"NotoSansDevanagari-Bold.ttf", 0, TALL_LINE, {0x900, 0x97F}};
    Typeface thai{"NotoSansThai-Bold.ttf", 0, TALL_LINE, {0xE00, 0xE7F}};
    Typeface sans{"NotoSans-Bold.ttf", 0, PLAIN_LINE, {}};
    Typeface symbols{"NotoSansSymbols2-Regular.ttf", 0, PLAIN_LINE, {.first = 0x2000}};
    // SetLanguage indexes this by Region, so the order here must follow the enum.
    std::array<Typeface, 4> regions{{{"NotoSansCJK-Bold.ttc", Japan, PLAIN_LINE, CJK_RANGE},
                                     {"NotoSansCJK-Bold.ttc", Korea, PLAIN_LINE, CJK_RANGE},
                                     {"NotoSansCJK-Bold.ttc", China, PLAIN_LINE, CJK_RANGE},
                                     {"NotoSansCJK-Bold.ttc", Taiwan, PLAIN_LINE, CJK_RANGE}}};

    FontFamily scripts{"scripts", {&comfortaa, &hebrew, &devanagari, &thai, &arabic, &sans}, {}};
    // SetLanguage replaces the first typeface, so the regional one must stay in front. China is
    // also what RegionOf gives for a code it does not know.
    FontFamily cjk{"cjk", {&regions[China], &symbols}, {}};
    FontFamily title{"title", {&cherryBomb, &heavyComfortaa}, {&scripts, &cjk}};
    FontFamily body{"body", {&quicksand}, {&scripts, &cjk}};

    int revision = 0;
};

Library& Fonts() {
    static Library library;
    return library;
}

Region RegionOf(std::string_view code) {
    std::string lower(code);
    // With the case gone, "zh-TW" ends in "tw" and gives Taiwan. std::tolower is undefined for a
    // negative char, hence the unsigned one.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower.starts_with("ja"))
        return Japan;
    if (lower.starts_with("ko"))
        return Korea;
    return lower.ends_with("tw") || lower.ends_with("hk") ? Taiwan : China;
}

Typeface* OwnTypefaceFor(const FontFamily& family, char32_t character) {
    auto found = std::ranges::find_if(family.typefaces, [&](Typeface* typeface) { return typeface->Has(character); });
    return found == family.typefaces.end() ? nullptr : *found;
}

} // namespace

Font Font::Title() {
    return Font(&Fonts().title);
}

Font Font::Body() {
    return Font(&Fonts().body);
}

Font Font::Cjk() {
    return Font(&Fonts().cjk);
}

Font Font::Find(std::string_view name) {
    for (Font font : {Title(), Body(), Cjk()})
        if (font.family->name == name)
            return font;
    return {};
}

void Font::SetLanguage(std::string_view code) {
    Library& fonts = Fonts();
    Typeface* wanted = &fonts.regions[RegionOf(code)];
    // Choosing the region already in use leaves the revision alone, so that no text is taken for
    // outdated without cause.
    if (fonts.cjk.typefaces.front() == wanted)
        return;
    fonts.cjk.typefaces.front() = wanted;
    ++fonts.revision;
}

int Font::Revision() {
    return Fonts().revision;
}

std::string Font::Name() const {
    return family ? family->name : std::string();
}

bool Font::HasFallback(Font other) const {
    return family && std::ranges::find(family->fallbacks, other.family) != family->fallbacks.end();
}

// Const because the shared family changes and not the handle. The new fallback is asked after
// those already there.
void Font::AddFallback(Font other) const {
    if (!family || !other || HasFallback(other))
        return;
    family->fallbacks.push_back(other.family);
    ++Fonts().revision;
}

Typeface* Font::TypefaceFor(char32_t character) const {
    if (!family)
        return nullptr;
    if (Typeface* own = OwnTypefaceFor(*family, character))
        return own;
    // Fallbacks of a fallback are not followed, so families that name each other cannot send the
    // search round in circles, and title and body must list cjk themselves.
    for (const FontFamily* fallback : family->fallbacks)
        if (Typeface* borrowed = OwnTypefaceFor(*fallback, character))
            return borrowed;
    return nullptr;
}

// Null stands for no font both here and in Write, while an unknown name is an error and not a
// silent none.
Font Codec<Font>::Read(const Value& value) {
    if (value.IsNull())
        return {};
    Font font = Font::Find(value.AsText());
    if (!font)
        throw DataError(value, "unknown font \"" + value.AsText() + "\"; the fonts are title, body and cjk");
    return font;
}

Value Codec<Font>::Write(const Font& font) {
    return font ? Value(font.Name()) : Value();
}

} // namespace zorbel
