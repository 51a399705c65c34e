#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string story;

std::string TakeStory() {
    return std::exchange(story, {});
}

/// Tells of each of its steps.
class Narrator : public Component {
public:
    bool hidesOnCreate = false;
    FIELDS(hidesOnCreate)

private:
    void Tell(const char* step) { story += Owner().name + "." + step + " "; }
    void OnCreate() override {
        Tell("create");
        if (hidesOnCreate)
            Owner().SetActive(false);
    }
    void OnEnable() override { Tell("enable"); }
    void OnStart() override { Tell("start"); }
    void OnFixedStep() override { Tell("fixed"); }
    void OnFrame() override { Tell("frame"); }
    void OnAfterFrame() override { Tell("after"); }
    void OnEndOfFrame() override { Tell("end"); }
    void OnDisable() override { Tell("disable"); }
    void OnDestroy() override { Tell("destroy"); }
    void OnPause(bool paused) override { Tell(paused ? "pause" : "resume"); }
    void OnQuit() override { Tell("quit"); }
};
COMPONENT(Narrator);

class EarlyNarrator : public Narrator {};
COMPONENT_ORDERED(EarlyNarrator, -1);

class Careless : public Component {
    void OnFrame() override { nothing->SetActive(true); }
    Ref<SceneObject> nothing;
};
COMPONENT(Careless);

TEST(Lifecycle, RunsTheStepsInOrder) {
    const auto object = Spawn("{name: a, Narrator: {}}");
    EXPECT_EQ(TakeStory(), "a.create a.enable ");
    RunFrames();
    EXPECT_EQ(TakeStory(), "a.start a.fixed a.frame a.after a.end ");

    Destroy(object);
    Destroy(object);
    EXPECT_TRUE(object);
    RunFrames(2);
    EXPECT_EQ(TakeStory(), "a.fixed a.frame a.after a.end a.disable a.destroy ");
    EXPECT_FALSE(object);
    EXPECT_THROW(object->Path(), DeadReference);
}

TEST(Lifecycle, CreatesNothingUntilItIsFirstActive) {
    const auto root = Spawn("{/a: {active: false, Narrator: {}}, /b: {Narrator: {hidesOnCreate: true}}}");
    RunFrames();
    EXPECT_EQ(TakeStory(), "b.create ");
    root->Find("b")->SetActive(true);
    EXPECT_EQ(TakeStory(), "b.enable ");
    DestroyNow(root);
    EXPECT_EQ(TakeStory(), "b.disable b.destroy ");
}

TEST(Lifecycle, OrdersTypesAndKeepsCreationOrderForPauseAndQuit) {
    Spawn("{name: a, Narrator: {enabled: false}}");
    Spawn("{name: b, Narrator: {}, /c: {EarlyNarrator: {}}}");
    EXPECT_EQ(TakeStory(), "a.create c.create c.enable b.create b.enable ");
    RunFrames();
    EXPECT_THAT(TakeStory(), HasSubstr("c.frame b.frame"));
    Engine::SetPaused(true);
    EXPECT_EQ(TakeStory(), "a.pause c.pause b.pause ");
    Engine::Quit();
    EXPECT_THAT(TakeStory(), testing::StartsWith("a.quit c.quit b.quit c.disable b.disable"));
}

TEST(Lifecycle, DestroysAfterGameTimeAndNeverRevivesAReference) {
    const auto object = SceneObject::Create("doomed");
    Destroy(object, 0.5f);
    Time::SetScale(0);
    RunSeconds(1);
    Time::SetScale(1);
    RunFrames(29);
    EXPECT_TRUE(object);
    RunFrames();
    const auto successor = SceneObject::Create("successor");
    EXPECT_EQ(successor.Id().slot, object.Id().slot);
    EXPECT_FALSE(object);
}

TEST(Lifecycle, ReportsAFailureWithItsPathAndGoesOn) {
    const LogCapture log;
    Spawn("{name: a, /b: {Careless: {}, Narrator: {}}}");
    RunFrames();
    EXPECT_THAT(log.errors, ElementsAre("use of an empty reference to zorbel::SceneObject in Careless of a/b"));
    EXPECT_THAT(story, HasSubstr("b.frame"));
}

TEST(Scenes, ASingleLoadReplacesAllButWhatIsKept) {
    Spawn("{name: lost, Narrator: {}}");
    const auto kept = SceneObject::Create("kept");
    KeepAcrossLoads(kept);
    Scenes::loaded.Add(nullptr, [](Ref<Scene> scene, LoadMode) { story += "loaded " + scene->name; });

    const SceneLoad load = Scenes::Load("Preview");
    load.AllowActivation(false);
    RunFrames(3);
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    TakeStory();
    load.AllowActivation(true);
    RunFrames();
    EXPECT_TRUE(load.IsDone());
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

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST(Placement, FollowsTurnedAndMirroredParents) {
    const auto parent = Spawn("{at: [1, 0], angle: 90, scale: 2, /child: {at: [1, 0], angle: -120}}");
    const auto child = parent->Child(0);
    ExpectNear(child->Position(), {1, 2, 0});
    EXPECT_NEAR(child->LocalAngle(), 240, 1e-3);
    EXPECT_NEAR(child->Angle(), 330, 1e-3);

    child->SetParent(nullptr, Keep::World);
    ExpectNear(child->LocalPosition(), {1, 2, 0});
    ExpectNear(child->LocalScale(), Vec3(2));

    parent->SetEuler({0, 180, 0});
    child->SetParent(parent, Keep::Local);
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
    ExpectNear(corner->LocalPosition(), {190, 80, 0});
    ExpectNear(paper->Rect()->WorldCorners()[0], {-190, -60, 0});

    corner->SetLocalPosition({200, 100, 0});
    panel->Rect()->SetSize({600, 200});
    ExpectNear(corner->LocalPosition(), {300, 100, 0});
    EXPECT_EQ(paper->Rect()->Size(), Vec2(560, 140));

    const auto copy = Instantiate(paper, corner);
    EXPECT_EQ(copy->Rect()->Size(), Vec2(0, -20));
}

} // namespace
} // namespace zorbel::test
