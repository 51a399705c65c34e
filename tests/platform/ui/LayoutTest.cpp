/*
 * Checks where layout components put their children, how large fitted objects and labels become,
 * and how canvases scale. Scenes are built from markup and measured through Corner and Size, so
 * expected numbers can be worked out by hand from the parent's top left corner. After a later
 * change to a row a frame is run before measuring, whereas labels are asked directly.
 */
#include "platform/ui/Label.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UiTest.h"

namespace zorbel {
namespace {

class UiLayout : public UiTest {
protected:
    /// From the parent's top left corner, y downward.
    Vec2 Corner(std::string_view name) const {
        const auto object = Find(name);
        const Rect parent = object->Parent()->Rect()->LocalRect();
        const Rect own = object->Rect()->LocalRect();
        return {object->LocalPosition().x + own.x - parent.x, parent.Max().y - object->LocalPosition().y - own.Max().y};
    }
    Vec2 Size(std::string_view name) const { return Find(name)->Rect()->Size(); }
};

TEST_F(UiLayout, ARowFollowsItsChildrenButLeavesAMovedOneAlone) {
    Build(R"(
/Row:
  size: [400, 100]
  HorizontalLayout: {spacing: 10, align: Left}
  /A: {size: [100, 40]}
  /Free: {LayoutElement: {ignoreLayout: true}}
  /B: {size: 50, pivot: top-right}
  /C: {size: 80}
)");
    // Free takes neither width nor spacing: A fills 0 to 100, B starts at 110 and C at 110 + 50 +
    // 10 = 170. Each is centred in the height of 100, and B's corner pivot makes no difference.
    EXPECT_EQ(Corner("A"), Vec2(0, 30));
    EXPECT_EQ(Corner("B"), Vec2(110, 25));
    EXPECT_EQ(Corner("C"), Vec2(170, 10));

    Find("C")->Rect()->SetAnchoredPosition({500, -50});
    Run(1);
    // 500 less half of C's width of 80: the frame has not pulled it back into the row. The changes
    // below do cause a new layout, with C first and A after 80 + 10.
    EXPECT_EQ(Corner("C").x, 460);
    Find("B")->SetActive(false);
    Get<HorizontalLayout>("Row")->reverse = true;
    Run(1);
    EXPECT_EQ(Corner("C").x, 0);
    EXPECT_EQ(Corner("A").x, 90);
}

TEST_F(UiLayout, SpareRoomIsSharedByWeight) {
    Build(R"(
/Row:
  size: [500, 100]
  HorizontalLayout: {controlWidth: true, padding: [50, 0]}
  /A: {LayoutElement: {preferredWidth: 100, flexibleWidth: 1}}
  /B: {LayoutElement: {flexibleWidth: 2}}
)");
    // The padding leaves 400. A prefers 100 and B nothing, so 300 are spare and split 1 to 2: both
    // become 200 wide, and B starts at 50 + 200.
    EXPECT_EQ(Size("A").x, 200);
    EXPECT_EQ(Corner("B").x, 250);
}

TEST_F(UiLayout, NestedFittersSettleInOneFrame) {
    Build(R"(
/Column:
  size: [300, 0]
  VerticalLayout: {controlWidth: true, controlHeight: true, expandWidth: true, spacing: 20}
  SizeFitter: {height: Preferred}
  /Text: {Label: {text: A sentence that needs several lines, font: body}}
  /Grid: {GridLayout: {cellSize: 140, spacing: 20, alignLastRow: true}, /A: {}, /B: {}, /C: {}}
/Frame: {size: [300, 100], /Picture: {AspectFitter: {aspectRatio: 2}}}
)");
    EXPECT_GT(Size("Text").y, 100);
    EXPECT_EQ(Get<Label>("Text")->FontSize(), 48);
    // Two cells of 140 and a gap of 20 just fill the width of 300, so three cells take two rows,
    // again 300 high. C is alone in the last row and centred there, at (300 - 140) / 2 = 80.
    EXPECT_FLOAT_EQ(Size("Column").y, Size("Text").y + 20 + 300);
    EXPECT_NEAR(Distance(Corner("C"), Vec2(80, 160)), 0, 0.01f);
    // A ratio of 2 inside 300 by 100 is limited by the height.
    EXPECT_EQ(Size("Picture"), Vec2(200, 100));
}

TEST_F(UiLayout, ALabelMeasuresItsBestFitWhateverSizeItWasGivenMeanwhile) {
    Build("/Text: {size: [300, 80], Label: {text: Congratulations, size: 70}}");
    const auto label = Get<Label>("Text");
    const float fitted = label->FontSize();
    EXPECT_LT(fitted, 70);
    EXPECT_FALSE(label->Overflows());

    label->fit = false;
    EXPECT_TRUE(label->Overflows());
    label->SetFontSize(20);
    EXPECT_EQ(label->FontSize(), 20);
    label->fit = true;
    // The fit starts from the 70 of the markup, not from the 20 set in between; a short text
    // therefore gets the full 70 again.
    EXPECT_EQ(label->FontSize(), fitted);
    label->text = "Go";
    EXPECT_EQ(label->FontSize(), 70);
}

TEST_F(UiLayout, MarginsAndSpacingMoveTheLetters) {
    Build("/Text: {size: [800, 400], Label: {text: ab, size: 60, fit: false, align: TopLeft}}");
    const auto label = Get<Label>("Text");
    const Rect oneLine = label->CaretRect();
    label->text = "ab<br>ab";
    const Rect twoLines = label->CaretRect();
    // The caret stands after the last letter, so a second line lowers it by exactly one line's
    // height.
    const float lineHeight = oneLine.y - twoLines.y;
    EXPECT_GT(lineHeight, 50);
    EXPECT_FLOAT_EQ(twoLines.x, oneLine.x);

    label->margin = {.left = 100, .top = 50};
    EXPECT_NEAR(label->CaretRect().x, twoLines.x + 100, 0.01f);
    EXPECT_NEAR(label->CaretRect().y, twoLines.y - 50, 0.01f);
    label->margin = {};
    label->spacing = 50; // Half an em after each of the two letters.
    EXPECT_NEAR(label->CaretRect().x, twoLines.x + 60, 0.5f);
    label->spacing = 0;
    label->lineSpacing = 2;
    EXPECT_NEAR(label->CaretRect().y, oneLine.y - 2 * lineHeight, 0.5f);
}

TEST_F(UiLayout, AScalerKeepsTheReferenceWidthHeightOrWhole) {
    const struct {
        std::optional<float> match;
        Vec2 screen;
        float scale;
    } cases[] = {{{}, {540, 960}, 0.5f}, {{}, {1080, 960}, 0.5f}, {0.f, {1080, 960}, 1}, {1.f, {540, 1920}, 1}};
    for (const auto& [match, screen, scale] : cases) {
        CanvasScaler scaler;
        scaler.match = match;
        EXPECT_FLOAT_EQ(scaler.ScaleFor(screen), scale) << screen.x << "x" << screen.y;
    }
    Build("CanvasScaler: {referenceResolution: [540, 960]}");
    EXPECT_FLOAT_EQ(root->GetComponent<Canvas>()->ScaleFactor(), 1);
    EXPECT_EQ(root->Rect()->Size(), Vec2(540, 960));
}

TEST_F(UiLayout, ARootCanvasPutInsideAnotherGivesUpItsOwnScale) {
    Build("");
    const auto popup = SceneObject::Create("Popup");
    popup->AddComponent<Canvas>();
    popup->SetParent(root, Keep::Local);
    // Keep::Local would carry the popup's scale as a root along, and it would multiply with the
    // parent's; the result must be the parent's scale alone.
    EXPECT_FLOAT_EQ(popup->WorldScale().x, 1 / ART_UNITS_PER_WORLD_UNIT);
    EXPECT_EQ(popup->Rect()->Size(), Vec2(1080, 1920));
}

} // namespace
} // namespace zorbel
