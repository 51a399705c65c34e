/*
 * Checks when components are told of their steps, how scenes load and unload, and where objects
 * end up under moved, turned and resized parents. Many tests spawn objects from YAML text with
 * Narrator components, which append their steps to one global string; the test then runs frames
 * and compares what TakeStory() hands over, which also empties the string for the next check.
 * Scene tests that need content of their own write it with UseScenes() before they load.
 */
#include "content/common/ContentStep.h"
#include "platform/assets/Content.h"
#include "platform/assets/Document.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "support/Harness.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace zorbel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string story;

std::string TakeStory() {
    return std::exchange(story, {});
}

/// Tells of each of its steps, and deactivates or destroys its object in the ones that it is told to.
class Narrator : public Component {
public:
    std::string hidesIn, destroysIn;
    FIELDS(hidesIn, destroysIn)

    void Tell(std::string_view step) {
        // Told before acting, so that the disable or destroy that follows from the act comes after
        // the step that caused it.
        story += Owner().name + "." + std::string(step) + " ";
        if (step == hidesIn)
            Owner().SetActive(false);
        // Last, because the component goes with its object and nothing of it may be read
        // afterwards.
        if (step == destroysIn)
            DestroyNow(Owner());
    }

private:
    void OnCreate() override { Tell("create"); }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnFixedStep() override { Tell("fixed"); }
    void OnFrame() override { Tell("frame"); }
    void OnAfterFrame() override { Tell("after"); }
    void OnEndOfFrame() override { Tell("end"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
    void OnFocus(bool focused) override { Tell(focused ? "focus" : "blur"); }
    void OnQuit() override { Tell("quit"); }
};
COMPONENT(Narrator);

class EarlyNarrator : public Narrator {};
// The lower order has its steps run before those of Narrator, even when its object was created
// later or is a child.
COMPONENT_ORDERED(EarlyNarrator, -1);

class Careless : public Component {
    void OnFrame() override { nothing->SetActive(true); }
    Ref<SceneObject> nothing;
};
COMPONENT(Careless);

/// Activates another object as it is enabled.
class Waker : public Component {
public:
    Ref<SceneObject> wakes;

private:
    void OnEnable() override { wakes->SetActive(true); }
};
COMPONENT(Waker);

TEST(Lifecycle, RunsTheStepsInOrder) {
    const auto object = Spawn("{name: a, Narrator: {}}");
    EXPECT_EQ(TakeStory(), "a.create a.enable ");
    RunFrames();
    // Start waits for the first frame, while create and enable already ran inside Spawn(). It
    // comes once: enabling the component again below brings no second start.
    EXPECT_EQ(TakeStory(), "a.start a.fixed a.frame a.after a.end ");
    object->GetComponent<Narrator>()->SetEnabled(false);
    object->GetComponent<Narrator>()->SetEnabled(true);
    EXPECT_EQ(TakeStory(), "a.disable a.enable ");

    Destroy(object);
    // Asking twice destroys once. The object stays usable until the end of the next frame, which
    // still runs its steps, and the frame after that tells nothing.
    Destroy(object);
    EXPECT_TRUE(object);
    RunFrames(2);
    EXPECT_EQ(TakeStory(), "a.fixed a.frame a.after a.end a.disable a.destroy ");
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Path(), DeadReference);
}

TEST(Lifecycle, TakesAFixedStepForEachStepOfGameTime) {
    // A frame is 1/60 of a second, so at scale 1 it has one fixed step, at 2 it has two, and at
    // 0.25 one comes every fourth frame. Scales such as 0.3 have no exact float, and still no step
    // may be lost or gained.
    const struct {
        float timeScale;
        int fixedSteps;
    } cases[] = {{1, 60}, {0.5f, 30}, {2, 120}, {0.25f, 15}, {0.1f, 6}, {0.3f, 18}, {0.7f, 42}, {0, 0}};
    Spawn("{name: a, Narrator: {}}");
    RunFrames();
    for (const auto [timeScale, fixedSteps] : cases) {
        Time::SetScale(timeScale);
        RunFrames();
        TakeStory();
        RunSeconds(1);
        const std::string told = TakeStory();
        int count = 0;
        for (std::size_t at = told.find("a.fixed"); at != told.npos; at = told.find("a.fixed", at + 1))
            ++count;
        EXPECT_EQ(count, fixedSteps) << timeScale;
    }
}

TEST(Lifecycle, CreatesNothingUntilItIsFirstActive) {
    const auto root = Spawn("{/a: {active: false, Narrator: {}}, /b: {Narrator: {hidesIn: create}}}");
    RunFrames();
    // Hiding in create holds back the enable, which comes alone once the object is activated,
    // without a second create.
    EXPECT_EQ(TakeStory(), "b.create ");
    // A component that was never active can still be called, but has had no create, so destroying
    // the root tells nothing of a.
    root->Find("a")->GetComponent<Narrator>()->Tell("called");
    EXPECT_EQ(TakeStory(), "a.called ");
    root->Find("b")->SetActive(true);
    EXPECT_EQ(TakeStory(), "b.enable ");
    DestroyNow(root);
    EXPECT_EQ(TakeStory(), "b.disable b.destroy ");
}

TEST(Lifecycle, AddingCopyingAndActivatingCreateAndEnableInsideTheCall) {
    const auto live = Spawn("{name: a, Narrator: {}}");
    TakeStory();
    live->AddComponent<EarlyNarrator>();
    EXPECT_EQ(TakeStory(), "a.create a.enable ");
    const auto copy = Instantiate(live);
    EXPECT_EQ(TakeStory(), "a.create a.enable a.create a.enable ");
    EXPECT_NE(copy->GetComponent<Narrator>(), live->GetComponent<Narrator>());

    const auto hidden = Spawn("{name: h, active: false}");
    hidden->AddComponent<Narrator>();
    // The copy of an inactive object is inactive too, so the activation below wakes only the
    // original and tells one pair.
    Instantiate(hidden);
    EXPECT_EQ(TakeStory(), "");
    hidden->SetActive(true);
    EXPECT_EQ(TakeStory(), "h.create h.enable ");
}

TEST(Lifecycle, AnObjectMayDeactivateItselfInAnyStep) {
    const struct {
        const char *step, *story;
    } cases[] = {
        {"enable", "a.create a.enable a.disable "},
        {"start", "a.create a.enable a.start a.disable "},
        {"fixed", "a.create a.enable a.start a.fixed a.disable "},
        {"frame", "a.create a.enable a.start a.fixed a.frame a.disable "},
        {"after", "a.create a.enable a.start a.fixed a.frame a.after a.disable "},
        {"end", "a.create a.enable a.start a.fixed a.frame a.after a.end a.disable "},
    };
    for (const auto [step, expected] : cases) {
        const auto object = Spawn(std::string("{name: a, Narrator: {hidesIn: ") + step + "}}");
        RunFrames(2);
        EXPECT_EQ(TakeStory(), expected) << step;
        EXPECT_FALSE(object->IsActive()) << step;
    }
}

TEST(Lifecycle, ATreeActivatedWhileAnotherIsComesToLifeWholeAndSoDoesTheRestOfTheOther) {
    const auto sleeper =
        Spawn("{name: s, active: false, Narrator: {}, /t: {Narrator: {hidesIn: enable}}, /u: {Narrator: {}}}");
    const auto root = Spawn("{name: r, active: false, /a: {Narrator: {}}, /b: {Narrator: {}}}");
    // The root is still inactive, so the reference is set before OnEnable() uses it.
    root->Find("a")->AddComponent<Waker>()->wakes = sleeper;
    TakeStory();
    root->SetActive(true);
    // Enabling a runs its Waker, which brings the sleeper to life inside the call: s, t and u are
    // all done, even though t hides itself on the way, before the outer activation goes on to b.
    EXPECT_EQ(TakeStory(), "a.create a.enable s.create s.enable t.create t.enable t.disable u.create u.enable b.create "
                           "b.enable ");
}

TEST(Lifecycle, DisablesAWholeTreeBeforeDestroyingAnyOfIt) {
    const std::function<void(Ref<SceneObject>)> ways[] = {
        [](Ref<SceneObject> tree) { Destroy(tree); },
        [](Ref<SceneObject> tree) { DestroyNow(tree); },
        [](Ref<SceneObject> tree) { Destroy(tree, 0.1f); },
        [](Ref<SceneObject> tree) {
            // Only r is told to, so its destruction begins in the middle of the disabling, when c
            // has not been disabled yet; c.disable must still come before r.destroy.
            tree->GetComponent<Narrator>()->destroysIn = "disable";
            tree->SetActive(false);
        },
        [](Ref<SceneObject> tree) {
            Scenes::MoveTo(tree, Scenes::LoadNow("Preview", LoadMode::Additive));
            Scenes::Unload(tree->GetScene());
        },
    };
    for (const auto& destroy : ways) {
        const auto tree = Spawn("{name: r, Narrator: {}, /c: {Narrator: {}}}");
        RunFrames();
        TakeStory();
        destroy(tree);
        RunSeconds(0.2);
        EXPECT_THAT(TakeStory(), testing::EndsWith("r.disable c.disable r.destroy c.destroy "));
        EXPECT_FALSE(tree);
    }
}

TEST(Lifecycle, OrdersTypesAndKeepsCreationOrderForPauseAndQuit) {
    Spawn("{name: a, Narrator: {enabled: false}}");
    Spawn("{name: b, Narrator: {}, /c: {EarlyNarrator: {}}}");
    // A component disabled on an active object is created but not enabled. c comes before b for
    // its type's order, not its place in the tree.
    EXPECT_EQ(TakeStory(), "a.create c.create c.enable b.create b.enable ");
    RunFrames();
    EXPECT_THAT(TakeStory(), HasSubstr("c.frame b.frame"));
    Engine::SetPaused(true);
    // Pause, focus and quit reach the disabled a as well, and go by the order of creation, not by
    // that of the types.
    EXPECT_EQ(TakeStory(), "a.pause c.pause b.pause ");
    Engine::SetPaused(false);
    EXPECT_EQ(TakeStory(), "a.resume c.resume b.resume ");
    Engine::SetFocused(false);
    EXPECT_EQ(TakeStory(), "a.blur c.blur b.blur ");
    Engine::Quit();
    EXPECT_THAT(TakeStory(), testing::StartsWith("a.quit c.quit b.quit c.disable b.disable"));
}

TEST(Lifecycle, StepsWhatIsEnabledLaterInTheOrderOfItsType) {
    const auto b = Spawn("{name: b, Narrator: {}, /c: {EarlyNarrator: {}}}");
    RunFrames();
    const auto early = b->Find("c")->GetComponent<EarlyNarrator>();
    early->SetEnabled(false);
    early->SetEnabled(true);
    Spawn("{name: d, EarlyNarrator: {}}");
    Spawn("{name: e, Narrator: {}}");
    // Enlisted in the same frame, a later type before an earlier one.
    Spawn("{name: f, Narrator: {}}");
    Spawn("{name: g, EarlyNarrator: {}}");
    TakeStory();
    RunFrames(2);
    EXPECT_THAT(TakeStory(),
                HasSubstr("c.frame d.frame g.frame b.frame e.frame f.frame c.after d.after g.after b.after "
                          "e.after f.after"));

    // Enabled again in one frame, a later type before an earlier one.
    const auto late = b->GetComponent<Narrator>();
    late->SetEnabled(false);
    early->SetEnabled(false);
    // A frame spent disabled costs a component its place: c goes behind d and g, and b behind e
    // and f, while the types keep their order.
    RunFrames();
    late->SetEnabled(true);
    early->SetEnabled(true);
    TakeStory();
    RunFrames();
    EXPECT_THAT(TakeStory(), HasSubstr("d.frame g.frame c.frame e.frame f.frame b.frame"));
}

TEST(Lifecycle, DestroysAfterGameTimeAndNeverRevivesAReference) {
    const auto object = SceneObject::Create("doomed");
    Destroy(object, 0.5f);
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    // At scale 0 no game time passes, so the whole 0.5 is still to go: 30 frames of 1/60, of which
    // 29 leave the object alive.
    RunFrames(29);
    EXPECT_TRUE(object);
    RunFrames();
    const auto successor = SceneObject::Create("successor");
    // The slot is shown to be used again, since only then does the next check prove that an old
    // reference does not turn into the newcomer.
    EXPECT_EQ(successor.Id().slot, object.Id().slot);
    EXPECT_FALSE(object);
}

TEST(Lifecycle, ReportsAFailureWithItsPathAndGoesOn) {
    const LogCapture log;
    Spawn("{name: a, /b: {Careless: {}, Narrator: {}}}");
    RunFrames();
    // One frame gives one error, and the failing component does not keep the other one on its
    // object from its own frame step.
    EXPECT_THAT(log.errors, ElementsAre("use of an empty reference to zorbel::SceneObject in Careless of a/b"));
    EXPECT_THAT(story, HasSubstr("b.frame"));
}

TEST(Scenes, ASingleLoadReplacesAllButWhatIsKept) {
    Spawn("{name: lost, Narrator: {}}");
    const auto kept = SceneObject::Create("kept");
    KeepAcrossLoads(kept);
    Scenes::loaded.Add(nullptr, [](Ref<Scene> scene, LoadMode) { story += "loaded " + scene->name; });

    const SceneLoad load = Scenes::Load("Preview");
    // Held back, the load stops at 0.9 and the old scene lives on until activation is allowed.
    load.AllowActivation(false);
    RunFrames(3);
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    TakeStory();
    load.AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load.IsDone());
    // An exact match: lost gets no further frame step, and the load is told of only after the old
    // objects are gone.
    EXPECT_EQ(TakeStory(), "lost.disable lost.destroy loaded Preview");
    EXPECT_TRUE(kept);

    const auto twin = Scenes::LoadNow("Preview", LoadMode::Additive);
    EXPECT_EQ(Scenes::Active(), load.Result());
    const auto rescued = twin->Roots().at(0);
    Scenes::MoveTo(rescued, Scenes::Active());
    Scenes::Unload(twin);
    RunFrames();
    EXPECT_FALSE(twin);
    EXPECT_TRUE(rescued);
}

/// Replaces the game's scenes with these, given by name and YAML text.
void UseScenes(std::initializer_list<std::pair<std::string, std::string>> scenes) {
    Content::SetRoot(DataFolder());
    for (const auto& [name, yaml] : scenes) {
        const std::string path = "resources/scenes/" + name;
        content::WriteFile(DataFolder() / (path + ".doc"), EncodeDocument(content::ParseYaml(yaml, path), path));
    }
}

TEST(Scenes, TellOfALoadOnceItsObjectsAreEnabledAndBeforeTheyStart) {
    UseScenes({{"Stage", "/a: {Narrator: {}}"}});
    Scenes::loaded.Add(nullptr, [](Ref<Scene> scene, LoadMode) { story += "loaded " + scene->name + " "; });
    Scenes::Load("Stage");
    RunFrames();
    EXPECT_THAT(TakeStory(), testing::StartsWith("a.create a.enable loaded Stage a.start a.fixed "));
}

/// The process's memory in use, in megabytes.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    // The first two fields count pages, total and resident; 2560 resident pages of 4096 bytes are
    // 10 megabytes.
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

constexpr int LOAD_WORK_MEGABYTES = 32;
/// What is in use once the load's work has let go of what it took.
double residentAfterLoadWork = 0;
/// The blocks of the load's work that stay, one in `KEPT_EVERY`, so that those let go of lie between them.
std::vector<std::unique_ptr<char[]>> keptAfterLoadWork;
constexpr int KEPT_EVERY = 64;

/// Works as reading and expanding a large description does: many small blocks taken and most let go of again, among
/// others that stay.
class LoadWork : public Component {
    void OnCreate() override {
        // 256 blocks of 4096 bytes make a megabyte, so 32 megabytes are 8192 blocks, of which 128
        // stay.
        std::vector<std::unique_ptr<char[]>> blocks(LOAD_WORK_MEGABYTES * 256);
        for (auto& block : blocks) {
            block = std::make_unique<char[]>(4096);
            block[0] = block[4095] = 1;
        }
        for (std::size_t i = 0; i < blocks.size(); i += KEPT_EVERY)
            keptAfterLoadWork.push_back(std::move(blocks[i]));
        blocks.clear();
        // Measured after the blocks are freed, so it includes freed memory that the allocator has
        // not yet given back.
        residentAfterLoadWork = ResidentMegabytes();
    }
};
COMPONENT(LoadWork);

TEST(Scenes, TheMemoryThatLoadingASceneLetGoOfGoesBackToTheSystemBeforeItsFirstPicture) {
    UseScenes({{"Stage", "/a: {LoadWork: {}}"}});
    // As under a curtain: the scene before goes in one frame, the next comes in a later one.
    Scenes::UnloadAllNow();
    RunFrames();
    Scenes::Load("Stage");
    RunFrames();
    ASSERT_GT(residentAfterLoadWork, 0);
    // About 31.5 megabytes were let go of; more than 16 must have left the process since the
    // measurement.
    EXPECT_LT(ResidentMegabytes(), residentAfterLoadWork - LOAD_WORK_MEGABYTES / 2);
    keptAfterLoadWork.clear();
}

TEST(Scenes, LoadByNumberOrNameOneAFrameTheSameOneTwiceAndAgain) {
    UseScenes({{"index", "{0: Stage, 1: Wing}"}, {"Stage", "/a: {Narrator: {}}"}, {"Wing", "/w: {}"}});
    const auto stage = Scenes::LoadNow(0);
    // Both mean the same scene, 1 being Wing in the index. Each load gets a frame and a Scene of
    // its own, in the order asked for.
    const SceneLoad first = Scenes::Load(1, LoadMode::Additive), second = Scenes::Load("Wing", LoadMode::Additive);
    EXPECT_EQ(first.Progress(), 0);
    RunFrames();
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(second.IsDone());
    RunFrames();
    ASSERT_TRUE(second.IsDone());
    EXPECT_NE(first.Result(), second.Result());
    EXPECT_EQ(second.Result()->index, 1);
    EXPECT_EQ(Scenes::Find("Wing"), first.Result());
    EXPECT_EQ(Scenes::Active(), stage);
    EXPECT_EQ(Scenes::All().size(), 3);

    TakeStory();
    const SceneLoad again = Scenes::Reload();
    RunFrames();
    EXPECT_THAT(TakeStory(), testing::StartsWith("a.disable a.destroy a.create a.enable "));
    EXPECT_FALSE(stage);
    EXPECT_EQ(Scenes::Active(), again.Result());
    EXPECT_EQ(Scenes::All(), std::vector{again.Result()});

    const LogCapture log;
    // A load of a scene that does not exist counts as done at once and logs an error, so waiting
    // on it ends.
    EXPECT_TRUE(Scenes::Load("Nowhere").IsDone());
    EXPECT_TRUE(Scenes::Load(7).IsDone());
    EXPECT_THAT(log.errors, ElementsAre("There is no scene \"Nowhere\"", "There is no scene \"7\""));
}

TEST(Scenes, UnloadedAllAtOnceTheyGoInThisFrameAndTheLoadAskedForIsMadeAloneInTheNext) {
    UseScenes({{"Stage", "/a: {Narrator: {}}"}, {"Wing", "/w: {Narrator: {}}"}});
    const auto stage = Scenes::LoadNow("Stage");
    const auto kept = SceneObject::Create("kept");
    KeepAcrossLoads(kept);
    RunFrames();
    TakeStory();
    const SceneLoad load = Scenes::Load("Wing");
    Scenes::UnloadAllNow();
    EXPECT_EQ(TakeStory(), "a.disable a.destroy ");
    EXPECT_NE(Scenes::Active(), stage) << "an empty one meanwhile";
    // The kept object lives on but is no root of this scene.
    EXPECT_EQ(Scenes::Active()->Roots().size(), 0u);
    RunFrames();
    ASSERT_TRUE(load.IsDone());
    EXPECT_THAT(TakeStory(), testing::StartsWith("w.create w.enable w.start "));
    EXPECT_FALSE(stage);
    EXPECT_TRUE(kept);
    EXPECT_EQ(Scenes::Active(), load.Result());
    EXPECT_EQ(Scenes::All(), std::vector{load.Result()}) << "the empty one went with the load";
    EXPECT_EQ(load.Result()->Roots().at(0)->name, "w");
}

TEST(Scenes, AreBuiltFromTheirDocumentAsItStandsAtEachLoad) {
    // A scene's expansion is kept between loads, which must not hide a change to its document.
    UseScenes({{"Stage", "/a: {at: [1, 0]}"}});
    EXPECT_EQ(Scenes::LoadNow("Stage")->Roots().at(0)->LocalPosition().x, 1);
    EXPECT_EQ(Scenes::LoadNow("Stage")->Roots().at(0)->LocalPosition().x, 1);
    UseScenes({{"Stage", "/a: {at: [2, 0]}"}});
    EXPECT_EQ(Scenes::LoadNow("Stage")->Roots().at(0)->LocalPosition().x, 2);
}

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Placement, FollowsTurnedAndMirroredParents) {
    const auto parent = Spawn("{at: [1, 0], angle: 90, scale: 2, /child: {at: [1, 0], angle: -120}}");
    const auto child = parent->Child(0);
    // The child's [1, 0] is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 0).
    ExpectNear(child->Position(), {1, 2, 0});
    // Angles read back as positive: -120 is 240, and 90 + 240 is 330.
    EXPECT_NEAR(child->LocalAngle(), 240, 1e-3);
    EXPECT_NEAR(child->Angle(), 330, 1e-3);

    child->SetParent(nullptr, Keep::World);
    ExpectNear(child->LocalPosition(), {1, 2, 0});
    ExpectNear(child->LocalScale(), Vec3(2));

    parent->SetEuler({0, 180, 0});
    child->SetParent(parent, Keep::Local);
    // The local (1, 2) is doubled to (2, 4), mirrored to (-2, 4) by the half turn about y and
    // moved by 1. The angle of 90 is gone, as SetEuler() replaced it.
    ExpectNear(child->Position(), {-1, 4, 0});
    ExpectNear(parent->Euler(), {0, 180, 0});
}

TEST(Placement, KeepsRectanglesAndPositionsInStep) {
    const auto panel = Spawn(R"(
size: [400, 200]
/Corner: {anchor: top-right, at: [-10, -20], size: 40}
/Paper: {inset: [10, 20, 30, 40]}
)");
    const auto corner = panel->Find("Corner"), paper = panel->Find("Paper");
    // The panel's top right corner is (200, 100), less (10, 20).
    ExpectNear(corner->LocalPosition(), {190, 80, 0});
    // Insets run left, top, right, bottom: -200 + 10 and -100 + 40.
    ExpectNear(paper->Rect()->WorldCorners()[0], {-190, -60, 0});

    // Puts the corner right on its anchor, an offset of 0, so it follows when the anchor moves
    // from 200 to 300.
    corner->SetLocalPosition({200, 100, 0});
    panel->Rect()->SetSize({600, 200});
    ExpectNear(corner->LocalPosition(), {300, 100, 0});
    EXPECT_EQ(paper->Rect()->Size(), Vec2(560, 140));

    const auto copy = Instantiate(paper, corner);
    // The insets apply to the new parent of 40 by 40: 40 - 10 - 30 = 0 and 40 - 20 - 40 = -20,
    // which is not held at zero.
    EXPECT_EQ(copy->Rect()->Size(), Vec2(0, -20));
}

} // namespace
} // namespace zorbel::test
