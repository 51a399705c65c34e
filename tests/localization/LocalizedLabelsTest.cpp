/*
 * Spawns labels and small scenes from YAML, switches the language and checks what the localized
 * components then show. SetUp puts the shared TextStrings manager into English, so that a test
 * need not care which language the one before it left. Objects spawned before a Speak call show
 * whether a component follows the switch, and those spawned after it whether it starts out right.
 * Where layout, looks or typing take time, frames are run before anything is read.
 */
#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "localization/UnicodeManualText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {
namespace {

class LocalizedLabels : public testing::Test {
protected:
    void SetUp() override { Speak("EN"); }

    static void Speak(std::string_view code) { TextStrings::Instance()->Initialize(code); }

    // The label starts out as "untouched", so that a component which never writes can be told from
    // one which writes an empty text. The component's YAML stands on lines of its own beside
    // Label, on the same object.
    static Ref<QelText> MakeLabel(const std::string& component) {
        return test::Spawn("size: 400\nLabel: {text: untouched}\n" + component)->GetComponent<QelText>();
    }
};

TEST_F(LocalizedLabels, FollowTheLanguageUnlessToldNotTo) {
    // HEADER_VALUE differs between languages whatever the catalogues say.
    const auto plain = MakeLabel("G2UText: {rowId: HEADER_VALUE, prepend: '[', append: ']'}");
    // The same row twice, so the joined text is easy to foresee: in German a line break and then
    // ": " stand between the two, as "Deutsch\n: Deutsch".
    const auto joined =
        MakeLabel("MultiTagRowText: {rowIds: [HEADER_VALUE, HEADER_VALUE], addNewLine: true, semiColon: true}");
    const auto filled = MakeLabel("FmtRowText: {rowId: ID_PLUS_BALLS}");
    const auto rowless = MakeLabel("G2UText: {}");
    const auto manual = MakeLabel("G2UText: {rowId: ID_PLAY, autoSetText: false}");
    EXPECT_EQ(plain->Get(), "[English]");
    EXPECT_EQ(filled->Get(), "5 bubbles");

    Speak("DE");
    EXPECT_EQ(plain->Get(), "[Deutsch]");
    EXPECT_EQ(joined->Get(), "Deutsch\n: Deutsch");
    EXPECT_EQ(rowless->Get(), "untouched");
    EXPECT_EQ(manual->Get(), "untouched");
}

// A number filled in by the template counts as one filled in by code does.
TEST_F(LocalizedLabels, AFilledNumberTakesTheFormOfItsCount) {
    // Russian chooses by the last digits: 1 takes the singular, 22 the form of 2 to 4, and 5 a
    // third one.
    Speak("RU");
    EXPECT_EQ(MakeLabel("FmtRowText: {rowId: ID_PLUS_BALLS, param: '1'}")->Get(), "1 шарик");
    EXPECT_EQ(MakeLabel("FmtRowText: {rowId: ID_PLUS_BALLS, param: '22'}")->Get(), "22 шарика");
    EXPECT_EQ(MakeLabel("FmtRowText: {rowId: ID_PLUS_BALLS}")->Get(), "5 шариков");
    // A param that is no number is put in as it stands, letters outside ASCII included.
    EXPECT_EQ(MakeLabel("FmtRowText: {rowId: ID_STAR_DUEL_LOSE_MSG, param: 'Işık'}")->Get(), "Işık выиграл дуэль!");
}

TEST_F(LocalizedLabels, ATemplateCannotNameAnUnknownRow) {
    // Must exist before the template is read, since the mistake is reported during the reading; no
    // object is spawned here.
    const test::LogCapture log;
    test::TemplateFromYaml("G2UText: {rowId: ID_NONSENSE}");
    EXPECT_TRUE(log.Contains("unknown text row \"ID_NONSENSE\""));
}

TEST_F(LocalizedLabels, AnObjectHiddenByTheLanguageComesBack) {
    const auto english = test::Spawn("EnglishOnly: {}");
    const auto foreign = test::Spawn("NonEnglishOnly: {}");
    EXPECT_FALSE(foreign->IsActiveSelf());

    // The foreign object is inactive at this point, so its component has to hear of the switch
    // while its object is off. One that listened only while active would stay hidden for good.
    Speak("FR");
    EXPECT_FALSE(english->IsActiveSelf());
    EXPECT_TRUE(foreign->IsActiveSelf());
}

TEST_F(LocalizedLabels, AWordAndItsNumberStandInReadingOrder) {
    const auto title = test::Spawn("size: [500, 100]\nHorizontalLayout: {spacing: 10}\nReadingOrder: {}\n"
                                   "/Word: {size: [300, 100]}\n/Number: {size: [200, 100]}");
    const auto word = title->Find("Word");
    const auto number = title->Find("Number");
    // Runs a frame before comparing, so that the layout can take up the order of the current
    // language.
    const auto leftOf = [](const Ref<SceneObject>& a, const Ref<SceneObject>& b) {
        test::RunFrames(1);
        return a->LocalPosition().x < b->LocalPosition().x;
    };
    EXPECT_TRUE(leftOf(word, number));

    Speak("AR");
    EXPECT_TRUE(leftOf(number, word));
    // Japanese runs from left to right again, so the order that Arabic turned round must be turned
    // back.
    Speak("JA");
    EXPECT_TRUE(leftOf(word, number));
}

TEST_F(LocalizedLabels, LooksAreChosenAtTheFirstFrameButNameAndMarginFollowTheLanguage) {
    Speak("AR");
    const auto picture = test::Spawn("Image: {sprite: Flags/gb}\nImageLocalization: {nonEnglish: Flags/Country}");
    const auto name = MakeLabel("CurrentLanguage: {}\nTextPositionControl: {}\n"
                                "UnicodeFontColorController: {unicodeColor: '#000000'}");
    const auto styled = MakeLabel("SetFont: {fontClass: Billing}");
    test::RunFrames(2);
    EXPECT_EQ(name->GetLabel()->margin.top, -28);
    EXPECT_EQ(styled->GetLabel()->color, Color::FromBytes(10, 14, 104));

    // No frame runs after this switch, so the name and the margin, from -28 back to 0, must change
    // within it. The sprite and the colour chosen under Arabic stay.
    Speak("EN");
    EXPECT_EQ(name->Get(), "English");
    EXPECT_EQ(name->GetLabel()->margin.top, 0);
    EXPECT_EQ(name->GetLabel()->color, Color::Black());
    EXPECT_EQ(picture->GetComponent<Image>()->sprite.Name(), "Flags/Country");
}

TEST_F(LocalizedLabels, FiguresAfterWordsGetTheFirstFontBack) {
    Speak("JA");
    const auto timer = MakeLabel("UnicodeManualText: {}").As<UnicodeManualText>();
    const Font first = timer->GetFont();
    timer->SetUnicode("満タン");
    // Set by hand after the words, so SetPlain has to go back to the font held at first and not to
    // the one it finds.
    timer->SetFont(Font::Cjk());
    timer->SetPlain("15:59");
    EXPECT_EQ(timer->GetFont(), first);
}

TEST_F(LocalizedLabels, RowsAreTypedHeldAndErasedInTurn) {
    const auto label = MakeLabel("AnimateRowTexts: {rowIds: [ID_YES, ID_NO]}");
    // The times must rise, as the loop below only moves forward. "Yes" is typed by 1.15 s, still
    // held at 3.5 s and erased by 4.15 s; "No" follows, and at 9 s the first row is back, so the
    // rows go round.
    const struct {
        double at;
        const char* shown;
    } moments[] = {{0.2, ""}, {0.65, "Y"}, {1.15, "Yes"}, {3.5, "Yes"}, {4.15, ""}, {5, "No"}, {9, "Yes"}};
    const double start = Time::Scaled();
    for (auto [at, shown] : moments) {
        while (Time::Scaled() < start + at)
            test::RunFrames();
        EXPECT_EQ(label->Get(), shown) << "at " << at << " s";
    }
}

} // namespace
} // namespace zorbel
