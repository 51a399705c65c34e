/*
 * Spawns small scenes from text descriptions, starts a tween, bar or timer on them, steps time
 * through the harness and reads back position, alpha, width, text or active state. Components are
 * reached through the spawned object, except for the alpha fades and the frost overlay, which go
 * through shared instances. Callbacks append to a string, list or counter local to the test, so
 * both their order and their absence can be checked.
 */
#include "foundation/ui/canvas/FrostOverlay.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/tweens/QelTween.h"
#include "foundation/ui/tweens/TweenMeNonUI.h"
#include "foundation/ui/tweens/TweenPosition.h"
#include "foundation/ui/widgets/CountdownTimer.h"
#include "foundation/ui/widgets/ProgressBar_Controller.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "support/Harness.h"

#include <gmock/gmock.h>

namespace zorbel {

namespace {

using namespace test;

TEST(TweenMe, SlidesFromBeyondItsEdgeAndBackInRealTime) {
    // With the time scale at zero, the panel arrives below only if the tween runs on unscaled
    // time.
    Time::SetScale(0);
    // Outside means one panel size plus the offset away from rest, on one axis only: FromLeft is
    // 100 - 300 - 20 = -220, FromRight 100 + 300 + 20 = 420, FromUp 0 + 200 + 20 = 220.
    const std::pair<std::string, Vec2> cases[] = {
        {"FromLeft", {-220, 0}}, {"FromRight", {420, 0}}, {"FromUp", {100, 220}}, {"FromBottom", {100, -220}}};
    for (const auto& [effect, outside] : cases) {
        const auto panel =
            Spawn("at: [100, 0]\nsize: [300, 200]\nTweenMe: {offsetTween: 20, showEffect: " + effect + "}");
        panel->GetComponent<TweenMe>()->Show();
        // No time has run yet, so Show itself must put the panel at its starting point.
        EXPECT_EQ(panel->Rect()->AnchoredPosition(), outside) << effect;
        RunSeconds(0.45);
        EXPECT_EQ(panel->Rect()->AnchoredPosition(), Vec2(100, 0)) << effect;
        panel->GetComponent<TweenMe>()->CloseDisable();
        RunSeconds(0.35);
        EXPECT_EQ(panel->Rect()->AnchoredPosition(), outside) << effect;
        EXPECT_FALSE(panel->IsActive());
    }
}

TEST(TweenMe, APanelThatWasNeverShownLeavesAsFarAsOneThatWas) {
    const auto panel = Spawn("at: [100, 0]\nsize: [300, 200]\nTweenMe: {offsetTween: 20, showEffect: FromUp}");
    panel->GetComponent<TweenMe>()->Close();
    RunSeconds(0.35);
    EXPECT_EQ(panel->Rect()->AnchoredPosition(), Vec2(100, 220));
}

TEST(PlaneTweener, TheLastCallWinsEvenOverTheFirstShowsWaitingFrame) {
    const auto popup = Spawn("use: BarePopup\nactive: false", Spawn("use: ScreenCanvas"));
    const auto tweener = popup->GetComponent<PlaneTweener>();
    std::string calls;
    tweener->Show([&] { calls += "shown "; });
    EXPECT_EQ(FrostOverlay::Instance()->Owner().Parent(), popup->Parent());
    // No frame runs between Show and Close, so the pending show must be dropped together with its
    // callback: "shown " never reaches the string.
    tweener->Close([&] { calls += "closed "; });
    RunSeconds(1);
    EXPECT_FALSE(popup->IsActive());

    // Here the popup is already inactive and the Show that follows wins, so "closed again " is
    // missing from the result too.
    tweener->Close([&] { calls += "closed again "; });
    tweener->Show([&] { calls += "reopened"; });
    RunSeconds(1);
    EXPECT_TRUE(popup->IsActive());
    EXPECT_EQ(calls, "closed reopened");
}

TEST(TweenMeNonUI, EveryEffectCanBeClosed) {
    for (const auto effect : EnumValues<TweenMeNonUI::ShowEffect>()) {
        const auto object =
            Spawn("TweenMeNonUI: {showOnEnable: true, loop: true, showEffect: " + EnumName(effect) + "}");
        // A looping effect has no end of its own, so closing must replace it and still deactivate
        // the object within 0.35 seconds.
        object->GetComponent<TweenMeNonUI>()->CloseDisable();
        RunSeconds(0.35);
        EXPECT_FALSE(object->IsActive()) << EnumName(effect);
    }
}

TEST(QelTween, AGroupFadeEndsExactlyOnItsTargetAndThenLetsGo) {
    const auto group = SpawnComponent<CanvasGroup>();
    // A duration of zero applies the target within the call, before any frame.
    QelTween::Instance()->CrossFadeAlpha(group, 0.7f, 0);
    EXPECT_EQ(group->alpha, 0.7f);
    QelTween::Instance()->CrossFadeAlpha(group, 0.1f, 0.5f);
    // 15 frames are half of the 0.5 seconds, so alpha is midway between 0.7 and 0.1.
    RunFrames(15);
    EXPECT_NEAR(group->alpha, 0.4f, 0.001f);
    RunFrames(16);
    EXPECT_EQ(group->alpha, 0.1f);
    // A fade still holding the group would overwrite this value in the next frame.
    group->alpha = 1;
    RunFrames();
    EXPECT_EQ(group->alpha, 1);
}

TEST(TweenPosition, ASegmentKeepsItsCurveInBothDirections) {
    // The first segment's x stays at its start.
    const auto object = Spawn(R"(
        _TweenPosition: {waypoints: [[0, 0], [4, 0], [4, 8]], durations: [0.5, 0.5], tweenCurves: [{x: 0}, {}], deactiveOnEnd: true})");
    std::vector<int> events;
    const auto mover = object->GetComponent<_TweenPosition>();
    mover->Tween(mover->waypoints, true, 2, [&](int point) { events.push_back(point); }, [&] { events.push_back(-1); });
    // The run goes backwards from (4, 8) with each 0.5 second segment taking a full second: after
    // 30 frames y is halfway from 8 to 0. At frame 90 the flat curve still holds x at 4, and by
    // frame 125 both segments are over.
    RunFrames(30);
    EXPECT_NEAR(object->Position().y, 4, 0.01f);
    RunFrames(60);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
    RunFrames(35);
    EXPECT_THAT(events, testing::ElementsAre(0, -1));
    EXPECT_FALSE(object->IsActive());
}

TEST(ProgressBar, DrawsNothingAMinimumOrTheShare) {
    const auto object =
        Spawn("size: 500\nProgressBar_Controller: {progressBarFill: Fill, sizeX: 400, sizeY: 20}\n/Fill: {}");
    // The bar is 400 wide: 0.5 gives 200 and 1.7 stops at 400. A share of 0.05 would be 20 but is
    // raised to 60, while 0.01 draws nothing, as do negative values and NaN.
    const std::pair<float, float> cases[] = {{0.01f, 0}, {0.05f, 60}, {0.5f, 200}, {1.7f, 400}, {-1, 0}, {NAN, 0}};
    for (const auto& [value, width] : cases) {
        object->GetComponent<ProgressBar_Controller>()->SetCurValue(value);
        EXPECT_FLOAT_EQ(object->Find("Fill")->Rect()->Size().x, width) << value;
        EXPECT_EQ(object->Find("Fill")->IsActive(), width > 0) << value;
    }
}

TEST(CountdownTimer, CountsWholeSecondsAndCallsBackOnce) {
    const auto timer =
        Spawn("size: 99\nactive: false\nLabel: {}\nCountdownTimer: {timeText: .}")->GetComponent<CountdownTimer>();
    int calls = 0;
    timer->StartTimer(3.5f, [&] { ++calls; });
    RunSeconds(1);
    // 2.5 seconds are left, and the fraction is dropped, not rounded up.
    EXPECT_EQ(timer->timeText->text, "2");
    // This runs 1.5 seconds past the end, where a repeated callback would show in the count.
    RunSeconds(4);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(timer->Owner().IsActive());
}

} // namespace

} // namespace zorbel
