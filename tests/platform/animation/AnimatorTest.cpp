/*
 * Runs an Animator through measured stretches of time and checks its state, the objects it moves
 * and the events it raises. A clip's "when" is matched against the parameters that a test sets,
 * and "then" names the clip that follows a finished one. The later tests read clips without
 * playing them: one expects misspelt clips to be reported, the other compares addresses to see
 * which controllers share their clips.
 */
#include "platform/animation/Animator.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

using namespace test;

namespace {

// The lid's set-up pose, y 5 and scale 3, differs from what the clips write, so a test can tell
// whether a pose was added to, overwritten or restored. Idle is the state it starts in.
Ref<Animator> SpawnChest() {
    return Spawn(R"(
Animator:
  clips:
    Idle: {loop: true, Lid.y Linear: [0, 240]}
    Open: {length: 0.5, when: reveal, then: Shine, Lid.scale: [1, 2], events: {0.25: Mark 7}}
    Shine: {loop: true, Glow.active: true}
    Second: {when: reveal Index=2}
    Shut: {when: "!reveal"}
    Bump: {length: 0.1}
/Lid: {at: [0, 5], scale: 3}
/Glow: {active: false}
)")
        ->GetComponent<Animator>();
}

} // namespace

TEST(Animator, MovesFromTheSetUpPoseHoldsWhenDisabledAndRestartsOnActivation) {
    const auto animator = SpawnChest();
    const auto lid = animator->Owner().Find("Lid");
    RunSeconds(0.5);
    animator->SetEnabled(false);
    RunSeconds(0.2);
    // Halfway through Idle the lid has risen by 120 of 240, where 240 make one scene unit: 5 +
    // 0.5. The 0.2 s spent disabled must add nothing.
    EXPECT_NEAR(lid->LocalPosition().y, 5.5, 1e-3);
    animator->SetEnabled(true);
    animator->SetBool("reveal", true);
    RunSeconds(0.2);
    // Switching the object off and on, unlike disabling the component, starts afresh. State,
    // parameters and set-up pose are back at once, before any frame runs.
    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_FALSE(animator->GetBool("reveal"));
    EXPECT_EQ(lid->LocalPosition().y, 5);
    EXPECT_EQ(lid->LocalScale().x, 3);
}

TEST(Animator, ParametersChooseStatesOnceAndTimelinesRaiseTheirEvents) {
    const auto animator = SpawnChest();
    std::vector<int> marks;
    animator->timelineEvent.Add(animator.Get(), [&](const std::string&, int mark) { marks.push_back(mark); });
    const auto stateAfter = [&](double seconds) {
        RunSeconds(seconds);
        return animator->CurrentState();
    };
    animator->SetBool("reveal", true);
    // "reveal" stays true for all 3 s, yet Open is entered once: it gives way to Shine after 0.5
    // s, and its mark is raised a single time.
    EXPECT_EQ(stateAfter(3), "Shine");
    EXPECT_EQ(marks, std::vector{7});
    EXPECT_TRUE(animator->Owner().Find("Glow")->IsActive());
    animator->SetInteger("Index", 2);
    EXPECT_EQ(stateAfter(0.1), "Second");
    // Leaving Shine undoes what it switched on, though Second says nothing about Glow.
    EXPECT_FALSE(animator->Owner().Find("Glow")->IsActive());
    animator->SetBool("reveal", false);
    EXPECT_EQ(stateAfter(0.1), "Shut");
    // Bump has no condition, so a trigger with its name is what enters it.
    animator->SetTrigger("Bump");
    EXPECT_EQ(stateAfter(0.1), "Bump");
}

TEST(Animator, AMisspeltClipIsReported) {
    // In turn: an unknown property, an unknown easing, a next clip that does not exist, a missing
    // sprite, and a bare word in place of a clip's fields.
    for (const char* clip :
         {"{Lid.rott: 1}", "{Lid.rot Wobbly: 1}", "{then: Nothing}", "{sprite: no_such_sprite}", "A"}) {
        const LogCapture log;
        TemplateFromYaml(std::string("Animator: {clips: {A: ") + clip + "}}");
        EXPECT_FALSE(log.errors.empty()) << clip;
    }
}

TEST(Animator, ClipsWrittenAtOnePlaceAreReadOnceAndSharedWhileAnAnimatorHoldsThem) {
    // Static because each origin holds a pointer to this string, not a copy.
    static const std::string STYLES = "styles/bounce.yaml";
    const auto clipsAt = [](int line, float length) {
        Value clips(Value::Members{{"Bounce", Value(Value::Members{{"length", length}, {"loop", true}})}});
        clips.origin = {&STYLES, line};
        return clips;
    };
    const auto first = FromValue<AnimatorController>(clipsAt(3, 0.5f));
    const auto again = FromValue<AnimatorController>(clipsAt(3, 0.5f));
    EXPECT_EQ(&first.Clips(), &again.Clips()) << "each button of a style shares its clips";
    // The same clips written on another line are not shared: the place counts, not only the
    // content.
    const auto elsewhere = FromValue<AnimatorController>(clipsAt(9, 0.5f));
    EXPECT_NE(&elsewhere.Clips(), &first.Clips());
    // A place whose text a parameter filled in may write other clips.
    const auto filledIn = FromValue<AnimatorController>(clipsAt(3, 0.25f));
    ASSERT_NE(&filledIn.Clips(), &first.Clips());
    ASSERT_EQ(filledIn.Clips().size(), 1u);
    EXPECT_EQ(filledIn.Clips()[0].length, 0.25f);
    // Reading the changed text must leave the clips that others still hold as they were.
    EXPECT_EQ(first.Clips()[0].length, 0.5f);
}

} // namespace zorbel
