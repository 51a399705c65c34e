/*
 * Builds tweens of an object's place, scale, angles and looks, and of plain values. Each function
 * hands `StartTween` a starter, which takes the object and returns a step; the step is then called
 * with the progress and writes the value. Whatever depends on the object's state is read in the
 * starter, so it is read once and stays fixed for the steps.
 */
#include "platform/tween/Tween.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Appearance.h"
#include "platform/tween/Path.h"
#include "platform/tween/TweenRunner.h"

namespace zorbel {

namespace {

template <class T>
T Between(T from, T to, float progress) {
    // At 1 the target is returned itself, since the sum may miss it by rounding. Other progress is
    // not clamped: from 10 to 20, 1.1 gives 21, which lets eases overshoot.
    return progress == 1 ? to : from + (to - from) * progress;
}

// For colours this overload is preferred to the template.
Color Between(Color from, Color to, float progress) {
    return progress == 1 ? to : Lerp(from, to, progress);
}

/// Tweens a property of the object from whatever it is when the tween starts.
template <class T, class Get, class Set>
TweenHandle ToValueOf(const TweenTarget& target, Get get, Set set, T to, float seconds) {
    return StartTween(target, seconds, [=](SceneObject& object) -> TweenStep {
        // `from` is worked out when the starter runs, not when the tween is asked for. The step
        // keeps a reference to the object, so it must not be called after the object is gone.
        return [&object, set, to, from = T(std::invoke(get, object))](float progress) {
            std::invoke(set, object, Between(from, to, progress));
        };
    });
}

// A getter and setter as member pointers, so that the same helpers serve world position, local
// position and scale.
struct VectorProperty {
    Vec3 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec3);
};

constexpr VectorProperty POSITION{&SceneObject::Position, &SceneObject::SetPosition};
constexpr VectorProperty LOCAL_POSITION{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr VectorProperty SCALE{&SceneObject::LocalScale, &SceneObject::SetLocalScale};
constexpr int X = 0, Y = 1;

TweenHandle ToVector(const TweenTarget& target, VectorProperty property, Vec3 to, float seconds) {
    return ToValueOf(target, property.get, property.set, to, seconds);
}

TweenHandle ToAxis(const TweenTarget& target, VectorProperty property, int axis, float to, float seconds) {
    const auto get = [=](SceneObject& object) { return (object.*property.get)()[axis]; };
    const auto set = [=](SceneObject& object, float value) {
        // The vector is read anew at each step and only one component replaced. Tweens of X and Y
        // can therefore run together, and changes made elsewhere to the other axes survive.
        Vec3 vector = (object.*property.get)();
        vector[axis] = value;
        (object.*property.set)(vector);
    };
    return ToValueOf(target, get, set, to, seconds);
}

// The object's own position is not read: the first step puts it on the path, wherever it stood.
// Progress is a share of the length, so a linear ease gives an even speed.
TweenHandle Along(const TweenTarget& target, VectorProperty property, Path path, float seconds) {
    return StartTween(target, seconds, [property, path = std::move(path)](SceneObject& object) -> TweenStep {
        return [&object, property, path](float progress) { (object.*property.set)(path.PointAt(progress)); };
    });
}

/// `turn` gives the change of the local angles from what they are at the start.
TweenHandle Turn(const TweenTarget& target, float seconds, std::function<Vec3(Vec3)> turn) {
    return StartTween(target, seconds, [turn = std::move(turn)](SceneObject& object) -> TweenStep {
        // The starting angles are read once, and each step adds a share of the change to them.
        // Reading them back at every step would pile the shares up.
        const Vec3 from = object.LocalEuler();
        // All three angles are written, so two turns of one object at the same time overwrite each
        // other, even if they concern different axes.
        return [&object, from, by = turn(from)](float progress) { object.SetLocalEuler(from + by * progress); };
    });
}

// Both ends are given by the caller, so the starter leaves its object alone.
template <class T>
TweenHandle OfValue(const TweenTarget& target, T from, T to, float seconds, std::function<void(T)> step) {
    return StartTween(target, seconds, [=](SceneObject&) -> TweenStep {
        return [=](float progress) {
            // An empty `step` is allowed, and the tween then does nothing but run its time.
            if (step)
                step(Between(from, to, progress));
        };
    });
}

} // namespace

namespace Tween {

TweenHandle Move(TweenTarget target, Vec3 to, float seconds) {
    return ToVector(target, POSITION, to, seconds);
}

TweenHandle MoveX(TweenTarget target, float to, float seconds) {
    return ToAxis(target, POSITION, X, to, seconds);
}

TweenHandle MoveY(TweenTarget target, float to, float seconds) {
    return ToAxis(target, POSITION, Y, to, seconds);
}

TweenHandle MoveLocal(TweenTarget target, Vec3 to, float seconds) {
    return ToVector(target, LOCAL_POSITION, to, seconds);
}

TweenHandle MoveLocalX(TweenTarget target, float to, float seconds) {
    return ToAxis(target, LOCAL_POSITION, X, to, seconds);
}

TweenHandle MoveLocalY(TweenTarget target, float to, float seconds) {
    return ToAxis(target, LOCAL_POSITION, Y, to, seconds);
}

TweenHandle MoveAnchored(TweenTarget target, Vec2 to, float seconds) {
    // The target must have a rect transform, as `Rect` is used without a test both here and in the
    // setter.
    const auto get = [](SceneObject& object) { return object.Rect()->AnchoredPosition(); };
    const auto set = [](SceneObject& object, Vec2 value) { object.Rect()->SetAnchoredPosition(value); };
    return ToValueOf(target, get, set, to, seconds);
}

TweenHandle MoveBezier(TweenTarget target, const std::vector<Vec3>& points, float seconds) {
    // The path is built at the call, so later changes to `points` have no effect. Fewer than four
    // points make an empty path, whose every point is zero.
    return Along(target, POSITION, Path::Bezier(points), seconds);
}

TweenHandle MoveBezierLocal(TweenTarget target, const std::vector<Vec3>& points, float seconds) {
    return Along(target, LOCAL_POSITION, Path::Bezier(points), seconds);
}

TweenHandle MoveSpline(TweenTarget target, const std::vector<Vec3>& points, float seconds) {
    // The spline is left open, so it ends on the last point. Two points give a straight line.
    return Along(target, POSITION, Path::Spline(points), seconds);
}

TweenHandle MoveSplineLocal(TweenTarget target, const std::vector<Vec3>& points, float seconds) {
    return Along(target, LOCAL_POSITION, Path::Spline(points), seconds);
}

TweenHandle Scale(TweenTarget target, Vec3 to, float seconds) {
    return ToVector(target, SCALE, to, seconds);
}

TweenHandle Scale(TweenTarget target, float to, float seconds) {
    // Sets all three axes to the same value, z included.
    return Scale(target, Vec3(to), seconds);
}

TweenHandle ScaleX(TweenTarget target, float to, float seconds) {
    return ToAxis(target, SCALE, X, to, seconds);
}

TweenHandle ScaleY(TweenTarget target, float to, float seconds) {
    return ToAxis(target, SCALE, Y, to, seconds);
}

TweenHandle Rotate(TweenTarget target, Vec3 to, float seconds) {
    return Turn(target, seconds, [to](Vec3 from) {
        // Each axis turns by its own `DeltaAngle` from where it started.
        return Vec3(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z));
    });
}

TweenHandle RotateZ(TweenTarget target, float to, float seconds) {
    // X and y have no change, so they are held at their starting angles while the tween runs.
    return Turn(target, seconds, [to](Vec3 from) { return Vec3(0, 0, DeltaAngle(from.z, to)); });
}

TweenHandle Spin(TweenTarget target, float degrees, float seconds) {
    // The degrees are a change and not a target, and are taken as they are: 720 makes two full
    // turns and a negative number turns the other way.
    return Turn(target, seconds, [degrees](Vec3) { return Vec3(0, 0, degrees); });
}

TweenHandle Alpha(TweenTarget target, float to, float seconds) {
    // `SetAlpha` clamps, so an overshooting ease rests at 0 or 1. A UI element without any alpha
    // starts from 1 and gets its canvas group at the first step.
    return ToValueOf(target, &Appearance::AlphaOf, &Appearance::SetAlpha, to, seconds);
}

TweenHandle Tint(TweenTarget target, Color to, float seconds) {
    // The alpha of `to` is applied too. On an object without a canvas group this writes the same
    // field as `Alpha`, so the two should not run together. An object that draws nothing reads as
    // white and stays unchanged.
    return ToValueOf(target, &Appearance::ColorOf, &Appearance::SetColor, to, seconds);
}

TweenHandle Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> step) {
    // The values reach only `step`; no property of the object is written.
    return OfValue(target, from, to, seconds, std::move(step));
}

TweenHandle Value(TweenTarget target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> step) {
    return OfValue(target, from, to, seconds, std::move(step));
}

TweenHandle Value(TweenTarget target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> step) {
    return OfValue(target, from, to, seconds, std::move(step));
}

TweenHandle Value(TweenTarget target, Color from, Color to, float seconds, std::function<void(Color)> step) {
    // Goes through the colour overload of `Between`, so `step` receives exactly `to` when the
    // progress is 1.
    return OfValue(target, from, to, seconds, std::move(step));
}

} // namespace Tween

} // namespace zorbel
