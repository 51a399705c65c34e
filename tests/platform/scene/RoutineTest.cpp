/*
 * Runs routines, delayed calls, events and wired action lists in a simulated frame loop and
 * compares what they leave behind with exact frame numbers or texts. An Actor's routine writes the
 * frame count into a list before and after a wait, so the list shows both that a step ran and
 * when. Sixty frames make a second, and the tests that expect a leading 0 rely on the count
 * standing at zero when they begin.
 */
#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel::test {
namespace {

using testing::ElementsAre;

class Actor : public Component {
public:
    // The wait is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference to a temporary such as Seconds(1) would dangle once the calling expression ends.
    Routine Note(Wait wait) {
        frames.push_back(Time::FrameCount());
        co_await wait;
        frames.push_back(Time::FrameCount());
    }
    Routine Twice(double seconds) {
        co_await Note(Seconds(seconds));
        co_await StartRoutine(Note(Seconds(seconds)));
    }
    Routine Hide() {
        Owner().SetActive(false);
        co_await Note(NextFrame());
    }
    // The wait puts the throw after a suspension, so it comes out of the frame loop and not out of
    // StartRoutine.
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }
    Routine AwaitFailure() {
        co_await Fail();
        frames.push_back(-1);
    }
    void Hear(int number) { heard.push_back(number); }

    std::vector<std::int64_t> frames;
    std::vector<int> heard;
};

TEST(Routine, StartsInsideTheCallAndWaitsAsAsked) {
    // Half a second is 30 frames. At scale 2 a frame is worth 2/60 s, so 0.1 s takes three, though
    // 0.1f lies slightly above a tenth. A condition that already holds costs no frame.
    const struct {
        Wait wait;
        float timeScale;
        int frames;
    } cases[] = {{NextFrame(), 0, 1},   {Seconds(0), 1, 1},      {Seconds(0.5), 1, 30},
                 {Seconds(0.1f), 2, 3}, {RealSeconds(1), 0, 60}, {Until([] { return true; }), 1, 0},
                 {EndOfFrame(), 1, 1}};
    for (const auto& [wait, timeScale, frames] : cases) {
        const auto actor = SpawnComponent<Actor>();
        Time::SetScale(timeScale);
        const auto start = Time::FrameCount();
        actor->StartRoutine(actor->Note(wait));
        RunSeconds(2);
        EXPECT_THAT(actor->frames, ElementsAre(start, start + frames));
    }
}

TEST(Routine, AwaitsOthers) {
    const auto actor = SpawnComponent<Actor>();
    const RoutineHandle handle = actor->StartRoutine(actor->Twice(0.5));
    RunFrames(59);
    EXPECT_TRUE(handle);
    RunFrames(2);
    EXPECT_FALSE(handle);
    // The first note ends in frame 30 and the second begins in the same frame, hence 30 twice.
    EXPECT_THAT(actor->frames, ElementsAre(0, 30, 30, 60));
}

TEST(Routine, EndsWithDeactivationButNotWithDisabling) {
    const auto actor = SpawnComponent<Actor>();
    const RoutineHandle waiting = actor->StartRoutine(actor->Twice(1));
    actor->SetEnabled(false);
    EXPECT_TRUE(waiting);
    actor->StartRoutine(actor->Hide());
    actor->Owner().SetActive(true);
    RunSeconds(3);
    // Hide deactivates its owner in its first step, so the Note it goes on to await must not start
    // either, or a second 0 would stand here. Activating the object again revives nothing.
    EXPECT_THAT(actor->frames, ElementsAre(0));
}

TEST(Routine, StopsSinglyOrAllOfAnOwnersAndSparesTheOthers) {
    const auto actor = SpawnComponent<Actor>(), other = SpawnComponent<Actor>();
    const RoutineHandle first = actor->StartRoutine(actor->Note(Seconds(1)));
    const RoutineHandle second = actor->StartRoutine(actor->Note(Seconds(1)));
    const RoutineHandle elsewhere = other->StartRoutine(other->Note(Seconds(1)));
    first.Stop();
    first.Stop();
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    actor->StopAllRoutines();
    EXPECT_FALSE(second);
    EXPECT_TRUE(elsewhere);
    RunSeconds(2);
    EXPECT_THAT(actor->frames, ElementsAre(0, 0));
    EXPECT_THAT(other->frames, ElementsAre(0, 60));
}

TEST(Routine, WaitsForASceneLoad) {
    const auto actor = SpawnComponent<Actor>();
    RunFrames();
    const SceneLoad load = Scenes::Load("Preview", LoadMode::Additive);
    load.AllowActivation(false);
    actor->StartRoutine(actor->Note(load.operator co_await()));
    RunFrames(5);
    EXPECT_THAT(actor->frames, ElementsAre(1));
    load.AllowActivation(true);
    RunFrames();
    // One frame before the load and five held back bring the count to 6, so the allowed activation
    // shows in frame 7.
    EXPECT_THAT(actor->frames, ElementsAre(1, 7));
}

TEST(Routine, AFailureEndsThoseWhoAwaitIt) {
    const LogCapture log;
    const auto actor = SpawnComponent<Actor>();
    actor->StartRoutine(actor->AwaitFailure());
    RunFrames(3);
    EXPECT_TRUE(actor->frames.empty());
    EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith("broken")));
}

TEST(DelayedCalls, FireInOrderWhileInactiveUntilCancelled) {
    const auto actor = SpawnComponent<Actor>();
    actor->CallAfter(0, [=] { actor->Hear(1); });
    actor->CallAfter(0, [=] { actor->Hear(2); });
    actor->CallRepeating(0.5f, 1, [=] { actor->Hear(3); });
    actor->CallAfter(1, [=] { actor->Hear(4); }, "four");
    actor->CancelCalls("four");
    actor->Owner().SetActive(false);
    EXPECT_TRUE(actor->heard.empty());
    RunSeconds(2);
    actor->CancelCalls();
    RunSeconds(2);
    // The repeating call fires at 0.5 and 1.5 s; if it were not cancelled, 2.5 and 3.5 s would add
    // two more.
    EXPECT_THAT(actor->heard, ElementsAre(1, 2, 3, 3));
}

TEST(Event, MayChangeWhileItIsRaisedAndForgetsTheDead) {
    Event<int> event;
    const auto first = SpawnComponent<Actor>(), removed = SpawnComponent<Actor>(), late = SpawnComponent<Actor>();
    event.Add(first.Get(), [&](int) {
        event.Remove(removed.Get(), &Actor::Hear);
        event.AddOnce(late.Get(), &Actor::Hear);
    });
    event.Add(removed.Get(), &Actor::Hear);
    event.Raise(1);
    DestroyNow(first);
    late->Owner().SetActive(false);
    event.Raise(2);
    EXPECT_TRUE(removed->heard.empty());
    // A handler added during a raise waits for the next one, so 1 is missing. That its owner is
    // inactive does not keep 2 from it.
    EXPECT_THAT(late->heard, ElementsAre(2));
}

/// Events with none, one and two arguments, which a template wires.
class Bell : public Component {
public:
    ActionList<> onRing;
    ActionList<int> onCount;
    ActionList<int, std::string> onPair;
    FIELDS(onRing, onCount, onPair)

    void Ring() { heard += "ring "; }
    void Note(int number, std::string word) { heard += word + std::to_string(number) + " "; }
    ACTIONS(Ring, Note)

    std::string heard;
};
COMPONENT(Bell);

TEST(ActionList, RunsTheWiredCallsWithAsManyOfItsArgumentsAsEachTakesThenTheAddedHandlers) {
    const auto bell = Spawn(R"yaml(
Bell: {onRing: [Bell.Ring, "Bell.Note(1, one)"], onCount: Bell.Ring, onPair: [Bell.Note, "Bell.Note(4, four)"]}
)yaml")
                          ->GetComponent<Bell>();
    bell->onPair.Add(bell.Get(),
                     [&](int number, const std::string&) { bell->heard += "added" + std::to_string(number); });
    bell->onRing.Raise();
    bell->onCount.Raise(2);
    bell->onPair.Raise(3, "three");
    // Ring takes no argument, so onCount's 2 is dropped. The bare Bell.Note receives the raised 3
    // and "three", while the wired 4 and "four" replace them.
    EXPECT_EQ(bell->heard, "ring one1 ring three3 four4 added3");
}

} // namespace
} // namespace zorbel::test
