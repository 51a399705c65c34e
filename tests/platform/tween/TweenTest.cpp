#include "platform/tween/Tween.h"
#include "platform/scene/Component.h"
#include "platform/scene/Time.h"
#include "platform/tween/Curve.h"
#include "platform/tween/PathMover.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

namespace zorbel {

using namespace test;

TEST(Tween, PassesTheExactEndValueBeforeItCompletesEvenOnAnInactiveObject) {
    const auto object = Spawn("active: false");
    for (Ease ease : EnumValues<Ease>()) {
        if (ease == Ease::Punch || ease == Ease::Shake)
            continue;
        float value = 0, atCompletion = 0;
        Tween::Value(object, 0.1f, 0.7f, 0.1f, [&](float v) { value = v; }).SetEase(ease).OnComplete(object, [&] {
            atCompletion = value;
        });
        RunFrames(5);
        EXPECT_EQ(atCompletion, 0) << EnumName(ease);
        RunFrames();
        EXPECT_EQ(atCompletion, 0.7f) << EnumName(ease);
        EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02f) << EnumName(ease);
    }
}

TEST(Tween, DelayedCallsWaitForTheNextFrameFireInOrderAndPrecedeATimedDestroy) {
    const auto object = SceneObject::Create("Object");
    std::string order;
    Tween::Delay(object, 0, [&] {
        order += "a";
        Tween::Delay(object, 0, [&] { order += "c"; });
    });
    Tween::Delay(object, 0, [&] { order += "b"; });
    Tween::Delay(object, 0.5f, [&] { order += "d"; });
    Destroy(object, 0.5f);
    RunFrames();
    EXPECT_EQ(order, "ab");
    RunSeconds(1);
    EXPECT_EQ(order, "abcd");
}

TEST(Tween, EachKindOfCancellingSparesTheOtherKindsOfCall) {
    const auto component = SpawnComponent<PathMover>();
    const auto doomed = SceneObject::Create("Doomed");
    std::string fired;
    Tween::Delay(component, 0.1f, [&] { fired += "bound "; }).OnComplete(component, [&] { fired += "completed "; });
    Tween::DelayUnbound(component, 0.1f, [&] { fired += "unbound "; });
    Tween::CancelAll(component->Owner());
    Tween::Delay(component, 0.1f, [&] { fired += "kept"; });
    component->CancelCalls();
    Tween::Delay(doomed, 0.1f, [&] { fired += "dead target "; });
    Tween::MoveX(component, 3, 0.1f).OnComplete(doomed, [&] { fired += "dead owner "; });
    DestroyNow(doomed);
    RunSeconds(0.2);
    EXPECT_EQ(fired, "unbound kept");
    EXPECT_EQ(component->Owner().Position().x, 3);
}

TEST(Tween, OnlyRealTimeTweensRunWhileTheGameStandsStill) {
    const auto object = SceneObject::Create("Object");
    Time::SetScale(0);
    Tween::MoveX(object, 1, 0.5f);
    Tween::MoveY(object, 1, 0.5f).SetDelay(0.25f).SetRealTime();
    object->SetPosition({0, -1, 0});
    RunSeconds(0.5);
    EXPECT_EQ(object->Position().x, 0);
    EXPECT_NEAR(object->Position().y, 0, 1e-3);
}

TEST(Tween, LoopsPingPongsAndCanCancelItselfFromItsCall) {
    const auto object = SceneObject::Create("Object");
    int calls = 0;
    TweenHandle repeating;
    repeating = Tween::Delay(object, 0.1f, [&] {
                    if (++calls == 3)
                        repeating.Cancel();
                }).Loop();
    const TweenHandle swing = Tween::MoveX(object, 2, 0.5f).PingPong(1);
    RunSeconds(0.75);
    EXPECT_NEAR(object->Position().x, 1, 1e-3);
    RunSeconds(0.25);
    EXPECT_EQ(object->Position().x, 0);
    EXPECT_FALSE(swing.IsActive());
    EXPECT_EQ(calls, 3);
}

TEST(Tween, ABezierListsTheEndsControlBeforeTheStarts) {
    const auto object = SceneObject::Create("Object");
    Tween::MoveBezier(object, {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {4, 0, 0}}, 1);
    RunFrames(2);
    EXPECT_GT(object->Position().y, 5 * object->Position().x);
    RunSeconds(1);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
}

TEST(Curve, IsSmoothWithoutOvershootingItsKeys) {
    const Curve curve({{0, 0}, {0.1f, 1}, {0.8f, 1.1f}, {1, 0}});
    for (float t = -0.5f; t < 1.5f; t += 0.01f) {
        EXPECT_GE(curve.Evaluate(t), -1e-6f);
        EXPECT_LE(curve.Evaluate(t), 1.1f + 1e-6f);
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
}

TEST(PathMover, ReportsEachWaypointInItsDirectionAndWaitsWhilePaused) {
    const auto mover =
        Spawn("PathMover: {points: [[0, 0], [1, 1], [2, 0]], speed: 4, reverse: true}")->GetComponent<PathMover>();
    std::vector<int> reached;
    mover->waypointReached.Add(mover.Get(), [&](int index) {
        reached.push_back(index);
        if (index == 1)
            mover->Pause();
    });
    mover->StartMove();
    RunSeconds(2);
    EXPECT_LT(Distance(mover->Owner().Position(), Vec3(1, 1, 0)), 1e-4);
    mover->Resume();
    RunSeconds(2);
    EXPECT_EQ(reached, (std::vector{2, 1, 0}));
    EXPECT_FALSE(mover->IsMoving());
}

} // namespace zorbel
