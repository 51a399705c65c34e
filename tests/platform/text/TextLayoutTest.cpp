#include "platform/text/TextLayout.h"

#include "platform/core/Strings.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

ShapedText Shape(std::string_view text, bool rightToLeft = false) {
    return ShapedText::Shape(RichText::Parse(text, 50), Font::Title(), rightToLeft);
}

std::vector<int> LeftToRight(const ShapedText& text) {
    std::vector<int> order;
    for (const auto& placed : TextLayout::Arrange(text, {.size = {2000, 100}}, 50).glyphs)
        order.push_back(placed.glyph);
    return order;
}

TEST(RichText, TakesOutKnownTagsAndShowsAllElse) {
    const std::pair<const char*, const char*> cases[] = {{"a<br>b", "a\nb"},
                                                         {"<size=48><color=#FFFFFFFF>1</color></size>", "1"},
                                                         {"</color>I <3 you <b>all</b>", "I <3 you all"},
                                                         {"<color=#12>x<>y<size=0><", "<color=#12>x<>y<size=0><"},
                                                         {"5<sprite=icon_coin>", "5"}};
    for (auto [source, shown] : cases)
        EXPECT_EQ(RichText::Parse(source, 50).Utf8(), shown);

    const RichText nested = RichText::Parse("<color=#ff0000>a<size=25><color=blue>b</color>c</size></color>d", 50);
    ASSERT_EQ(nested.spans.size(), 4);
    EXPECT_EQ(nested.spans[2].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(nested.spans[2].scale, 0.5f);
    EXPECT_FALSE(nested.spans[3].color);
}

TEST(TextLayout, BothFontsCoverEveryScript) {
    const char* sample = "Größe İş Việt Привет Γειά مرحبا \uFEDF\uFE8E สวัสดี हिन्दी 日本語のカ 한국어 简体 繁體 €₹₺ ×★";
    for (Font font : {Font::Title(), Font::Body()})
        EXPECT_EQ(ShapedText::Shape(RichText::Plain(sample), font, false).missingCharacters, 0) << font.Name();
    EXPECT_EQ(Shape("\U000F0000").missingCharacters, 1);
}

/// The title face draws a straight apostrophe with its curly one, whose shape sits close to the letters around it;
/// the text itself keeps the character it was given.
TEST(TextLayout, TheTitlesApostropheSitsAsCloseAsItsCurlyOne) {
    const auto width = [](std::string_view text) {
        float sum = 0;
        for (const ShapedGlyph& glyph : Shape(text).glyphs)
            sum += glyph.advance;
        return sum;
    };
    EXPECT_FLOAT_EQ(width("IcyMoose's"), width("IcyMoose\u2019s"));
    EXPECT_EQ(Shape("IcyMoose's").text.Utf8(), "IcyMoose's");
}

TEST(TextLayout, BreaksLinesWhereEachScriptAllows) {
    const struct {
        const char* text;
        int breaks;
    } cases[] = {{"one two\u00A0three", 1}, {"1,250", 0}, {"สวัสดีครับ", 1}, {"今日は。", 2}, {"게임을 시작", 1}};
    for (auto [text, breaks] : cases)
        EXPECT_EQ(std::ranges::count(Shape(text).glyphs, true, &ShapedGlyph::mayStartLine), breaks) << text;
}

/// The lines of the text in a box that holds `firstLine` and not a character more.
std::vector<std::string> LinesOf(std::string_view text, std::string_view firstLine) {
    const float width = TextLayout::Measure(Shape(firstLine), {.size = {10000, 1000}, .wrap = false}, 50).x;
    const ShapedText shaped = Shape(text);
    const TextLayout layout = TextLayout::Arrange(shaped, {.size = {width + 10, 1000}}, 50);
    std::vector<std::string> lines;
    float lineY = 1e9f;
    for (const auto& placed : layout.glyphs) {
        if (placed.pen.y < lineY - 1)
            lines.emplace_back();
        lineY = placed.pen.y;
        // These texts have one glyph to each character.
        lines.back() += Strings::ToUtf8(static_cast<char32_t>(shaped.text.characters[placed.glyph]));
    }
    return lines;
}

TEST(TextLayout, JapaneseBreaksBetweenPhrasesWhereTheLineIsFullEnough) {
    const struct {
        const char* text;
        const char* room;
        std::vector<std::string> lines;
    } cases[] = {
        {"アプリ内課金を有効にしてください",
         "アプリ内課金を有効にしてくださ",
         {"アプリ内課金を", "有効にしてください"}},
        {"好きな撃ち方を選ぼう。設定でいつでも変えられます。",
         "好きな撃ち方を選ぼう。設定でいつ",
         {"好きな撃ち方を選ぼう。", "設定でいつでも変えられます。"}},
        {"ペンギンを全員助けたら勝ち", "ペンギンを全員助けたら勝", {"ペンギンを全員助けたら", "勝ち"}},
        // A word of two verbs keeps the hiragana between its kanji, and a particle between kanji ends its phrase.
        {"手元のバブルをタップして入れ替え。",
         "手元のバブルをタップして入れ替",
         {"手元のバブルをタップして", "入れ替え。"}},
        {"報酬を受け取る", "報酬を受け取", {"報酬を", "受け取る"}},
        {"雪の結晶", "雪の結", {"雪の", "結晶"}},
        // A name keeps its particle.
        {"Zorbelが新しくなったよ", "Zorbelが新", {"Zorbelが", "新しくなったよ"}},
        {"Zorbelが新しくなったよ、さっそく案内するね！",
         "Zorbelが新しくなったよ、さっそ",
         {"Zorbelが新しくなったよ、", "さっそく案内するね！"}},
        // A phrase that would leave the line too empty is split.
        {"ねペンギンを全員", "ねペンギン", {"ねペンギン", "を全員"}},
        // Chinese has no phrases to find, and breaks between any two characters.
        {"获得更多的金币和道具", "获得更多的金", {"获得更多的金", "币和道具"}},
    };
    for (const auto& [text, room, lines] : cases)
        EXPECT_EQ(LinesOf(text, room), lines) << text;
}

TEST(TextLayout, BestFitIsTheLargestSizeThatCutsNoWord) {
    const ShapedText text = Shape("Herzlichen Glückwunsch");
    const TextBox box{.size = {300, 1000}};
    const float size = TextLayout::BestFit(text, box, 10, 100);
    EXPECT_EQ(TextLayout::Arrange(text, box, size).lineCount, 2);
    EXPECT_FALSE(TextLayout::Arrange(text, box, size).overflows);
    EXPECT_TRUE(TextLayout::Arrange(text, box, size + 2).overflows);
    EXPECT_EQ(TextLayout::BestFit(text, {.size = {0, 0}}, 10, 100), 10);
}

TEST(TextLayout, RightToLeftModeTurnsEverythingAndTheOtherOnlyArabic) {
    EXPECT_EQ(LeftToRight(Shape("12 سر", true)), (std::vector{4, 3, 1, 0}));
    EXPECT_EQ(LeftToRight(Shape("12 سر 3")), (std::vector{0, 1, 4, 3, 6}));
}

} // namespace
} // namespace zorbel
