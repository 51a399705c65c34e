/*
 * Checks what the user interface really draws: each test builds a small scene from markup,
 * captures the screen and compares pixels with fixed colours or with a second capture. Positions
 * are given in the interface's own units from the screen's centre, and At turns them into pixels
 * of the capture. A change to a component is judged by the next capture, and frames are run first
 * just where something has to move or be emitted. Labels get the closest look, because their
 * shaped letters are shared: several tests draw one label before and after a change, or after
 * another label, and expect the picture a newly made one gives.
 */
#include "platform/text/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTest.h"

#include <fmt/format.h>

namespace zorbel {
namespace {

class UiDrawing : public UiTest {
protected:
    // OnScreen counts y from the bottom while the bitmap's rows run from the top, so y is flipped.
    // The 1 keeps the result in range: in a picture 1920 high, y 0 is row 1919 and y 1919 is row
    // 0.
    static Color At(const Bitmap& picture, Vec2 point) {
        const Vec2i pixel = OnScreen(point);
        return picture.Pixel(pixel.x, picture.height - 1 - pixel.y);
    }
};

// Compared exactly, so samples have to lie well inside a flat area; a blended edge pixel equals
// neither.
constexpr Color RED{1, 0, 0, 1}, BLUE{0, 0, 1, 1};

TEST_F(UiDrawing, MasksFillsAndGroupsShapeThePicture) {
    Build(R"(
/Window: {at: [0, 500], size: 200, Mask: {}, /Large: {size: 400, Image: {color: "#ff0000"}}}
/Pie: {size: 400, Image: {color: "#0000ff", type: Filled, fillMethod: Radial, fillAmount: 0.3}}
/Group: {at: [0, -500], CanvasGroup: {alpha: 0.5}, /Nested: {size: 200, Canvas: {}, Image: {}}}
)");
    const Bitmap picture = Screen::Capture();
    // Large reaches 200 from the window's centre but the mask cuts it at 100, so 90 is still red
    // and 110 already shows the background.
    EXPECT_EQ(At(picture, {90, 500}), RED);
    EXPECT_EQ(At(picture, {110, 500}), Color::Black());
    // Measured clockwise from straight up, the three samples lie at 45, about 99 and 135 degrees.
    // A fill of 0.3 is 108 degrees, so the first two are filled and the third is not.
    EXPECT_EQ(At(picture, {190, 190}), BLUE);
    EXPECT_EQ(At(picture, {190, -30}), BLUE);
    EXPECT_EQ(At(picture, {100, -100}), Color::Black());
    // The image is white and sits on a canvas of its own inside the group, so half brightness over
    // black shows that the group's alpha reaches through a nested canvas.
    EXPECT_NEAR(At(picture, {0, -500}).g, 0.5f, 0.01f);
}

TEST_F(UiDrawing, AnOverrideSpriteIsShownInPlaceOfTheSprite) {
    Build("/Icon: {size: 200, Image: {}}");
    const auto image = Get<Image>("Icon");
    image->sprite = Sprite(Texture(Bitmap::Filled(4, 4, RED)));
    image->overrideSprite = Sprite(Texture(Bitmap::Filled(4, 4, BLUE)));
    EXPECT_EQ(At(Screen::Capture(), {0, 0}), BLUE);
    // An empty override uncovers the sprite again, which was kept all the while.
    image->overrideSprite = {};
    EXPECT_EQ(At(Screen::Capture(), {0, 0}), RED);
}

TEST_F(UiDrawing, APressedButtonSquashesAndSpringsBack) {
    Build(R"(/Ok: {size: 200, Button: {}, /Face: {size: 200, Image: {color: "#ff0000"}}})");
    InputFeed::Press(OnScreen({0, 0}));
    Run(10);
    // Face reaches up to 100, so a point at 95 turns black as soon as the button has shrunk by a
    // little more than a twentieth. The same point is red again once the button is back at full
    // size.
    EXPECT_EQ(At(Screen::Capture(), {0, 95}), Color::Black());
    InputFeed::Release(OnScreen({0, 0}));
    Run(40);
    EXPECT_EQ(At(Screen::Capture(), {0, 95}), RED);
}

TEST_F(UiDrawing, LettersHaveTheirOutlineOnACanvasAndInTheWorld) {
    Build(R"(/Text: {size: 900, Label: {text: I, size: 600, color: "#ff0000", outline: "#0000ff"}})");
    // Walks from the middle of the letter to the right and notes each colour once per run. Blended
    // pixels between two areas match none of the three colours, give 0 and are skipped, so "rbk"
    // means fill, outline, background, whatever their widths.
    const auto colorsRightward = [](const Bitmap& picture) {
        std::string seen;
        for (float x = 0; x < 400; x += 2) {
            const Color color = At(picture, {x, 0});
            const char letter = color == RED ? 'r' : color == BLUE ? 'b' : color == Color::Black() ? 'k' : 0;
            if (letter && !seen.ends_with(letter))
                seen += letter;
        }
        return seen;
    };
    EXPECT_EQ(colorsRightward(Screen::Capture()), "rbk");

    const auto text = Find("Text");
    // From here the text has no canvas above it and is drawn by WorldLabel, yet the same walk has
    // to meet the same colours in the same order.
    text->SetParent(nullptr, Keep::Local);
    text->SetPosition({0, 0, 1});
    text->AddComponent<WorldLabel>();
    EXPECT_EQ(colorsRightward(Screen::Capture()), "rbk");
}

TEST_F(UiDrawing, ALabelDrawnBeforeShowsAtOnceWhatChangedAsOneMadeWithItWould) {
    constexpr std::string_view BEFORE = R"(text: I, size: 600, color: "#ff0000", outline: "#0000ff")";
    // Each case pairs the markup of a label made with the new look and the change that brings a
    // label made from BEFORE to that look. The two must describe the same result, since the
    // pictures are compared pixel by pixel; that is why alpha is 127 / 255, the value of 7f in the
    // markup.
    const struct {
        std::string_view after;
        void (*change)(Label&);
    } cases[] = {
        {R"(text: I, size: 600, color: "#00ff00", outline: "#0000ff")",
         [](Label& label) { label.color = {0, 1, 0, 1}; }},
        {R"(text: I, size: 600, color: "#ff0000", outline: "#ffffff")",
         [](Label& label) { label.outline = Color::White(); }},
        {R"(text: I, size: 600, color: "#ff0000", outline: "#0000ff", outlineWidth: 0.2)",
         [](Label& label) { label.outlineWidth = 0.2f; }},
        {R"(text: I, size: 600, color: "#ff0000", outline: "#0000ff", shadowOffset: [0.1, -0.1])",
         [](Label& label) { label.shadowOffset = {0.1f, -0.1f}; }},
        {R"(text: I, size: 600, color: "#ff0000", outline: "#0000ff", shadowBlur: 0.1)",
         [](Label& label) { label.shadowBlur = 0.1f; }},
        {R"(text: I, size: 600, color: "#ff00007f", outline: "#0000ff")",
         [](Label& label) { label.color.a = 127 / 255.f; }},
        {R"(text: "-<color=#00ff00>I</color>", size: 600, color: "#ff0000", outline: "#0000ff")",
         [](Label& label) { label.text = "-<color=#00ff00>I</color>"; }},
    };
    // Doubled braces come out as single ones, so the first entry reads /Changed0: {size: 900,
    // active: false, Label: {text: I, ...}}. All labels lie in the same place and start inactive,
    // so that one at a time can be shown.
    std::string labels;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        labels += fmt::format("/Changed{0}: {{size: 900, active: false, Label: {{{1}}}}}\n"
                              "/Fresh{0}: {{size: 900, active: false, Label: {{{2}}}}}\n",
                              i, BEFORE, cases[i].after);
    Build(labels);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto before = Find(fmt::format("Changed{}", i)), fresh = Find(fmt::format("Fresh{}", i));
        before->SetActive(true);
        // The picture is thrown away, but the label has to be drawn once in its old look. Without
        // this the change would come before the first drawing and nothing left over from it could
        // show up.
        Screen::Capture();
        cases[i].change(*before->GetComponent<Label>());
        const Bitmap changed = Screen::Capture();
        before->SetActive(false);
        fresh->SetActive(true);
        EXPECT_EQ(changed.pixels, Screen::Capture().pixels) << cases[i].after;
        fresh->SetActive(false);
    }
}

// The letters of a colour tag take its colour and fade with their label, as a rising score's do.
TEST_F(UiDrawing, TaggedLettersFadeWithTheirLabel) {
    Build(R"(/Text: {size: 900, Label: {text: "<color=#00ff00>I</color>", size: 600, color: "#ff00007f"}})");
    const Color middle = At(Screen::Capture(), {0, 0});
    // No red at all means the tag's colour replaces the label's, while the label's alpha of 7f,
    // about 0.498, still dims the green.
    EXPECT_EQ(middle.r, 0);
    EXPECT_NEAR(middle.g, 0.5f, 0.02f);
}

TEST_F(UiDrawing, ALabelFadingInFromClearShowsItsLetters) {
    Build(R"(
/Faded: {size: 900, Label: {text: I, size: 600, color: "#ff0000", outline: "#0000ff", material: {tint: "#ffffff00"}}}
/Fresh: {size: 900, active: false, Label: {text: I, size: 600, color: "#ff0000", outline: "#0000ff"}}
)");
    const Bitmap clear = Screen::Capture();
    // Only the alpha was missing from a white tint, so at 1 the label should equal Fresh, which
    // names no material.
    Get<Label>("Faded")->material.tint.a = 1;
    const Bitmap shown = Screen::Capture();
    Find("Faded")->SetActive(false);
    Find("Fresh")->SetActive(true);
    // Makes sure that the label was really unseen at first and that the pictures compared next are
    // not both blank.
    EXPECT_NE(clear.pixels, shown.pixels);
    EXPECT_EQ(shown.pixels, Screen::Capture().pixels);
}

// A short text is shaped once for all the labels that show it, and laid out once for each box, and a label given a text
// that another has drawn starts from its letters: each draws as a label that made them by itself does.
TEST_F(UiDrawing, LabelsThatShowOneTextShapeItOnceAndEachDrawsAsItWouldAlone) {
    // Goes inside the Label braces, which is why the strings in the cases leave theirs open; the
    // format strings below close them.
    constexpr std::string_view LOOK = R"(color: "#ff0000", outline: "#0000ff")";
    const struct {
        std::string_view first, second;
    } cases[] = {
        {R"(size: 900, Label: {text: "12", size: 300)", R"(size: 900, Label: {text: "21", size: 300)"},
        {R"(size: 900, Label: {text: "12", size: 300, fit: false)",
         R"(size: 900, Label: {text: "12", size: 200, fit: false)"},
        {R"(size: 900, Label: {text: "12", size: 300)", R"(size: 900, Label: {text: "12", size: 300, font: body)"},
        {R"(size: 900, Label: {text: "12", size: 300)", R"(size: [900, 100], Label: {text: "12", size: 300)"},
        {R"(size: 900, Label: {text: "12", size: 300)",
         R"(size: 900, Label: {text: "12", size: 300, rightToLeft: true)"},
        // A size in a tag is of the label's own size.
        {R"(size: 900, Label: {text: "<size=100>1</size>2", size: 300, fit: false)",
         R"(size: 900, Label: {text: "<size=100>1</size>2", size: 200, fit: false)"},
        {R"(size: 900, Label: {text: "<color=#00ff00>1</color>", size: 100)",
         R"(size: 900, Label: {text: "<color=#00ff00>1</color>", size: 100, richText: false)"},
        // The same letters in another look.
        {R"(size: 900, Label: {text: "12", size: 300)",
         R"(size: 900, Label: {text: "12", size: 300, outlineWidth: 0.2)"},
        {R"(size: 900, Label: {text: "12", size: 300)",
         R"(size: 900, Label: {text: "12", size: 300, shadowOffset: [0.1, -0.1], shadow: "#00ff00")"},
        {R"(size: 900, Label: {text: "12", size: 300)",
         R"(size: 900, Label: {text: "12", size: 300, material: {tint: "#ffffff7f"})"},
    };
    std::string labels;
    for (std::size_t i = 0; i < std::size(cases); ++i)
        labels += fmt::format("/First{0}: {{active: false, {1}, {3}}}}}\n/Second{0}: {{active: false, {2}, {3}}}}}\n"
                              "/Again{0}: {{active: false, {1}, {3}}}}}\n",
                              i, cases[i].first, cases[i].second, LOOK);
    // The text 345 is in none of the cases, so no label has shaped it before the count is taken.
    for (int i = 0; i < 3; ++i)
        labels += fmt::format("/Score{}: {{active: false, size: 900, Label: {{text: \"345\", size: 300}}}}\n", i);
    Build(labels);
    // Shows one label by itself and hides it again, so pictures of labels in the same place can be
    // compared.
    const auto alone = [&](const std::string& name) {
        Find(name)->SetActive(true);
        const Bitmap picture = Screen::Capture();
        Find(name)->SetActive(false);
        return picture.pixels;
    };
    // First is drawn from its own letters. After the fonts change, Second is drawn before Again,
    // so Again meets whatever Second left for sharing and must still match First.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto first = alone(fmt::format("First{}", i));
        // A new revision of the fonts: what was shaped before is shaped again when next shown.
        Font::SetLanguage("ja");
        // The language stays at zh after each round, so a lone call would ask for the one already
        // set. Going through ja makes it a change in later rounds too.
        Font::SetLanguage("zh");
        const auto second = alone(fmt::format("Second{}", i));
        // The pair has to look different, or the match on the next line would not show that the
        // two are kept apart.
        EXPECT_TRUE(first != second) << cases[i].second;
        EXPECT_TRUE(first == alone(fmt::format("Again{}", i))) << cases[i].second;
    }

    const unsigned long shaped = Label::TextsShaped();
    for (int i = 0; i < 3; ++i)
        Find(fmt::format("Score{}", i))->SetActive(true);
    Screen::Capture();
    // Three labels became active together, yet the count may rise by one.
    EXPECT_EQ(Label::TextsShaped(), shaped + 1);
}

// A label that counts, as a countdown does each second, shows more texts than are kept for sharing: those it showed
// long ago are let go, and shaped again when another label shows them.
TEST_F(UiDrawing, ShortTextsShownLongAgoAreLetGoOf) {
    Build(R"(
/Count: {size: 900, Label: {text: "0", size: 100}}
/Other: {size: 900, Label: {text: "", size: 100}}
)");
    const auto count = Get<Label>("Count");
    // No frame runs here: asking for PlainText is what gets each text shaped. The 0 is the first
    // of a thousand texts and so the one shown longest ago when the loop ends.
    for (int i = 0; i < 1000; ++i) {
        count->text = std::to_string(i);
        EXPECT_EQ(count->PlainText(), count->text);
    }
    const unsigned long shaped = Label::TextsShaped();
    Get<Label>("Other")->text = "0";
    EXPECT_EQ(Get<Label>("Other")->PlainText(), "0");
    // Had 0 still been kept, the count would not have moved.
    EXPECT_EQ(Label::TextsShaped(), shaped + 1);
}

TEST_F(UiDrawing, SkeletonsAndParticlesDrawOnACanvasInTreeOrder) {
    Build(R"(
/Figure: {at: [-200, 0], Skeleton: {color: "#ff0000", data: {prefix: fx_, bones: {body: {sprite: dot}}}}}
/Sparks: {at: [200, 0], ParticleSystem: {burst: 1, lifetime: 99, speed: 0, size: 100, sprites: [fx_dot], color: "#0000ff"}}
/Cover: {at: [200, 0], size: 20, Image: {}}
)");
    // A frame has to pass for the burst to be emitted. With speed 0 and a lifetime of 99 the
    // particle then stays where it is.
    Run(1);
    const Bitmap picture = Screen::Capture();
    EXPECT_GT(At(picture, {-200, 0}).r, 0.9f);
    EXPECT_LT(At(picture, {-200, 0}).b, 0.1f);
    // Cover reaches 10 from the centre and the particle 50, so 16 shows the particle and the
    // centre shows the later, white Cover on top of it.
    EXPECT_GT(At(picture, {200, 16}).b, 0.8f);
    EXPECT_EQ(At(picture, {200, 0}), Color::White());
    EXPECT_EQ(At(picture, {0, 0}), Color::Black());
}

TEST_F(UiDrawing, ALabelDrawsItsUnderlayAndItsSprites) {
    Build(R"(/Text: {size: 900, Label: {text: "-", size: 600, fit: false, color: "#ff0000", shadow: "#0000ff"}})");
    const auto label = Get<Label>("Text");
    // Goes down through the dash and collapses runs of one colour: "krbk" is background, dash, the
    // blue underlay showing below it, background.
    const auto colorsDownward = [](const Bitmap& picture) {
        std::string seen;
        for (float y = 200; y > -200; y -= 2) {
            const Color color = At(picture, {0, y});
            const char letter = color == RED ? 'r' : color == BLUE ? 'b' : color == Color::Black() ? 'k' : 0;
            if (letter && !seen.ends_with(letter))
                seen += letter;
        }
        return seen;
    };
    EXPECT_EQ(colorsDownward(Screen::Capture()), "krbk");
    label->shadow.reset();
    EXPECT_EQ(colorsDownward(Screen::Capture()), "krk");

    label->text = "<sprite=fx_flash>";
    label->color = Color::White();
    const Color middle = At(Screen::Capture(), {0, 0});
    EXPECT_GT(middle.r + middle.g + middle.b, 1.5f);
    // An unknown sprite draws nothing, not even a placeholder.
    label->text = "<sprite=no_such_sprite>";
    EXPECT_EQ(At(Screen::Capture(), {0, 0}), Color::Black());
}

TEST_F(UiDrawing, ParticlesOnACanvasFadeWithIt) {
    Build(R"(
/Group: {CanvasGroup: {alpha: 0.5}, /Sparks: {ParticleSystem: {burst: 1, lifetime: 99, speed: 0, size: 100, sprites: [fx_dot], alphaOverLife: [1, 1]}}}
)");
    Run(1);
    // The particle's own alpha is held at 1 over its life, so the half that is left comes from the
    // group.
    EXPECT_NEAR(At(Screen::Capture(), {0, 0}).r, 0.5f, 0.02f);
}

} // namespace
} // namespace zorbel
