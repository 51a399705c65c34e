/*
 * Plays small skeletons written in YAML and checks what they announce, where their bones go and
 * how much room their sprites take. The fixture gathers completions and events in one string, an
 * event marked with "!", so that one comparison covers both the signals and their order. Bones and
 * followers move as frames run, so tests step the time before they read a position. The tests at
 * the end leave the fixture: they cover the bounds of a motion, the sprites found in a design, and
 * the loading of the rigs in the content folder.
 */
#include "platform/animation/Skeleton.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/animation/SkeletonGraphic.h"
#include "platform/animation/SkeletonRenderer.h"
#include "platform/assets/Content.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <set>

namespace zorbel {

using namespace test;

namespace {

class SkeletonTest : public testing::Test {
protected:
    // The skeleton is already spawned here, since members with initializers are set before the
    // constructor's body runs.
    SkeletonTest() {
        skeleton->completed.Add(skeleton.Get(), [this](const std::string& name) { heard += name + " "; });
        skeleton->eventFired.Add(skeleton.Get(), [this](const std::string& name) { heard += name + "! "; });
    }

    // An offset of 240 is one scene unit, so the hand rests at (2, 0) and stands at (1, 1) once
    // Throw has turned the arm by 90 degrees. Quick extends Throw and so fires Release too, in 0.2
    // s instead of 1.
    const Ref<Skeleton> skeleton = Spawn(R"(
Skeleton:
  data:
    prefix: fx_
    bones: {body: {sprite: dot}, body/arm: [240, 0], arm/hand: [240, 0], hat: {}}
    skins: {Big: {body: ring}, Hat: {hat: streak}, Bare: {body: none}}
    animations:
      Idle: {length: 0.5}
      Throw: {length: 1, arm.rot: [0, 90], events: {0.5: Release}}
      Quick: {extends: Throw, length: 0.2}
/Held: {BoneFollower: {bone: hand}}
)")
                                       ->GetComponent<Skeleton>();
    std::string heard;
};

} // namespace

TEST_F(SkeletonTest, CompletesEveryLoopButNotAnInterruptedAnimation) {
    skeleton->SetAnimation("Idle", true);
    RunSeconds(1.2);
    skeleton->SetAnimation("Throw", false);
    RunSeconds(0.7);
    skeleton->SetAnimation("Quick", false);
    RunSeconds(1);
    // Idle ends at 0.5 and 1.0 s and is cut off in its third loop. Throw fires Release at 0.5 s
    // but is cut off at 0.7 s, so its name is missing; the second Release belongs to Quick.
    EXPECT_EQ(heard, "Idle Idle Release! Release! Quick ");
}

TEST_F(SkeletonTest, AQueuedAnimationFollowsUnlessAHandlerSetsAnother) {
    skeleton->SetTimeScale(2);
    skeleton->SetAnimation("Idle", true);
    skeleton->AddAnimation("Throw", false);
    skeleton->AddAnimation("Idle", true);
    // At double speed 0.3 s play 0.6 s, just past the end of Idle's first loop. A queued animation
    // thus waits for the running loop to end, but not for a looping animation to stop.
    RunSeconds(0.3);
    EXPECT_EQ(skeleton->CurrentAnimation(), "Throw");
    skeleton->completed.Add(skeleton.Get(), [this](const std::string& name) {
        if (name == "Throw")
            skeleton->SetAnimation("Quick", false);
    });
    RunSeconds(2);
    // Quick, set while Throw completes, takes the place of the queued Idle; had that stayed in the
    // queue, more "Idle" would follow. The fixture's handler was added first, so "Throw" is noted
    // before Quick starts.
    EXPECT_EQ(heard, "Idle Release! Throw Release! Quick ");
}

TEST_F(SkeletonTest, AFollowerStaysOnItsBoneThroughTheCrossFade) {
    const auto held = skeleton->Owner().Find("Held");
    skeleton->SetAnimation("Throw", false);
    RunSeconds(1.1);
    // Throw ended at 1 s and does not loop, so its last pose is held.
    EXPECT_LT(Distance(held->Position(), Vec3(1, 1, 0)), 1e-4);
    skeleton->SetAnimation("Idle", true);
    RunFrames();
    // Just after the change the hand must still be near its old height: the pose fades over and
    // the follower goes with it. 0.2 s later the fade is done.
    EXPECT_GT(held->Position().y, 0.9);
    RunSeconds(0.2);
    EXPECT_LT(Distance(held->Position(), Vec3(2, 0, 0)), 1e-4);
}

TEST_F(SkeletonTest, KnowsItsDurationsReturnsToTheSetUpPoseAndTakesNewData) {
    EXPECT_EQ(skeleton->Duration("Throw"), 1);
    EXPECT_FLOAT_EQ(skeleton->Duration("Quick"), 0.2f);
    const auto held = skeleton->Owner().Find("Held");
    skeleton->SetAnimation("Throw", false);
    RunSeconds(1.1);
    EXPECT_LT(Distance(held->Position(), Vec3(1, 1, 0)), 1e-4);
    // Unlike a change of animation, clearing does not fade: the hand is back in its set-up place
    // right after the frames below.
    skeleton->ClearAnimation();
    RunFrames();
    EXPECT_LT(Distance(held->Position(), Vec3(2, 0, 0)), 1e-4);
    EXPECT_EQ(skeleton->CurrentAnimation(), "");

    const auto other = Spawn("Skeleton: {data: {bones: {hand: [0, 480]}, animations: {Wave: {length: 2}}}}");
    skeleton->SetData(other->GetComponent<Skeleton>()->data);
    // New data starts afresh, without handlers.
    skeleton->completed.Add(skeleton.Get(), [this](const std::string& name) { heard += "then " + name + " "; });
    RunFrames();
    // The follower has to find "hand" again in the new data, where it lies 480, or two units,
    // above the origin.
    EXPECT_LT(Distance(held->Position(), Vec3(0, 2, 0)), 1e-4);
    EXPECT_EQ(skeleton->Duration("Wave"), 2);
    EXPECT_FALSE(skeleton->HasAnimation("Throw"));
    skeleton->SetAnimation("Wave", true);
    RunSeconds(2.1);
    // "Release! Throw" comes from before the change of data. Wave is heard only through the
    // handler added afterwards; had the fixture's own survived, a bare "Wave" would stand here
    // too.
    EXPECT_EQ(heard, "Release! Throw then Wave ");
}

TEST_F(SkeletonTest, SkinsCombineInOrderAboveTheSharedSkin) {
    // The hat has no sprite without a skin, so the body's dot alone makes up the size.
    EXPECT_EQ(skeleton->PoseBounds().Size(), Vec2(48, 48));
    skeleton->data.SetSharedSkin("Big");
    EXPECT_EQ(skeleton->PoseBounds().Size(), Vec2(200, 200));
    skeleton->SetSkins({"Hat", "Bare"});
    // Bare takes away the ring that the shared Big gave the body, which leaves the streak of Hat.
    // Were the shared skin laid on last, the ring would still make it 200 by 200.
    EXPECT_EQ(skeleton->PoseBounds().Size(), Vec2(24, 96));
}

TEST_F(SkeletonTest, IsDrawnByTheCanvasOnceItIsPutOnOne) {
    EXPECT_TRUE(skeleton->GetComponent<SkeletonRenderer>());
    // The YAML names no drawing component, as the skeleton brings its own. The move must replace
    // it at once, for with both kinds present the figure would be drawn twice.
    skeleton->Owner().SetParent(Spawn("Canvas: {}"));
    EXPECT_FALSE(skeleton->GetComponent<SkeletonRenderer>());
    EXPECT_TRUE(skeleton->GetComponent<SkeletonGraphic>());
}

/// The room that a figure takes as it moves holds every pose of its animation, not only the one it stands in.
TEST(SkeletonMotion, TheRoomOfAMotionHoldsEveryPoseOfIt) {
    const auto skeleton = Spawn(R"(
Skeleton:
  data:
    prefix: fx_
    bones: {body: {sprite: dot}, body/arm: [240, 0], arm/hand: {at: [240, 0], sprite: dot}}
    animations: {Wave: {length: 1, arm.rot: [0, 90, 0]}}
)")
                              ->GetComponent<Skeleton>();
    skeleton->SetAnimation("Wave", true);
    RunFrames();
    const Rect rest = skeleton->PoseBounds(), motion = skeleton->MotionBounds();
    Vec2 low = rest.Min(), high = rest.Max();
    // 24 steps of 0.05 s make 1.2 s, more than the one-second loop, so the samples cover the whole
    // swing up and back. Each pose may pass the foretold room by 1 at most.
    for (int step = 0; step < 24; ++step) {
        RunSeconds(0.05);
        const Rect pose = skeleton->PoseBounds();
        low = glm::min(low, pose.Min());
        high = glm::max(high, pose.Max());
        EXPECT_GE(pose.Min().x, motion.Min().x - 1) << step;
        EXPECT_GE(pose.Min().y, motion.Min().y - 1) << step;
        EXPECT_LE(pose.Max().x, motion.Max().x + 1) << step;
        EXPECT_LE(pose.Max().y, motion.Max().y + 1) << step;
    }
    // The arm swings up by far more than the tolerance, so that a room of the rest pose alone is caught.
    EXPECT_GT(high.y - rest.Max().y, 100);
}

TEST(SkeletonSprites, ATemplateTellsEverySpriteThatItsFiguresShowInAnyAnimationButNoneOfWhatItHides) {
    // The pop-ups' host: the halo's glow, parts named after their bones, and eyes that only some animations show.
    const char* host = R"(
Image: {sprite: race_flag}
/Host: {Skeleton: {data: DialogHost, animation: Wave}}
/Hidden: {active: false, Image: {sprite: icon_info}}
)";
    const std::set<std::string> wanted{"race_flag",        "glow",       "host_body",      "host_head",
                                       "host_wing",        "host_scarf", "host_eyes_open", "host_eyes_happy",
                                       "host_eyes_worried"};
    // The template's root is itself inactive, and this must not hide its sprites, while the
    // inactive child's icon_info stays out in both cases. As a template is not built, the
    // skeleton's sprites have to come from its data.
    for (const bool isTemplate : {true, false}) {
        const auto design = Spawn(isTemplate ? std::string("active: false\n") + host : std::string(host));
        std::set<std::string> names;
        for (const Sprite& sprite : QelExtensions::SpritesOf(*design))
            names.insert(sprite.Name());
        EXPECT_EQ(names, wanted) << (isTemplate ? "a template, not built" : "built");
    }
}

TEST(Rigs, EveryRigLoads) {
    const auto folder = Content::Root() / Content::DEFAULT_BUNDLE / "rigs";
    // With an error code the iterator does not throw on a missing folder but ends at once, so the
    // loop is then empty.
    std::error_code noFolder;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (file.path().extension() != ".doc" || file.path().filename().string().starts_with('_'))
            continue;
        // Rigs are found by their path below the folder without the extension: "rigs/a/b.doc" is
        // asked for as "a/b".
        const std::string path = file.path().lexically_relative(folder).replace_extension();
        // A rig that throws and one that is not found both fail here, and the loop goes on to the
        // next.
        EXPECT_NO_THROW(EXPECT_TRUE(SkeletonData::Find(path)) << path);
    }
}

} // namespace zorbel
