#include "platform/text/ShapedText.h"

#include "platform/text/Typeface.h"

#include <hb.h>
#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace zorbel {
namespace {

constexpr float EMPTY_LINE_HEIGHT = 1.05f;

enum class LineStart { No, Yes, InsideAWord };

/// Characters of one span, typeface and script, shaped in one go.
struct Run {
    int start = 0;
    int end = 0;
    int span = 0;
    Typeface* typeface = nullptr;
    hb_script_t script = HB_SCRIPT_COMMON;
};

bool IsHangul(char16_t unit) {
    return unit >= 0xAC00 && unit <= 0xD7A3;
}

/// What a character is to the reading of Japanese, which writes no spaces between its words.
enum class Kana { Hiragana, Katakana, Kanji, Other };

Kana KanaOf(char16_t unit) {
    if (unit >= 0x3041 && unit <= 0x309F)
        return Kana::Hiragana;
    if ((unit >= 0x30A0 && unit <= 0x30FF) || (unit >= 0x31F0 && unit <= 0x31FF) || (unit >= 0xFF66 && unit <= 0xFF9F))
        return Kana::Katakana;
    if ((unit >= 0x4E00 && unit <= 0x9FFF) || (unit >= 0x3400 && unit <= 0x4DBF) || unit == 0x3005)
        return Kana::Kanji;
    return Kana::Other;
}

/// Whether one hiragana between two kanji belongs to a word made of two verbs or of a verb and a noun, as in 受け取る,
/// 入れ替え and 遊び方, rather than ending a phrase. The particles that stand alone between kanji, as in 雪の結晶 or
/// 報酬を受け取る, are not among these.
bool JoinsAWord(char16_t hiragana) {
    return std::u16string_view(u"けれべびりねみきしちえせめぎじ").find(hiragana) != std::u16string_view::npos;
}

/// Whether a break before `characters[at]` in Japanese falls between its phrases rather than inside a word. A phrase
/// ends with its particles and endings, which are written in hiragana, so it ends where hiragana is followed by
/// anything else, unless that hiragana joins two kanji of one word; and it ends at punctuation or a space.
bool EndsJapanesePhrase(const std::u16string& characters, size_t at) {
    const char16_t before = characters[at - 1], after = characters[at];
    if (KanaOf(before) == Kana::Hiragana) {
        const bool insideAWord =
            at >= 2 && KanaOf(characters[at - 2]) == Kana::Kanji && KanaOf(after) == Kana::Kanji && JoinsAWord(before);
        return KanaOf(after) != Kana::Hiragana && !insideAWord;
    }
    // A Latin name or a number keeps the particle that follows it.
    return u_ispunct(before) || u_isWhitespace(before);
}

std::vector<LineStart> FindLineStarts(const std::u16string& characters) {
    std::vector<LineStart> starts(characters.size() + 1, LineStart::No);
    // Counters change every frame and never wrap.
    if (std::ranges::all_of(characters, [](char16_t unit) { return unit >= u'+' && unit <= u':'; }))
        return starts;

    static const std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        return std::unique_ptr<icu::BreakIterator>(
            icu::BreakIterator::createLineInstance(icu::Locale("ja@lb=strict"), status));
    }();
    if (!breaker)
        return starts;

    const bool japanese = std::ranges::any_of(characters, [](char16_t unit) {
        const Kana kind = KanaOf(unit);
        return kind == Kana::Hiragana || kind == Kana::Katakana;
    });
    const icu::UnicodeString text(characters.data(), static_cast<int>(characters.size()));
    breaker->setText(text);
    for (int at = breaker->next(); at != icu::BreakIterator::DONE && at < text.length(); at = breaker->next()) {
        if (IsHangul(characters[at]) && characters[at - 1] != u' ')
            continue; // Korean reads best in whole words
        starts[at] = japanese && !EndsJapanesePhrase(characters, at) ? LineStart::InsideAWord : LineStart::Yes;
    }
    return starts;
}

bool IsInvisible(UChar32 character) {
    return u_iscntrl(character) || u_hasBinaryProperty(character, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

/// Marks and joiners shape together with the letter before them.
bool ClingsToPrevious(UChar32 character) {
    return (U_GET_GC_MASK(character) & (U_GC_M_MASK | U_GC_CF_MASK)) != 0;
}

class Shaper {
public:
    Shaper(ShapedText& shaped, Font font)
        : shaped(shaped), characters(shaped.text.characters), font(font), lineStarts(FindLineStarts(characters)) {}

    void ShapeSpan(int span, int start, int end) {
        if (!shaped.text.spans[span].sprite.empty())
            return AddBlank(span, start, INLINE_PICTURE_EMS);

        Run run{start, start, span};
        for (int at = start; at < end;) {
            const int first = at;
            UChar32 character = 0;
            U16_NEXT(characters.data(), at, end, character);
            if (!run.typeface || !ClingsToPrevious(character)) {
                Typeface* typeface = TypefaceFor(character);
                const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), character);
                if (!typeface || typeface != run.typeface || !SameScript(run.script, script)) {
                    ShapeRun(run);
                    run = {first, first, span, typeface};
                }
                if (run.script == HB_SCRIPT_COMMON)
                    run.script = script;
            }
            run.end = at;
        }
        ShapeRun(run);
    }

private:
    static bool SameScript(hb_script_t a, hb_script_t b) {
        return a == b || a == HB_SCRIPT_COMMON || b == HB_SCRIPT_COMMON;
    }

    Typeface* TypefaceFor(UChar32 character) {
        if (IsInvisible(character))
            return nullptr;
        if (Typeface* typeface = font.TypefaceFor(static_cast<char32_t>(character)))
            return typeface;
        ++shaped.missingCharacters;
        return nullptr;
    }

    ShapedGlyph& AddGlyph(int span, int character, bool startsCluster) {
        ShapedGlyph& glyph = shaped.glyphs.emplace_back();
        glyph.span = span;
        glyph.lineHeight = EMPTY_LINE_HEIGHT * shaped.text.spans[span].scale;
        glyph.startsCluster = startsCluster;
        glyph.mayStartLine = startsCluster && lineStarts[character] != LineStart::No;
        glyph.splitsAWord = glyph.mayStartLine && lineStarts[character] == LineStart::InsideAWord;
        glyph.endsLine = characters[character] == u'\n';
        glyph.isSpace = u_isWhitespace(characters[character]);
        return glyph;
    }

    void AddBlank(int span, int character, float ems) {
        AddGlyph(span, character, true).advance = ems * shaped.text.spans[span].scale;
    }

    void ShapeRun(const Run& run) {
        if (run.start == run.end)
            return;
        if (!run.typeface)
            return AddBlank(run.span, run.start, characters[run.start] == u'\t' ? 1.0f : 0.0f);

        const bool rightToLeft = hb_script_get_horizontal_direction(run.script) == HB_DIRECTION_RTL;
        hb_buffer_t* buffer = ShapeInReadingOrder(run, rightToLeft);
        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);

        const float scale = shaped.text.spans[run.span].scale;
        const float emsPerUnit = scale / Typeface::SHAPER_UNITS;
        for (unsigned i = 0; i < count; ++i) {
            const bool startsCluster = i == 0 || infos[i].cluster != infos[i - 1].cluster;
            ShapedGlyph& glyph = AddGlyph(run.span, static_cast<int>(infos[i].cluster), startsCluster);
            glyph.typeface = run.typeface;
            glyph.id = infos[i].codepoint;
            glyph.advance = static_cast<float>(positions[i].x_advance) * emsPerUnit;
            if (glyph.advance > 0)
                glyph.advance += run.typeface->ExtraWeight() * scale / 2;
            glyph.offset = Vec2(positions[i].x_offset, positions[i].y_offset) * emsPerUnit;
            glyph.lineHeight = run.typeface->LineHeight() * scale;
            glyph.isRightToLeft = rightToLeft;
        }
    }

    hb_buffer_t* ShapeInReadingOrder(const Run& run, bool rightToLeft) {
        static const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> owned(hb_buffer_create(), hb_buffer_destroy);
        hb_buffer_t* buffer = owned.get();
        hb_buffer_clear_contents(buffer);
        const std::u16string& drawn = run.typeface->HasStandIns() ? WithStandIns(*run.typeface) : characters;
        hb_buffer_add_utf16(buffer, reinterpret_cast<const std::uint16_t*>(drawn.data()),
                            static_cast<int>(drawn.size()), run.start, run.end - run.start);
        hb_buffer_set_script(buffer, run.script);
        hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);

        static constexpr hb_feature_t UNJOINED[] = {
            {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
            {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};
        const bool reversedByCaller = shaped.rightToLeft && !rightToLeft;
        hb_shape(run.typeface->Shaper(), buffer, UNJOINED, reversedByCaller ? std::size(UNJOINED) : 0);

        // Either way round, the glyphs inside a cluster must end up in drawing order once their line is turned.
        if (rightToLeft || reversedByCaller)
            hb_buffer_reverse(buffer);
        if (reversedByCaller)
            hb_buffer_reverse_clusters(buffer);
        return buffer;
    }

    /// The text with the characters that the face draws with another's glyph replaced, one for one, so that the
    /// clusters still point at the text as written.
    const std::u16string& WithStandIns(const Typeface& typeface) {
        standIns = characters;
        for (char16_t& character : standIns)
            character = typeface.DrawnAs(character);
        return standIns;
    }

    ShapedText& shaped;
    const std::u16string& characters;
    std::u16string standIns;
    Font font;
    std::vector<LineStart> lineStarts;
};

} // namespace

ShapedText ShapedText::Shape(RichText text, Font font, bool rightToLeft) {
    ShapedText shaped;
    shaped.text = std::move(text);
    shaped.rightToLeft = rightToLeft;

    Shaper shaper(shaped, font);
    const auto& spans = shaped.text.spans;
    for (std::size_t span = 0; span < spans.size(); ++span) {
        const int end =
            span + 1 < spans.size() ? spans[span + 1].start : static_cast<int>(shaped.text.characters.size());
        shaper.ShapeSpan(static_cast<int>(span), spans[span].start, end);
    }
    return shaped;
}

} // namespace zorbel
