/*
 * Sends presses, drags and typed text through the input feed and checks which objects receive them
 * and what the controls make of it. Scenes come from markup, points are given from the screen's
 * centre, and Tap and Drag play whole gestures over several frames. Handlers added by the tests
 * note events as letters or counts, so both their order and their absence can be checked.
 */
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiEvents.h"
#include "platform/ui/UiTest.h"

namespace zorbel {
namespace {

class UiPointer : public UiTest {
protected:
    void CountClicks(std::string_view name) {
        Get<Button>(name)->onClick.Add(nullptr, [this] { ++clicks; });
    }

    // Joins the names of the objects hit, front to back, so "ACB" means that A is on top.
    std::string NamesAt(Vec2 point) const {
        std::string names;
        for (const SceneObject* object : UiEvents::ObjectsAt(OnScreen(point)))
            names += object->name;
        return names;
    }

    int clicks = 0;
};

constexpr const char* LIST = R"(
/List:
  size: [400, 600]
  ScrollView: {content: Rows}
  Mask: {}
  /Rows:
    anchor: top
    pivot: top
    size: [400, 2000]
    /Row: {anchor: top, at: [0, -300], size: [400, 200], Image: {}, Button: {}}
)";

TEST_F(UiPointer, HitsFollowSortingMasksGroupsAndSwitches) {
    Build(R"(
/A: {size: 400, Canvas: {sortingOrder: 5}, Image: {}}
/B: {size: 600, Image: {color: "#00000000"}, CanvasGroup: {}}
/Window: {size: 100, Mask: {}, /C: {size: 800, Image: {}}}
/Caption: {size: 800, Label: {text: Hello}}
)");
    // A leads through its sorting order, and C lies over B as the later one in the tree. B counts
    // although it is fully transparent, while Caption never does, as a label takes no hits.
    EXPECT_EQ(NamesAt({0, 0}), "ACB");
    // The mask ends at 50, so C is out of reach here although it is 800 wide.
    EXPECT_EQ(NamesAt({100, 0}), "AB");
    EXPECT_FALSE(UiEvents::IsOverUi(OnScreen({350, 0})));

    Get<Canvas>("A")->overrideSorting = false;
    EXPECT_EQ(NamesAt({0, 0}), "CBA");
    Get<CanvasGroup>("B")->blocksTouches = false;
    EXPECT_EQ(NamesAt({0, 0}), "CA");
    root->GetComponent<Canvas>()->hitTest = false;
    // The root canvas no longer takes hits, but A has a canvas of its own and still does.
    EXPECT_EQ(NamesAt({0, 0}), "A");

    camera->Owner().SetPosition({3, 50, -10});
    Run(1);
    EXPECT_EQ(NamesAt({190, 190}), "A");
    Find("A")->SetLocalScale(0);
    EXPECT_EQ(NamesAt({0, 0}), "");
}

TEST_F(UiPointer, AButtonClicksOnlyWhenReleasedOverItAndUnlocked) {
    Build("/Group: {CanvasGroup: {}, /Ok: {Button: {}, PointerTrigger: {}, /Face: {size: 200, Image: {}}}}");
    CountClicks("Ok");
    std::string order;
    const auto trigger = Get<PointerTrigger>("Ok");
    // The button has no picture itself; the child Face is hit and the events reach its parent.
    for (auto [list, letter] : {std::pair{&trigger->onEnter, 'e'},
                                {&trigger->onDown, 'd'},
                                {&trigger->onUp, 'u'},
                                {&trigger->onClick, 'c'},
                                {&trigger->onExit, 'x'}})
        list->Add(nullptr, [&order, letter] { order += letter; });

    Tap({0, 0});
    EXPECT_EQ(std::exchange(order, ""), "educx");
    Drag({0, 0}, {400, 0});
    // The exit comes before the release, and no click follows.
    EXPECT_EQ(order, "edxu");
    Get<Button>("Ok")->SetInteractable(false);
    Tap({0, 0});
    // Unlocked again so that the group alone can be what blocks the next tap.
    Get<Button>("Ok")->SetInteractable(true);
    Get<CanvasGroup>("Group")->interactable = false;
    Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, QuickTapsInOnePlaceCountUpAndDragsEndInADrop) {
    Build(R"(
/Item: {size: 200, Image: {}, PointerTrigger: {onDrag: [.:SetActive(true)]}}
/Bin: {at: [0, 500], size: 200, Image: {}, PointerTrigger: {}}
)");
    const auto item = Get<PointerTrigger>("Item");
    std::vector<int> counts;
    item->onClick.Add(nullptr, [&] { counts.push_back(item->LastEvent().clickCount); });
    Tap({0, 0});
    Run(3);
    Tap({0, 0});
    // Three frames between taps continue the count, sixty start it over at 1.
    Run(60);
    Tap({0, 0});
    EXPECT_EQ(counts, (std::vector{1, 2, 1}));

    std::string order;
    for (auto [list, letter] : {std::pair{&item->onBeginDrag, 'b'}, {&item->onDrag, 'd'}, {&item->onEndDrag, 'e'}})
        list->Add(nullptr, [&order, letter] {
            // A drag reports many moves; noting a letter once per run keeps the expected order
            // independent of the number of frames.
            if (!order.ends_with(letter))
                order += letter;
        });
    const auto bin = Get<PointerTrigger>("Bin");
    Ref<SceneObject> dropped;
    bin->onDrop.Add(nullptr, [&] {
        order += 'o';
        dropped = bin->LastEvent().dragged;
    });
    Drag({0, 0}, {0, 500});
    // The drop arrives before the end of the drag, and the release over another object adds no
    // click to the counts.
    EXPECT_EQ(order, "bdoe");
    EXPECT_EQ(dropped, Find("Item"));
    EXPECT_EQ(counts.size(), 3);
}

TEST_F(UiPointer, AButtonMayDestroyItselfInItsClick) {
    Build("/Ok: {size: 200, Image: {}, Button: {}, PointerTrigger: {}}");
    // The object goes away while its own handler is running and with the rest of the tap still to
    // be delivered.
    Get<Button>("Ok")->onClick.Add(nullptr, [this] { DestroyNow(Find("Ok")); });
    Tap({0, 0});
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(UiPointer, AColliderWithAButtonIsTappedUnlessTheUiCoversIt) {
    Build("/Cover: {active: false, inset: 0, Image: {}}");
    const auto chest = test::Spawn("{at: [1, 0], CircleCollider: {radius: 0.5}, Button: {}}");
    chest->GetComponent<Button>()->onClick.Add(nullptr, [this] { ++clicks; });
    Tap({240, 0});
    // World x 1 appears at 240 on the interface's scale. A collider takes the tap but does not
    // count as interface; once Cover fills the screen, the second tap stops there.
    EXPECT_FALSE(UiEvents::IsOverUi(OnScreen({240, 0})));
    EXPECT_NEAR(UiEvents::TapPoint(*chest).value().x, OnScreen({240, 0}).x, 0.01f);
    Find("Cover")->SetActive(true);
    Tap({240, 0});
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiPointer, DraggingAListScrollsItInsteadOfClickingItsRow) {
    Build(LIST);
    CountClicks("Row");
    // Row's middle is 300 below the top of a list 600 high, so the screen's centre lies on it.
    Tap({0, 0});
    Drag({0, 0}, {100, 300}, 10, 40);
    EXPECT_EQ(clicks, 1);
    // The finger also moves 100 sideways, which the list ignores.
    EXPECT_EQ(Find("Rows")->Rect()->AnchoredPosition().x, 0);
    EXPECT_NEAR(Find("Rows")->Rect()->AnchoredPosition().y, 270, 1);
}

TEST_F(UiPointer, AFlungListGlidesAndComesToRestAtItsEnd) {
    Build(LIST);
    const auto list = Get<ScrollView>("List");
    Vec2 reported{};
    list->onValueChanged.Add(nullptr, [&](Vec2 position) { reported = position; });
    // With game time stopped, the glide has to run on time that the scale does not touch.
    Time::SetScale(0);

    for (ScrollMovement movement : {ScrollMovement::Elastic, ScrollMovement::Clamped}) {
        list->movement = movement;
        list->SetVerticalNormalizedPosition(1);
        Drag({0, -250}, {0, 250}, 6);
        float lowest = 1;
        for (int frame = 0; frame < 180; ++frame) {
            Run(1);
            lowest = std::min(lowest, reported.y);
        }
        // The normalized position is 1 at the top and 0 at the end. An elastic list runs past the
        // end, below 0, and comes back; a clamped one stops there. Both rest at 2000 - 600 = 1400.
        EXPECT_EQ(lowest < -0.01f, movement == ScrollMovement::Elastic);
        EXPECT_NEAR(Find("Rows")->Rect()->AnchoredPosition().y, 1400, 0.5f);
        EXPECT_EQ(list->velocity, Vec2(0));
    }
}

TEST_F(UiPointer, AGroupKeepsExactlyOneToggleOn) {
    Build(R"(
ToggleGroup: {}
/A: {at: [-200, 0], Image: {}, Toggle: {isOn: true, group: ..}}
/B: {at: [200, 0], Image: {}, Toggle: {group: ..}}
)");
    Tap({200, 0});
    // The second tap would switch a lone toggle off; in the group the last one on stays on.
    Tap({200, 0});
    EXPECT_FALSE(Get<Toggle>("A")->IsOn());
    EXPECT_TRUE(Get<Toggle>("B")->IsOn());
}

TEST_F(UiPointer, ASliderFollowsTheFinger) {
    Build(
        "/Bar: {size: [400, 50], Image: {}, Slider: {maxValue: 8, wholeNumbers: true, fill: Fill}, /Fill: {inset: 0}}");
    Drag({-150, 0}, {110, 200});
    // The bar starts at -200, so 110 is 310 of 400, or 6.2 of 8, rounded to 6; the fill is then 6
    // / 8 of 400. The finger ends far above the bar and is still followed.
    EXPECT_EQ(Get<Slider>("Bar")->GetValue(), 6);
    EXPECT_FLOAT_EQ(Find("Fill")->Rect()->Size().x, 300);
}

TEST_F(UiPointer, ATextFieldTakesWholeCharactersWhileFocused) {
    Build("/Name: {size: [400, 90], Image: {}, TextField: {label: Text, characterLimit: 4}, /Text: {Label: {}}}");
    std::string ended;
    Get<TextField>("Name")->onEndEdit.Add(nullptr, [&](std::string text) { ended = text; });
    InputFeed::Type("x");
    Tap({0, 0});
    // The x typed before the tap is lost. The line break and the invalid byte are dropped, and the
    // limit of 4 counts characters, not bytes: Zoëж is kept and abc is not. Backspace then removes
    // ж whole, though it is two bytes in UTF-8.
    InputFeed::Type("Zo\n\xffëжabc");
    Run(1);
    InputFeed::PressKey(Key::Backspace);
    InputFeed::ReleaseKey(Key::Backspace);
    Run(2);
    Tap({0, 500});
    EXPECT_EQ(ended, "Zoë");
    EXPECT_EQ(Get<Label>("Text")->text, "Zoë");
}

TEST_F(UiPointer, OnlyWhatAPlayerCouldSeeOrReachIsListed) {
    Build(R"(
/Ok: {size: 300, Image: {}, Button: {}, /Caption: {size: 200, Label: {text: "<color=#ff0000>Play</color>"}}}
/Faded: {CanvasGroup: {alpha: 0}, Label: {text: Hidden}}
/Away: {at: [2000, 0], Image: {}, Button: {}, /Text: {Label: {text: Far}}}
/Cover: {active: false, inset: 0, Image: {}}
)");
    ASSERT_EQ(UiEvents::VisibleTexts().size(), 1);
    EXPECT_EQ(UiEvents::VisibleTexts()[0].text, "Play");
    ASSERT_EQ(UiEvents::Tappables().size(), 1);
    // Caption has no button, but a tap on it reaches the one on its parent.
    EXPECT_TRUE(UiEvents::TapPoint(*Find("Caption")));

    Find("Cover")->SetActive(true);
    // A covered button stays in the list, just without a point to tap.
    EXPECT_FALSE(UiEvents::Tappables()[0].tapPoint);
    EXPECT_FALSE(UiEvents::TapPoint(*Find("Caption")));
    EXPECT_FALSE(UiEvents::TapPoint(*Find("Ok")));
}

} // namespace
} // namespace zorbel
