/*
 * Checks the interface building blocks one at a time, without playing the game. The ScreenFitting
 * tests set a screen size or a room, spawn objects from short text descriptions and compare the
 * resulting scale, place or viewport with tables. The Kit tests build a small tree by text, drive
 * it with taps, drags and frames, and read the components back. Several parts are reached through
 * shared instances, so a test that needs a language, a screen size or a binding sets it up before
 * it builds or taps.
 */
#include "foundation/input/DragAndDrop.h"
#include "foundation/input/TouchDetector.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/ui/buttons/CustomToggle.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/canvas/QelBlockableCanvas.h"
#include "foundation/ui/canvas/TopBar.h"
#include "foundation/ui/layout/LayoutComponents.h"
#include "foundation/ui/layout/QelUILib.h"
#include "foundation/ui/layout/ScreenFitters.h"
#include "foundation/ui/layout/ViewPortRectManager.h"
#include "foundation/ui/scroll/QelScrollRect.h"
#include "foundation/ui/text/AnimatedText.h"
#include "foundation/ui/text/QelText.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiTest.h"

#include <gmock/gmock.h>

namespace zorbel {

namespace {

using namespace test;
using testing::ElementsAre;
using Kit = UiTest;

// The viewport keeps height over width between 1.3 and 2.34: 1600x2000 is too wide, so its width
// shrinks to 2000 / 1.3 / 1600 = 0.96154. The camera's half height is 4 up to a ratio of 16:9 and
// grows with the full screen's ratio beyond it, so 1080x2160 gives 4 * 2 / (16 / 9) = 4.5. Bars do
// not reduce it: 1080x2640 still gives 5.5.
TEST(ScreenFitting, TallPhonesGetAnInsetAndOnlyExtremeScreensBars) {
    const struct {
        Vec2i screen;
        float inset;
        Vec2 viewport;
        float halfHeight;
    } cases[] = {{{1080, 1920}, 0, {1, 1}, 4},
                 {{1536, 2048}, 0, {1, 1}, 4},
                 {{1080, 2160}, 25, {1, 1}, 4.5f},
                 {{1080, 2400}, 40, {1, 1}, 5},
                 {{1080, 2640}, 50, {1, 0.95727f}, 5.5f},
                 {{1600, 2000}, 0, {0.96154f, 1}, 4}};
    for (const auto& [screen, inset, viewport, halfHeight] : cases) {
        SCOPED_TRACE(screen.y);
        // The order matters: the size comes first, then the two calculations that depend on it,
        // and only then the scene whose camera is checked.
        Screen::SetSize(screen.x, screen.y);
        QelUILib::GetMyLerpResolution(true);
        ViewPortRectManager::Instance()->CalculateViewPortRect(true);
        Scenes::LoadNow("Preview");
        EXPECT_LT(Distance(Camera::Main()->viewport.Size(), viewport), 1e-4f);
        EXPECT_LT(Distance(Camera::Main()->viewport.Center(), Vec2(0.5f)), 1e-4f);
        EXPECT_NEAR(Spawn("use: GameCamera")->GetComponent<Camera>()->orthographicSize, halfHeight, 1e-4f);

        const auto safeArea = Spawn("use: ScreenCanvas")->Find("SafeArea")->Rect();
        RunFrames();
        EXPECT_EQ(safeArea->OffsetMin().y, inset);
        // The safe area has to hold at least the 1080x1920 layout on every screen of the table;
        // the missing tenth allows for rounding.
        EXPECT_GE(safeArea->Size().x, 1079.9f);
        EXPECT_GE(safeArea->Size().y, 1919.9f);
    }
}

// Both factors come from width over height: the stretch divides it by 0.6 and the scale by 0.75.
// For 1080x2400 that is 0.45, giving 0.75 and 0.6. The squirrel's offset stays at -0.5 on the
// taller screens, is -0.28 at 1536x2048, and lies halfway, at -0.39, for 1200x1800.
TEST(ScreenFitting, OneShotFittersMeasureTheScreenTheyFind) {
    const struct {
        Vec2i screen;
        float stretch;
        float scale;
        float squirrelY;
        bool wideItem;
    } cases[] = {{{1080, 1920}, 0.9375f, 0.75f, -0.5f, false},
                 {{1536, 2048}, 1.25f, 1, -0.28f, true},
                 {{1080, 2400}, 0.75f, 0.6f, -0.5f, false},
                 {{1200, 1800}, 1.111111f, 0.888889f, -0.39f, false}};
    for (const auto& [screen, stretch, scale, squirrelY, wideItem] : cases) {
        SCOPED_TRACE(screen.y);
        Screen::SetSize(screen.x, screen.y);
        QelUILib::GetMyLerpResolution(true);
        Scenes::LoadNow("Preview");
        const auto stretched = Spawn("scale: [2, 3, 1]\nMultiResolution: {}");
        const auto scaled = Spawn("DeviceSpecificScale: {}");
        const auto squirrel = Spawn("at: [7, 0]\nSetSquirrelPositionOffset: {}");
        const auto item = Spawn("/Narrow: {}\n/Wide: {}\nResolutionItem: {minObj: Narrow, maxObj: Wide}");
        RunFrames();
        // Only x is stretched, from its own starting value of 2; y keeps its 3.
        EXPECT_LT(Distance(stretched->LocalScale(), Vec3(2 * stretch, 3, 1)), 1e-4f);
        EXPECT_LT(Distance(scaled->LocalScale(), Vec3(scale, scale, 1)), 1e-4f);
        EXPECT_NEAR(squirrel->LocalPosition().y, squirrelY, 1e-4f);
        EXPECT_EQ(squirrel->LocalPosition().x, 7);
        EXPECT_EQ(item->Find("Wide")->IsActiveSelf(), wideItem);
        EXPECT_EQ(item->Find("Narrow")->IsActiveSelf(), !wideItem);
    }
}

/// A pop-up's panel is scaled down, never up, until what it shows fits its room less the margin, and moves in from
/// the side that its figure still reaches past.
TEST(ScreenFitting, APanelFitsItsRoomLessAMarginAndIsNeverBlownUp) {
    const struct {
        const char* panel;
        float scale;
        // The room reaches 500 from its middle and the margin takes 24, which leaves 476. The
        // figure's top is at 200 + 350 + 150 = 700, so the panel moves down by 224. Its total
        // height of 900 is within 952, so no scaling is needed.
        float y;
    } cases[] = {
        {"size: [600, 400]", 1, 0},
        {"size: [1200, 600]", (1000 - 2 * 24) / 1200.f, 0},
        // A figure over the top, 900 high from the frame's foot: it fits, moved down from the room's top.
        {"size: [600, 400]\n/Figure: {anchor: top, at: [0, 350], size: [200, 300]}", 1, 476 - 700},
        // The dark spread behind the whole panel, which a tile is lifted above, is the screen's and not the panel's.
        {"size: [600, 400]\n/Cover: {inset: -600}", 1, 0},
        {"size: [1200, 600]\n/Cover: {inset: -600}", (1000 - 2 * 24) / 1200.f, 0},
        // A ribbon wider than the room over the frame's top reaches past it on three sides, and is the panel's own.
        {"size: [600, 400]\n/Ribbon: {anchor: top, at: [0, 100], size: [1300, 300]}", (1000 - 2 * 24) / 1300.f, 0},
    };
    for (const auto& [panel, scale, y] : cases) {
        SCOPED_TRACE(panel);
        const auto room = Spawn("size: [1000, 1000]");
        const auto fitted = Spawn(std::string(panel) + "\nFitToRoom: {}", room);
        RunFrames(2);
        EXPECT_NEAR(fitted->LocalScale().x, scale, 1e-4f);
        EXPECT_NEAR(fitted->LocalScale().y, scale, 1e-4f);
        EXPECT_NEAR(fitted->LocalPosition().y, y, 1e-3f);
        EXPECT_EQ(fitted->LocalPosition().x, 0);
        // The panel is a child of the room and goes with it, so the next case starts clean.
        DestroyNow(room);
    }
}

/// A panel is fitted to every pose that its figure's animation takes, not to the pose that the figure stands in as the
/// panel opens: the arm that swings up from the side stays in the room at the top of its swing.
TEST(ScreenFitting, APanelFitsItsFigureAsItMoves) {
    // At rest the hand is 400 to the right, and in the middle of the swing it is 400 above. From
    // the frame's left edge at -200 to the hand is 600, more than the 552 that the margins leave,
    // so the panel has to shrink.
    const auto room = Spawn("size: [600, 600]");
    const auto panel = Spawn(R"(
size: [400, 400]
FitToRoom: {}
/Figure:
  Skeleton:
    data:
      prefix: fx_
      bones: {body: {sprite: dot}, body/arm: [0, 0], arm/hand: {at: [400, 0], sprite: dot}}
      animations: {Swing: {length: 1, arm.rot: [0, 90, 0]}}
)",
                             room);
    const auto figure = panel->Find("Figure")->GetComponent<Skeleton>();
    figure->SetAnimation("Swing", true);
    Vec2 low(0), high(0);
    // Thirty steps of 0.05 seconds cover 1.5 seconds, so the samples include the whole one-second
    // swing and its highest point.
    for (int step = 0; step < 30; ++step) {
        RunSeconds(0.05);
        const Rect pose = figure->PoseBounds();
        const float scale = panel->LocalScale().x;
        // The figure stands at the panel's middle, so scaling its bounds by the panel and adding
        // the panel's position gives room coordinates.
        low = glm::min(low, Vec2(panel->LocalPosition()) + pose.Min() * scale);
        high = glm::max(high, Vec2(panel->LocalPosition()) + pose.Max() * scale);
    }
    EXPECT_LT(panel->LocalScale().x, 1);
    // The last 1 is a tolerance on top of the margin of 24.
    EXPECT_GE(low.x, -300 + 24 - 1);
    EXPECT_GE(low.y, -300 + 24 - 1);
    EXPECT_LE(high.x, 300 - 24 + 1);
    EXPECT_LE(high.y, 300 - 24 + 1);
    DestroyNow(room);
}

TEST_F(Kit, AStyleTakesASubclassInPlaceOfItsOwnComponent) {
    TextStrings::Instance();
    Build("/Row: {use: GreenButton, with: {row: ID_PLAY}, QelEscapeButton: {}}\n"
          "/Name: {use: BodyText, with: {text: Bartholomew}, TruncateName: {}}");
    // The escape button takes the place of the style's own button. If both stayed, there would be
    // two here, and the label check below shows that the style's text still arrives.
    EXPECT_EQ(Find("Row")->GetComponents<QelButtonBase>().size(), 1u);
    EXPECT_EQ(Get<QelText>("Row/Label")->Get(), "Play");
    EXPECT_EQ(Find("Name")->GetComponents<QelText>().size(), 1u);
    EXPECT_EQ(Get<QelText>("Name")->Get(), "Bartholom");
}

TEST_F(Kit, ArabicLabelsReverseLatinRunsButNotTags) {
    TextStrings::Instance()->Initialize("AR");
    Build("/Text: {use: Text}");
    // A text of Latin signs alone is one run, however its tags divide it.
    const std::pair<std::string, std::string> cases[] = {
        {"نص<br><color=#ff0000>125</color>", "نص<br><color=#ff0000>521</color>"},
        {"<color=#FACF00FF>0</color>/120", "021/<color=#FACF00FF>0</color>"},
        {"<b>Hello</b> world", "dlrow <b>olleH</b>"},
        {"<sprite=icon_coin> 35", "<sprite=icon_coin> 53"},
        {"  <i>a<b>b</b></i>c", "  c<i><b>b</b>a</i>"},
        {"1 < 2", "2 < 1"},
        {"Go<br>on", "oG<br>no"},
    };
    // The label holds the reordered text while Get still returns what was set. In "0/120" the run
    // turns round as a whole to "021/0", and the colour tags move along with their 0. A line break
    // keeps its place and each line is reversed by itself, leading spaces stay in front, and a "<"
    // that opens no tag is treated as text.
    for (const auto& [text, reordered] : cases) {
        Get<QelText>("Text")->Set(text);
        EXPECT_EQ(Get<Label>("Text")->text, reordered) << text;
        EXPECT_EQ(Get<QelText>("Text")->Get(), text) << text;
    }
    const std::string text = cases[0].first;

    Get<QelText>("Text")->allowRTL = false;
    Get<QelText>("Text")->Set(text);
    EXPECT_EQ(Get<Label>("Text")->text, text);
}

TEST_F(Kit, ASwitchAnnouncesTapsButNotWhatCodeShows) {
    Build("/Switch: {use: Switch}");
    std::vector<bool> states;
    const auto toggle = Get<CustomToggle>("Switch");
    toggle->toggleDelegate.Add(nullptr, [&](bool state) { states.push_back(state); });
    // This call must not reach the delegate: the list checked after the tap holds one entry, the
    // tap's own.
    toggle->SetToggle(false, false);
    EXPECT_TRUE(Find("Off")->IsActive());
    Tap({0, 0});
    EXPECT_THAT(states, ElementsAre(true));
    EXPECT_FALSE(Find("Off")->IsActive());
}

TEST_F(Kit, AGroupOfLabelsFollowsItsSmallestBothWays) {
    QelUpdateManager::Instance();
    Build("/A: {use: Text, with: {text: Go}, size: [300, 60], TextGroup: {}}\n"
          "/B: {use: Text, with: {text: Unpronounceable words go here}, size: [300, 60], TextGroup: {}}");
    Run(2);
    // The long text has to shrink to fit 300x60, and the short one in the same group takes the
    // same size although it would fit at a larger one.
    EXPECT_LT(Get<Label>("A")->FontSize(), 35);
    EXPECT_EQ(Get<Label>("A")->FontSize(), Get<Label>("B")->FontSize());
    Get<QelText>("B")->Set("Stop");
    Run(2);
    // Once the long text is gone, the group grows again, so the smaller size must not be
    // remembered.
    EXPECT_EQ(Get<Label>("A")->FontSize(), 48);
}

TEST_F(Kit, SpeechIsTypedFinishedByATapAndEndsWithAWholeText) {
    Build("/Speech: {use: Text, AnimatedText: {qelText: ., txtArray: [Grüße euch, Bye]}}");
    const auto speech = Get<AnimatedText>("Speech");
    int index = -1;
    speech->UpdateText(index);
    RunSeconds(0.5);
    // Typing counts characters and not bytes: "ü" takes two bytes in UTF-8, so cutting after three
    // bytes would split it.
    EXPECT_EQ(speech->qelText->Get(), "Grü");
    // The first call completes the text being typed. The second shows the last text whole at once,
    // with no typing, and still returns false; only the call after that reports the end.
    for (const auto& [text, done] : {std::pair("Grüße euch", false), {"Bye", false}, {"Bye", true}}) {
        EXPECT_EQ(speech->UpdateText(index), done);
        EXPECT_EQ(speech->qelText->Get(), text);
    }
}

TEST_F(Kit, OnlyTheLastBlockableCanvasThatLivesTakesTouches) {
    Build("/A: {Canvas: {}, QelBlockableCanvas: {}}\n/B: {Canvas: {sortingOrder: 7}, QelBlockableCanvas: {}}\n"
          "/Gone: {Canvas: {}, QelBlockableCanvas: {}}");
    for (const char* name : {"A", "Gone", "B", "B"})
        Get<QelBlockableCanvas>(name)->Show();
    // The order rises with each Show, also for a canvas already shown, so the fourth call leaves B
    // at 4.
    EXPECT_EQ(Get<QelBlockableCanvas>("B")->GetOrder(), SortOrder({SortingLayer::QelBlockableCanvas, 4}));
    EXPECT_FALSE(Get<Canvas>("A")->hitTest);
    DestroyNow(Find("Gone"));
    // One Hide is enough after two Shows. B gets its own order of 7 back, and touches go to A,
    // because the canvas that was shown between them has been destroyed.
    Get<QelBlockableCanvas>("B")->Hide();
    EXPECT_EQ(Get<Canvas>("B")->sortingOrder, 7);
    EXPECT_TRUE(Get<Canvas>("A")->hitTest);
}

TEST_F(Kit, TheTopBarStaysLiftedUntilEveryGiftIsOver) {
    Build("/Bar: {Canvas: {}, TopBar: {}}");
    const auto bar = Get<TopBar>("Bar");
    // A Reset with no gift showing must not count below zero. Otherwise two gifts would leave a
    // count of one, and the single Reset after them would already put the bar down.
    bar->Reset();
    bar->ShowGift();
    bar->ShowGift();
    bar->Reset();
    EXPECT_FALSE(Get<Canvas>("Bar")->hitTest);
    bar->Reset();
    EXPECT_TRUE(Get<Canvas>("Bar")->hitTest);
}

TEST_F(Kit, AListHandsSidewaysDragsToItsPagerWhichTellsOnlyQuickSwipes) {
    Build(R"(
/Pager: {size: 800, QelScrollRect: {content: Pages, horizontal: true, vertical: false, swipe: true, inertia: false}}
/Pager/Pages: {size: [2400, 800]}
/Pager/Pages/List: {size: [2400, 800], QelScrollRect: {content: Rows, Parent: Pager}, /Rows: {size: [800, 3000]}})");
    std::vector<QelScrollRect::SwipeDirection> swipes;
    Get<QelScrollRect>("Pager")->onSwipe.Add(nullptr, [&](auto direction) { swipes.push_back(direction); });
    // Mostly sideways, so the list passes it to its pager, and quick enough to count as a swipe.
    // The next drag is slowed down: it moves the pages too but reports nothing, which leaves one
    // swipe in the list. A drag to the right is reported as Left.
    Drag({0, 0}, {300, 40});
    Drag({0, 0}, {200, 0}, 30);
    EXPECT_GT(Find("Pages")->LocalPosition().x, 300);
    EXPECT_EQ(Find("Rows")->LocalPosition().y, 0);
    Drag({0, 0}, {0, 300});
    EXPECT_GT(Find("Rows")->LocalPosition().y, 200);
    EXPECT_THAT(swipes, ElementsAre(QelScrollRect::SwipeDirection::Left));
}

TEST_F(Kit, ADraggedElementIsDroppedThroughItsCopy) {
    Build("/Item: {size: 200, Image: {}, DragGameObj: {delta: 0}}\n/Bin: {at: [0, 500], size: 200, Image: {}, "
          "DropGameObj: {containerImage: .}}");
    Ref<DragGameObj> dropped;
    Get<DropGameObj>("Bin")->objectDropped.Add(nullptr, [&](Ref<DragGameObj> item) { dropped = item; });
    Drag({0, 0}, {0, 500});
    // The bin is told of the original item and not of the copy that followed the finger. The child
    // count then shows that the copy is gone, and the white that the bin's colour is back to
    // normal.
    EXPECT_EQ(dropped, Get<DragGameObj>("Item"));
    EXPECT_EQ(root->ChildCount(), 2);
    EXPECT_EQ(Get<Image>("Bin")->color, Color::White());
}

TEST_F(Kit, ADoubleTapNeedsTwoQuickReleasesInOnePlace) {
    struct Listener : Object {
        void Count() { ++count; }
        int count = 0;
    } listener;
    Build("TouchDetector: {}");
    TouchDetector::Instance()->BindListener(&listener, &Listener::Count);
    // Binding the same method twice must act as one binding, or the one double tap below would
    // count two.
    TouchDetector::Instance()->BindListener(&listener, &Listener::Count);
    const struct {
        int pauseFrames;
        float apart;
        int count;
    } cases[] = {{15, 0, 0}, {0, 4, 0}, {5, 0, 1}};
    // The counts are running totals, since the listener is not reset between cases. A pause of 15
    // frames or a distance of 4 spoils the pair; a pause of 5 frames in one place does not.
    for (const auto& [pauseFrames, apart, count] : cases) {
        Tap({0, 0});
        Run(pauseFrames);
        Tap({apart, 0});
        EXPECT_EQ(listener.count, count) << pauseFrames;
    }
}

TEST_F(Kit, AMirrorImageDropsAnOverrideThatItsReferenceDropped) {
    Build("/Model: {Image: {sprite: icon_coin, overrideSprite: icon_star}}\n/Mirror: {Image: {}, DuplicateImage: "
          "{referenceImage: Model}}");
    EXPECT_EQ(Get<Image>("Mirror")->ShownSprite().Name(), "icon_star");
    // Clearing the override has to reach the mirror as well: a copy made only when an override is
    // present would keep showing the star.
    Get<Image>("Model")->overrideSprite = {};
    Run(1);
    EXPECT_EQ(Get<Image>("Mirror")->ShownSprite().Name(), "icon_coin");
}

} // namespace

} // namespace zorbel
