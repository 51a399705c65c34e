/*
 * Runs tweens, eases, curves, gradients and a path mover and checks the values they give. The
 * tween tests start tweens on a scene object or component and then step the game with RunFrames or
 * RunSeconds, since values and calls arrive as frames run and not when a tween is made. Callbacks
 * write to locals captured by reference, so those locals must outlive the frames that are run. The
 * ease and curve tests mostly evaluate at chosen times without running frames, and compare exactly
 * where a key or an end must be hit.
 */
#include "platform/tween/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Time.h"
#include "platform/tween/Appearance.h"
#include "platform/tween/Curve.h"
#include "platform/tween/Path.h"
#include "platform/tween/PathMover.h"
#include "support/Harness.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <set>

namespace zorbel {

using namespace test;

TEST(Tween, PassesTheExactEndValueBeforeItCompletesEvenOnAnInactiveObject) {
    const auto object = Spawn("active: false");
    for (Ease ease : EnumValues<Ease>()) {
        // These two come back to 0 at their end, so they would not finish on 0.7.
        if (ease == Ease::Punch || ease == Ease::Shake)
            continue;
        float value = 0, atCompletion = 0;
        Tween::Value(object, 0.1f, 0.7f, 0.1f, [&](float v) { value = v; }).SetEase(ease).OnComplete(object, [&] {
            atCompletion = value;
        });
        // A tween of 0.1 seconds ends on its sixth frame: after five the completion has not run,
        // and atCompletion still holds its first 0.
        RunFrames(5);
        EXPECT_EQ(atCompletion, 0) << EnumName(ease);
        RunFrames();
        EXPECT_EQ(atCompletion, 0.7f) << EnumName(ease);
        // Setting the exact end value could hide a jump in the last step, so the ease must also
        // come close to 1 just before its end.
        EXPECT_NEAR(Eased(ease, 0.9999f), 1, 0.02f) << EnumName(ease);
    }
}

TEST(Tween, EachKindEndsExactlyOnItsTarget) {
    const auto object = Spawn("{size: 10, SpriteRenderer: {}}");
    // The condition is tested inside the completion call, so it also proves that the last value
    // was set before that call. Running the frames before returning keeps the captured locals
    // alive.
    const auto check = [&](TweenHandle tween, const std::function<bool()>& reached, const char* kind) {
        bool completed = false;
        tween.OnComplete(object, [&] {
            EXPECT_TRUE(reached()) << kind;
            completed = true;
        });
        RunSeconds(0.5);
        EXPECT_TRUE(completed) << kind;
    };
    check(Tween::Scale(object, 3, 0.25f), [&] { return object->LocalScale() == Vec3(3); }, "scale");
    // The checks share one object, so x and z still hold the 3 that the scale before left there.
    check(Tween::ScaleY(object, 0.5f, 0.25f), [&] { return object->LocalScale() == Vec3(3, 0.5f, 3); }, "scale y");
    check(
        Tween::MoveLocal(object, {1, 2, 3}, 0.25f), [&] { return object->LocalPosition() == Vec3(1, 2, 3); },
        "local move");
    check(
        Tween::MoveAnchored(object, {5, 6}, 0.25f), [&] { return object->Rect()->AnchoredPosition() == Vec2(5, 6); },
        "anchored move");
    check(
        Tween::Tint(object, Color::FromHex(0x336699), 0.25f),
        [&] { return object->GetComponent<SpriteRenderer>()->color == Color::FromHex(0x336699); }, "tint");
    check(Tween::Alpha(object, 0.25f, 0.25f), [&] { return Appearance::AlphaOf(*object) == 0.25f; }, "alpha");
    check(Tween::RotateZ(object, 90, 0.25f), [&] { return std::abs(object->LocalAngle() - 90) < 1e-3f; }, "rotation");
    Vec2 pair;
    check(
        Tween::Value(object, Vec2(1, 2), Vec2(3, 4), 0.25f, [&](Vec2 value) { pair = value; }),
        [&] { return pair == Vec2(3, 4); }, "value");
}

TEST(Tween, TurnsTheShortWayRoundOrSpinsAsFarAsAsked) {
    const auto object = Spawn("angle: 10");
    // From 10 to 300 the short way is 70 degrees backwards, so halfway is 10 - 35 = -25, which
    // reads as 335. The long way would read 155.
    Tween::RotateZ(object, 300, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(object->LocalAngle(), 335, 1e-3);
    RunSeconds(0.5);
    float least = 360;
    // Half of 720 is one whole turn, so the angle reads 300 both midway and at the end, just as if
    // nothing had moved. The least angle seen shows that the object really went round past zero.
    Tween::Spin(object, 720, 1).OnUpdate(object, [&](float) { least = std::min(least, object->LocalAngle()); });
    RunSeconds(0.5);
    EXPECT_NEAR(object->LocalAngle(), 300, 1e-2);
    RunSeconds(0.5);
    EXPECT_NEAR(object->LocalAngle(), 300, 1e-2);
    EXPECT_LT(least, 10);
}

TEST(Tween, ASplinePassesThroughEveryPoint) {
    const std::vector<Vec3> points = {{0, 0, 0}, {1, 2, 0}, {3, -1, 0}, {4, 0, 0}};
    const Path path = Path::Spline(points);
    ASSERT_EQ(path.WaypointDistances().size(), points.size());
    // PointAt takes a fraction of the whole length, while the waypoint distances are lengths along
    // the path, hence the division.
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(Distance(path.PointAt(path.WaypointDistances()[i] / path.Length()), points[i]), 1e-3f) << i;

    const auto object = SceneObject::Create("Object");
    Tween::MoveSpline(object, points, 1);
    RunSeconds(1);
    EXPECT_EQ(object->Position(), points.back());
}

TEST(Tween, StepsInTheOrderOfMakingSoTheLaterOfTwoOnOneValueWins) {
    const auto object = SceneObject::Create("Object");
    Tween::MoveX(object, 2, 1);
    Tween::MoveX(object, 1, 1);
    RunSeconds(0.5);
    // The later one starts from where the earlier one's first step has put the object.
    const float start = 2 * Time::STEP;
    // With 60 steps to the second, start is 0.0333 and the middle is 0.0333 + 0.9667 / 2 = 0.5167.
    // Reading the start when the tween is made would give 0.5 instead.
    EXPECT_NEAR(object->Position().x, start + (1 - start) / 2, 1e-4);
    RunSeconds(0.5);
    EXPECT_EQ(object->Position().x, 1);
}

TEST(Tween, HoldsWhilePausedAndGoesOnFromThere) {
    const auto object = SceneObject::Create("Object");
    const TweenHandle single = Tween::MoveX(object, 1, 1);
    Tween::MoveY(object, 1, 1);
    RunSeconds(0.5);
    single.Pause();
    RunSeconds(1);
    EXPECT_NEAR(object->Position().x, 0.5f, 1e-3);
    EXPECT_EQ(object->Position().y, 1);
    // A paused tween still counts as active, though its time has long run out.
    EXPECT_TRUE(single.IsActive());

    Tween::PauseAll(object);
    // This tween was paused by its own handle and then by PauseAll, and a single Resume sets it
    // going: pauses do not add up.
    single.Resume();
    RunSeconds(0.25);
    Tween::PauseAll(object);
    RunSeconds(1);
    EXPECT_NEAR(object->Position().x, 0.75f, 1e-3);
    Tween::ResumeAll(object);
    RunSeconds(0.25);
    EXPECT_EQ(object->Position().x, 1);
    EXPECT_FALSE(single.IsActive());
}

TEST(Tween, OfNoLengthCompletesInTheNextFrameEvenWhileTheGameStandsStill) {
    const auto object = SceneObject::Create("Object");
    Time::SetScale(0);
    float value = 0;
    bool completed = false;
    // The completion records whether the value had already reached 5, so the order of the two
    // calls is tested as well. Neither may run inside this statement.
    Tween::Value(object, 0, 5, 0, [&](float v) { value = v; }).OnComplete(object, [&] { completed = value == 5; });
    EXPECT_FALSE(completed);
    RunFrames();
    EXPECT_TRUE(completed);
}

TEST(Tween, LoopsAsOftenAsAskedAndCompletesOnce) {
    const auto object = SceneObject::Create("Object");
    int completions = 0;
    // The count is of runs in all, not of repeats after the first. Two runs of 0.5 seconds start
    // from 0 each time, so at 0.75 the second is halfway, at 0.5.
    Tween::MoveX(object, 1, 0.5f).Loop(2).OnComplete(object, [&] { ++completions; });
    RunSeconds(0.75);
    EXPECT_NEAR(object->Position().x, 0.5f, 1e-3);
    EXPECT_EQ(completions, 0);
    RunSeconds(0.5);
    EXPECT_EQ(object->Position().x, 1);
    EXPECT_EQ(completions, 1);
}

TEST(Tween, NeverUsesAnIdAgain) {
    const auto object = SceneObject::Create("Object");
    const TweenHandle first = Tween::Delay(object, 0, {});
    RunFrames();
    EXPECT_FALSE(first.IsActive());
    std::set<int> ids = {first.Id()};
    for (int i = 0; i < 100; ++i) {
        // Odd turns make tweens of no length and even ones tweens of a second, so some end at once
        // while others go on, and new ids are handed out among both.
        const TweenHandle next = Tween::MoveX(object, 1, i % 2 ? 0 : 1);
        EXPECT_TRUE(ids.insert(next.Id()).second);
        EXPECT_NE(next.Id(), 0);
        RunFrames();
    }
    // Cancelling a tween that has ended, by id or by handle, is allowed and leaves the object's
    // running tweens alone.
    Tween::Cancel(first.Id());
    first.Cancel();
    EXPECT_TRUE(Tween::IsTweening(object));
}

TEST(Ease, OvershootsAsFarAsItIsToldAndEndsOnItsEnds) {
    const auto peak = [](Ease ease, float overshoot) {
        float most = 0;
        // A step of 1/256 is exact in a float, so t lands on 1 itself and the end is sampled too.
        for (float t = 0; t <= 1; t += 1 / 256.f)
            most = std::max(most, Eased(ease, t, overshoot));
        return most;
    };
    for (Ease ease : {Ease::OutBack, Ease::OutElastic, Ease::InOutBack}) {
        EXPECT_GT(peak(ease, 2), peak(ease, 1) + 0.01f) << EnumName(ease);
        EXPECT_GT(peak(ease, 1), 1.01f) << EnumName(ease);
        // An overshoot of 0 keeps even these eases from passing 1, beyond rounding.
        EXPECT_LE(peak(ease, 0), 1 + 1e-6f) << EnumName(ease);
    }
    // A tween that is not told how far swings as far as the ease does by itself.
    const auto object = SceneObject::Create("Object");
    float most = 0;
    Tween::Value(object, 0, 1, 1, [&](float v) { most = std::max(most, v); }).SetEase(Ease::OutBack);
    RunSeconds(1.5f);
    // Frames sample the curve more coarsely than peak does, so the two maxima may differ a little.
    // Matching the peak for 1 shows that 1 is the default overshoot.
    EXPECT_NEAR(most, peak(Ease::OutBack, 1), 0.01f);
    for (Ease ease : EnumValues<Ease>()) {
        EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f) << EnumName(ease);
        // Punch and Shake end where they began, at 0.
        EXPECT_NEAR(Eased(ease, 1), ease == Ease::Punch || ease == Ease::Shake ? 0 : 1, 1e-6f) << EnumName(ease);
    }
}

TEST(Tween, DelayedCallsWaitForTheNextFrameFireInOrderAndPrecedeATimedDestroy) {
    const auto object = SceneObject::Create("Object");
    std::string order;
    Tween::Delay(object, 0, [&] {
        order += "a";
        // Made while the frame's calls are running, this one still waits for the next frame, so
        // the first frame gives "ab" and not "abc".
        Tween::Delay(object, 0, [&] { order += "c"; });
    });
    Tween::Delay(object, 0, [&] { order += "b"; });
    Tween::Delay(object, 0.5f, [&] { order += "d"; });
    // The destroy falls due at the same time as the call that adds "d", which must still come
    // first, as a call bound to the object is lost once the object is gone.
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
    // Takes the bound call along with its completion, but leaves the unbound one.
    Tween::CancelAll(component->Owner());
    Tween::Delay(component, 0.1f, [&] { fired += "kept"; });
    // Spares calls made through Tween: both "kept", made after CancelAll, and "unbound" still
    // fire. So it was CancelAll that stopped "bound".
    component->CancelCalls();
    Tween::Delay(doomed, 0.1f, [&] { fired += "dead target "; });
    // The completion belongs to another object than the tween does. Destroying that object drops
    // only the completion, and the move still reaches 3.
    Tween::MoveX(component, 3, 0.1f).OnComplete(doomed, [&] { fired += "dead owner "; });
    DestroyNow(doomed);
    RunSeconds(0.2);
    EXPECT_EQ(fired, "unbound kept");
    EXPECT_EQ(component->Owner().Position().x, 3);
}

TEST(Tween, AnObjectsTweensAreFoundForCancellingWhileAnyOfThemLasts) {
    const auto object = Spawn("{}"), other = Spawn("{}");
    const TweenHandle brief = Tween::MoveX(object, 1, 0.05f), lasting = Tween::MoveY(object, 1, 1);
    Tween::MoveY(other, 1, 0.05f);
    RunSeconds(0.2);
    ASSERT_FALSE(brief.IsActive());
    EXPECT_FALSE(Tween::IsTweening(other));
    // The brief tween on this object has ended, but the lasting one must still be found. The other
    // object, whose only tween has ended, has none.
    EXPECT_TRUE(Tween::IsTweening(object));
    Tween::CancelAll(object);
    EXPECT_FALSE(lasting.IsActive());
    // Once all have ended, new ones are found as the first were.
    RunFrames();
    const TweenHandle again = Tween::MoveX(object, 2, 1);
    Tween::PauseAll(object);
    RunSeconds(0.2);
    // Paused before its first step, the new tween leaves x at the 1 where the brief one ended.
    EXPECT_EQ(object->Position().x, 1);
    Tween::CancelAll(object);
    EXPECT_FALSE(again.IsActive());
}

TEST(Tween, EndsWithTheComponentThatItWasGivenAndWithTheOwnerThatItNamed) {
    const auto mover = SpawnComponent<PathMover>();
    const auto object = Ref<SceneObject>(&mover->Owner()), other = SceneObject::Create("Other");
    // The first tween is bound to the component and not to its object, so it ends with the
    // component although the object lives on. The second moves the object but ends with the owner
    // it names.
    const TweenHandle ended[] = {Tween::MoveX(mover, 1, 1), Tween::MoveY(object, 1, 1).OwnedBy(other),
                                 Tween::DelayUnbound(other, 1, [] { ADD_FAILURE() << "called"; })};
    const TweenHandle kept = Tween::Scale(object, 2, 1);
    RunFrames();
    DestroyNow(mover);
    DestroyNow(other);
    for (const TweenHandle& tween : ended)
        EXPECT_FALSE(tween.IsActive());
    RunSeconds(1);
    // Each move ran for one frame before its owner went, covering one step of a distance of 1 in 1
    // second. An ended tween leaves the value there, neither finishing the move nor undoing it.
    EXPECT_EQ(object->Position(), Vec3(Time::STEP, Time::STEP, 0));
    EXPECT_EQ(object->LocalScale(), Vec3(2));
    EXPECT_FALSE(kept.IsActive());
}

TEST(Tween, OnlyRealTimeTweensRunWhileTheGameStandsStill) {
    const auto object = SceneObject::Create("Object");
    Time::SetScale(0);
    Tween::MoveX(object, 1, 0.5f);
    Tween::MoveY(object, 1, 0.5f).SetDelay(0.25f).SetRealTime();
    // Moved after the tweens are made, to show that a delayed tween reads its start when it
    // begins. After the 0.25 seconds of delay it is halfway from -1 to 1, at 0; a start read
    // earlier would give 0.5.
    object->SetPosition({0, -1, 0});
    RunSeconds(0.5);
    EXPECT_EQ(object->Position().x, 0);
    EXPECT_NEAR(object->Position().y, 0, 1e-3);
}

TEST(Tween, LoopsPingPongsAndCanCancelItselfFromItsCall) {
    const auto object = SceneObject::Create("Object");
    int calls = 0;
    TweenHandle repeating;
    // The callback captures the handle by reference and first runs in a later frame, when the
    // handle has been assigned. Loop without a count repeats until cancelled, so the calls stop at
    // 3 where a second would have room for more.
    repeating = Tween::Delay(object, 0.1f, [&] {
                    if (++calls == 3)
                        repeating.Cancel();
                }).Loop();
    // One ping-pong is a way there and a way back of 0.5 seconds each: at 0.75 it is halfway back,
    // at 1, and at 1.0 it is on 0 again and ended.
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
    // The start's control is the third point, (0, 4, 0), so the path sets off upwards and y leads
    // x. Taken in plain order, the path would set off along x.
    EXPECT_GT(object->Position().y, 5 * object->Position().x);
    RunSeconds(1);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
}

TEST(Curve, IsSmoothWithoutOvershootingItsKeys) {
    // A climb of 10 per unit of time meets one of about 0.14 at the second key, where a plain
    // smooth spline would swing above the keys. The times run past both ends to cover the held
    // values too.
    const Curve curve({{0, 0}, {0.1f, 1}, {0.8f, 1.1f}, {1, 0}});
    for (float t = -0.5f; t < 1.5f; t += 0.01f) {
        EXPECT_GE(curve.Evaluate(t), -1e-6f);
        EXPECT_LE(curve.Evaluate(t), 1.1f + 1e-6f);
    }
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
}

TEST(Curve, HoldsItsEndsBeyondThemAndGivesZeroOrWhiteWithoutKeys) {
    const Curve curve({{0.2f, 3}, {0.6f, 1}, {0.9f, 2}});
    const Gradient gradient{{{0.2f, Color{1, 0, 0, 1}}, {0.9f, Color{0, 0, 1, 0.5f}}}};
    for (const float time : {-1.f, 0.f, 0.2f}) {
        EXPECT_EQ(curve.Evaluate(time), 3) << time;
        EXPECT_EQ(gradient.Evaluate(time), (Color{1, 0, 0, 1})) << time;
    }
    for (const float time : {0.9f, 1.f, 5.f}) {
        EXPECT_EQ(curve.Evaluate(time), 2) << time;
        EXPECT_EQ(gradient.Evaluate(time), (Color{0, 0, 1, 0.5f})) << time;
    }
    EXPECT_EQ(curve.Evaluate(0.6f), 1);
    // A single key makes no span to interpolate in, and its value is given as it is.
    EXPECT_EQ(Curve({{0.5f, 7}}).Evaluate(0.5f), 7);
    EXPECT_EQ(Curve().Evaluate(0.5f), 0);
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

// A pool's bursts are copies of one, and read the same keys rather than each their own.
TEST(Curve, ACopyReadsTheKeysOfWhatItCopiesAndGivesTheSameBits) {
    const Curve smooth({{0.2f, 3}, {0.6f, 1}, {0.9f, 2}}), eased({{0, 1}, {0.5f, 4}}, Ease::OutCubic);
    const Gradient gradient{{{0.2f, Color{1, 0, 0, 1}}, {0.9f, Color{0, 0, 1, 0.5f}}}};
    Curve copies[2];
    copies[0] = smooth;
    copies[1] = eased;
    Gradient copied;
    copied = gradient;
    // Comparing addresses shows that assignment shares the keys; equal values alone would not tell
    // sharing from copying.
    EXPECT_EQ(&copies[0].Keys(), &smooth.Keys());
    EXPECT_EQ(&copies[1].Keys(), &eased.Keys());
    EXPECT_EQ(&copied.Keys(), &gradient.Keys());
    for (float t = -0.1f; t < 1.1f; t += 0.05f) {
        // Comparing bits is stricter than comparing floats, which takes 0 and -0 as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(copies[0].Evaluate(t)),
                  std::bit_cast<std::uint32_t>(smooth.Evaluate(t)));
        EXPECT_EQ(std::bit_cast<std::uint32_t>(copies[1].Evaluate(t)), std::bit_cast<std::uint32_t>(eased.Evaluate(t)));
        EXPECT_EQ(copied.Evaluate(t), gradient.Evaluate(t));
    }
    EXPECT_TRUE(Curve(std::vector<Curve::Key>{}).Empty());
    EXPECT_TRUE(Curve().Keys().empty());
    EXPECT_TRUE(Gradient().Empty());
}

TEST(Curve, HasOneSlopeOnBothSidesOfEachKeyAndAcrossTheEndsOfARepeat) {
    constexpr float STEP = 1e-4f;
    // Takes the slope just before one time and just after another. The same key for both tests a
    // smooth join; 1 and 0 test the join between the end of a repeat and its start. Float rounding
    // of about 1e-7 over a step of 1e-4 adds errors near 1e-3, well within the 0.05 allowed.
    const auto slopes = [&](const Curve& curve, float before, float after) {
        return std::pair((curve.Evaluate(before) - curve.Evaluate(before - STEP)) / STEP,
                         (curve.Evaluate(after + STEP) - curve.Evaluate(after)) / STEP);
    };
    const Curve rising({{0, 0.2f}, {0.3f, 1}, {0.5f, 1.4f}, {0.7f, 1.5f}, {1, 0.2f}});
    for (const float key : {0.3f, 0.5f}) {
        const auto [left, right] = slopes(rising, key, key);
        // Two flat sides would also be equal, so the slope must be clearly upwards as well.
        EXPECT_GT(right, 0.5f) << key;
        EXPECT_NEAR(left, right, 0.05f) << key;
    }
    // Ending where it began, it comes back into its first key as it left it.
    const auto [left, right] = slopes(Curve({{0, 0.5f}, {0.4f, 1}, {0.6f, 0}, {1, 0.5f}}), 1, 0);
    EXPECT_GT(right, 1);
    EXPECT_NEAR(left, right, 0.05f);
}

// Two keys at one time make a step, which the time itself takes the later side of, in a curve of a few keys as in a
// long one, whose spans are found another way.
TEST(Curve, TakesEachTimeFromTheSpanThatHoldsItBesideAStep) {
    for (const int keys : {4, 12}) {
        std::vector<Curve::Key> step{{0, 0}, {0.5f, 0}, {0.5f, 1}};
        // Spreads the remaining keys evenly from the step to time 1, each 1 higher than the last.
        // With 4 keys that adds only (1, 2); with 12 it adds nine, from about (0.556, 2) to (1,
        // 10), so the last value is keys - 2.
        for (int i = 3; i < keys; ++i)
            step.push_back({0.5f + 0.5f * static_cast<float>(i - 2) / static_cast<float>(keys - 3), 1.f + (i - 2)});
        const Curve curve(step, Ease::Linear);
        EXPECT_EQ(curve.Evaluate(0.25f), 0) << keys;
        EXPECT_EQ(curve.Evaluate(0.5f), 1) << keys;
        // The largest float below 0.5 must still give the earlier side of the step.
        EXPECT_EQ(curve.Evaluate(std::nextafter(0.5f, 0.f)), 0) << keys;
        // Halfway between the step and the next key, so halfway from 1 to 2 whatever the number of
        // keys.
        EXPECT_FLOAT_EQ(curve.Evaluate(0.5f + 0.25f / static_cast<float>(keys - 3)), 1.5f) << keys;
        EXPECT_EQ(curve.Evaluate(1), static_cast<float>(keys - 2)) << keys;
    }
    const Gradient gradient{
        {{0, Color{1, 0, 0, 1}}, {0.5f, Color{1, 0, 0, 1}}, {0.5f, Color{0, 0, 1, 1}}, {1, Color{0, 0, 1, 1}}}};
    EXPECT_EQ(gradient.Evaluate(0.5f), (Color{0, 0, 1, 1}));
    EXPECT_EQ(gradient.Evaluate(0.25f), (Color{1, 0, 0, 1}));
}

TEST(PathMover, ReportsEachWaypointInItsDirectionAndWaitsWhilePaused) {
    const auto mover =
        Spawn("PathMover: {points: [[0, 0], [1, 1], [2, 0]], speed: 4, reverse: true}")->GetComponent<PathMover>();
    std::vector<int> reached;
    mover->waypointReached.Add(mover.Get(), [&](int index) {
        reached.push_back(index);
        // Pausing from inside the call must hold the mover at this waypoint, without the rest of
        // that frame's movement.
        if (index == 1)
            mover->Pause();
    });
    mover->StartMove();
    // At speed 4 this is time for 8 units, while the straight legs come to 2.83 together, so only
    // the pause keeps the mover at the middle point.
    RunSeconds(2);
    EXPECT_LT(Distance(mover->Owner().Position(), Vec3(1, 1, 0)), 1e-4);
    mover->Resume();
    RunSeconds(2);
    // In reverse the indices still count from the start of the list, and the waypoint it sets out
    // from is reported too. Resuming does not report 1 again.
    EXPECT_EQ(reached, (std::vector{2, 1, 0}));
    EXPECT_FALSE(mover->IsMoving());
}

} // namespace zorbel
