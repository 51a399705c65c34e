/*
 * Checks the event buttons at the sides and in the centre of the map, and the handler that shares
 * them out between two columns. Most tests spawn a small tree, show and hide buttons through the
 * handler, and read back the columns' children or the handler's lists. The countdown and quest
 * buttons instead decide for themselves whether they are shown, so their time or level is set
 * before the tree is spawned. The last test taps the quest button in the running game.
 */
#include "events/quests/QuestButton.h"
#include "foundation/Constants.h"
#include "foundation/loop/QelUpdateManager.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "shell/QelLoading.h"
#include "shell/map/buttons/MapEventButton.h"
#include "shell/map/buttons/MapEventButtonHandler.h"
#include "shell/map/lessons/MapUI_FTUE.h"
#include "support/Game.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace zorbel {
namespace {

using test::RunFrames;

/// A countdown button whose event the test starts and ends.
class TestCountdownButton : public MapEventButton {
public:
    // Empty means that the event is over, and a negative time that it is not known yet. Being
    // static, it can be set before the spawn creates the button, but it also keeps its value until
    // it is set again.
    static inline std::optional<TimeSpan> left;
    int overs = 0;

protected:
    bool CountsDown() const override { return true; }
    std::optional<TimeSpan> TimeLeft() const override { return left; }
    void OnEventOver() override { ++overs; }
};
COMPONENT(TestCountdownButton);

/// The two columns, and the buttons by name: A, B and C movable, M in the centre row.
struct Rows {
    Rows() {
        // A, B and C start inactive under the root, so they enter a column only through Show. M is
        // active in its row from the start, though the handler has not been told of it.
        root = test::Spawn(R"(
size: [1080, 1920]
MapEventButtonHandler: {LeftUIParent: Left, RightUIParent: Right}
/Left: {size: [170, 1000]}
/Right: {size: [170, 1000]}
/Centre: {size: [600, 160]}
/Centre/M: {size: 150, Image: {}, Button: {}, MapEventButton: {EventButtonType: Center}}
/A: {active: false, size: 150, Image: {}, Button: {}, MapEventButton: {}}
/B: {active: false, size: 150, Image: {}, Button: {}, MapEventButton: {}}
/C: {active: false, size: 150, Image: {}, Button: {}, MapEventButton: {}}
)");
        handler = root->GetComponent<MapEventButtonHandler>();
        for (const char* name : {"A", "B", "C"})
            buttons[name] = root->Find(name)->GetComponent<MapEventButton>();
        buttons["M"] = root->Find("Centre/M")->GetComponent<MapEventButton>();
        RunFrames();
    }

    void Show(const std::string& name) { handler->ShowBtn(buttons[name], buttons[name]->Owner()); }
    void Hide(const std::string& name) { handler->HideBtn(buttons[name], buttons[name]->Owner()); }

    /// The names of the shown buttons in a column, top first.
    std::string Column(const char* side) const {
        std::string names;
        // Inactive children are passed over, so a button that is hidden but still in the column
        // would not be named.
        for (const auto& child : root->Find(side)->Children())
            if (child->IsActive())
                names += child->name;
        return names;
    }

    Ref<SceneObject> root;
    Ref<MapEventButtonHandler> handler;
    std::map<std::string, Ref<MapEventButton>> buttons;
};

TEST(MapEventButtons, ShareTheMovableOnesOutBetweenTheColumns) {
    Rows rows;
    const struct {
        const char* shown;
        const char *left, *right;
    } steps[] = {{"A", "A", ""}, {"B", "B", "A"}, {"C", "AC", "B"}};
    // The columns follow from dealing the queue in order to the emptier side, the left one on a
    // tie, with each button counted where it still stands. When C comes, B is on the left and A on
    // the right: A goes left on the tie, B finds two on the left and none on the right and goes
    // right, and C finds a tie again and goes left.
    for (const auto& step : steps) {
        rows.Show(step.shown);
        EXPECT_EQ(rows.Column("Left"), step.left) << "after " << step.shown;
        EXPECT_EQ(rows.Column("Right"), step.right) << "after " << step.shown;
    }
    EXPECT_EQ(rows.handler->movingObject.size(), 3u);
}

TEST(MapEventButtons, CountALoneMovableButtonItselfAtTheNextReLay) {
    Rows rows;
    rows.Show("A");
    // A stands on the left and makes that side look fuller, so the re-lay that M causes sends it
    // to the right. The next one finds the right side fuller and sends it back.
    rows.Show("M");
    EXPECT_EQ(rows.Column("Right"), "A");
    rows.handler->UpdateMovingButtons();
    EXPECT_EQ(rows.Column("Left"), "A");
}

TEST(MapEventButtons, ShowEachButtonOnlyOnce) {
    Rows rows;
    rows.Show("A");
    rows.Show("A");
    rows.Show("M");
    rows.Show("M");
    EXPECT_EQ(rows.handler->movingObject.size(), 1u);
    // The two rows are added up because only the number matters here, not the side on which A ends
    // up.
    EXPECT_EQ(rows.handler->leftRowBtns.size() + rows.handler->rightRowBtns.size(), 1u);
    EXPECT_EQ(rows.handler->midrowBtns.size(), 1u);
}

// A hidden button used to stay queued: the next re-lay brought it back, and showing it again queued it twice.
TEST(MapEventButtons, KeepAHiddenButtonHiddenAndQueueItOnceWhenItReturns) {
    Rows rows;
    rows.Show("A");
    rows.Show("B");
    rows.Hide("A");
    EXPECT_FALSE(rows.buttons["A"]->Owner().IsActiveSelf());
    // Hiding also takes the button out of its column and puts it back under the root.
    EXPECT_EQ(rows.buttons["A"]->Owner().Parent(), rows.root);

    rows.Show("C");
    EXPECT_FALSE(rows.buttons["A"]->Owner().IsActiveSelf());
    // With A out of the queue, B moves over to the right and C takes the left, so the names read
    // left to right are "CB".
    EXPECT_EQ(rows.Column("Left") + rows.Column("Right"), "CB");

    rows.Show("A");
    EXPECT_EQ(rows.handler->movingObject.size(), 3u);
    EXPECT_EQ(rows.Column("Left").size() + rows.Column("Right").size(), 3u);
}

TEST(MapEventButtons, HideAButtonInNoRowByOnlyDeactivatingIt) {
    Rows rows;
    // M was never shown through the handler, so it is in none of its lists and keeps its parent.
    rows.Hide("M");
    EXPECT_FALSE(rows.buttons["M"]->Owner().IsActiveSelf());
    EXPECT_EQ(rows.buttons["M"]->Owner().Parent()->name, "Centre");
    // Activated past the handler, B is just as unknown to it.
    rows.buttons["B"]->Owner().SetActive(true);
    rows.Hide("B");
    EXPECT_FALSE(rows.buttons["B"]->Owner().IsActiveSelf());
    EXPECT_TRUE(rows.handler->movingObject.empty());
}

TEST(MapEventButtons, ShowACountdownWithItsTimeWhileItsEventIsLiveAndHideItAfter) {
    QelUpdateManager::Instance();
    TestCountdownButton::left = TimeSpan(1, 2, 3);
    const auto root = test::Spawn(R"(
size: [1080, 1920]
MapEventButtonHandler: {LeftUIParent: Left, RightUIParent: Right}
/Left: {size: [170, 1000]}
/Right: {size: [170, 1000]}
/Left/Event:
  size: 150
  Image: {}
  Button: {}
  TestCountdownButton: {EventButtonType: Left, TimerText: Time}
  /Time: {size: [170, 50], Label: {}, QelText: {}}
)");
    RunFrames();
    const auto button = root->Find("Left/Event")->GetComponent<TestCountdownButton>();
    const auto handler = root->GetComponent<MapEventButtonHandler>();
    EXPECT_TRUE(button->Owner().IsActiveSelf());
    EXPECT_EQ(handler->leftRowBtns.size(), 1u);
    EXPECT_EQ(button->TimerText->Get(), QelExtensions::ToQelString(TimeSpan(1, 2, 3)));

    // A time not known yet leaves the last one standing.
    TestCountdownButton::left = TimeSpan(-1);
    test::RunSeconds(1);
    EXPECT_EQ(button->TimerText->Get(), QelExtensions::ToQelString(TimeSpan(1, 2, 3)));
    TestCountdownButton::left = TimeSpan(0, 0, 9);
    test::RunSeconds(1);
    EXPECT_EQ(button->TimerText->Get(), QelExtensions::ToQelString(TimeSpan(0, 0, 9)));
    EXPECT_EQ(button->overs, 0);

    // Without a time the event is over: the next tick hides the button, takes it out of its row
    // and reports the end once.
    TestCountdownButton::left.reset();
    test::RunSeconds(1);
    EXPECT_FALSE(button->Owner().IsActiveSelf());
    EXPECT_TRUE(handler->leftRowBtns.empty());
    EXPECT_EQ(button->overs, 1);
    // Hidden, it is idle until its event brings it back.
    test::RunSeconds(2);
    EXPECT_EQ(button->overs, 1);
    // A refresh by hand looks at the event even while the button is hidden. With no event it
    // reports the end again, hence the 2, and with one it puts the button back into its row.
    button->RefreshCountdown();
    EXPECT_EQ(button->overs, 2);
    TestCountdownButton::left = TimeSpan(0, 5, 0);
    button->RefreshCountdown();
    EXPECT_TRUE(button->Owner().IsActiveSelf());
    EXPECT_EQ(handler->leftRowBtns.size(), 1u);
    DestroyNow(root);
}

/// The left column with the quest button, which decides for itself when it is enabled, and where its pop-up goes.
struct QuestColumn {
    explicit QuestColumn(int highestLevel) {
        // The level has to be stored before the spawn, because the spawn enables the button, which
        // then decides whether to show itself.
        LevelPlayerPrefs::SetMaxUnlockedLevel(highestLevel);
        root = test::Spawn(R"(
size: [1080, 1920]
MapEventButtonHandler: {LeftUIParent: Left, RightUIParent: Right}
/Left: {size: [170, 1000]}
/Right: {size: [170, 1000]}
/PopUps: {inset: 0}
/Left/Quest:
  size: 150
  Image: {}
  Button: {}
  QuestButton: {EventButtonType: Left, parent: PopUps, TimerText: Time}
  /Time: {size: [170, 50], Label: {}, QelText: {}}
)");
        quest = root->Find("Left/Quest")->GetComponent<QuestButton>();
        RunFrames();
    }
    // The loop over the levels builds a new tree for each case, so the old one goes at once and no
    // two handlers stand side by side.
    ~QuestColumn() { DestroyNow(root); }

    Ref<SceneObject> root;
    Ref<QuestButton> quest;
};

TEST(MapEventButtons, OfferTheQuestFromTheFirstBoxToThePass) {
    // The cases lie on both sides of each limit: 14 is too low and 15 is the first level with the
    // quest, 60 is the last and 61 is too high.
    const struct {
        int highestLevel;
        bool shown;
    } cases[] = {{1, false}, {14, false}, {15, true}, {60, true}, {61, false}, {500, false}};
    for (const auto& c : cases) {
        QuestColumn column(c.highestLevel);
        EXPECT_EQ(column.quest->Owner().IsActiveSelf(), c.shown) << c.highestLevel;
        EXPECT_EQ(column.root->GetComponent<MapEventButtonHandler>()->leftRowBtns.size(), c.shown ? 1u : 0u);
    }
}

TEST(MapEventButtons, MakeTheQuestsPopUpOnceAndShowItAgainOnTheNextTap) {
    QuestColumn column(20);
    const auto popups = column.root->Find("PopUps");
    for (int tap = 0; tap < 2; ++tap) {
        column.quest->FireClick();
        RunFrames(30);
        const auto children = popups->Children();
        // Still exactly one after the second tap, which shows that the first pop-up was used
        // again.
        ASSERT_EQ(std::ranges::count_if(children, [](const auto& child) { return child->name == "QelQuestUI"; }), 1);
        const auto popup = popups->Find("QelQuestUI");
        EXPECT_TRUE(popup->IsActive());
        // Only hidden and not destroyed, so that the second tap has a pop-up to bring back.
        popup->SetActive(false);
    }
}

TEST(MapEventButtons, IgnoreTapsWhileTheToursHoldTheMap) {
    test::Game game;
    game.Run("pref FirstTimeOpenApp 1 \n pref MaxUnlockedLevel 20 \n start \n wait-for Buttons/Play \n wait 1");
    QelLoading::Instance()->ShowLevelLoadingEffect(Constants::Levels::MAP);
    // The handler exists before the cover has gone, and a tap needs both.
    ASSERT_TRUE(test::RunUntil(
        [] { return MapEventButtonHandler::HasInstance() && QelLoading::Instance()->IsSnowFlakeHidden(); }));
    game.Run("wait 2");
    // Set by hand to stand for a tour in progress.
    MapUI_FTUE::IsFTUEFinished = false;
    game.Run("tap LeftColumn/Quest \n wait 1 \n expect-no QelQuestUI");
    // The same tap now opens the pop-up, which proves that the first one was refused and did not
    // merely miss the button.
    MapUI_FTUE::IsFTUEFinished = true;
    game.Run("tap LeftColumn/Quest \n wait 1 \n expect QelQuestUI/Panel");
}

} // namespace
} // namespace zorbel
