#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <optional>
#include <vector>

namespace zorbel {

class Component;
class Curve;
class SceneObject;

/// What a tween is bound to: an object, or a component standing for its object. Pass a pointer, reference or `Ref`.
struct TweenTarget {
    TweenTarget(const SceneObject* target);
    TweenTarget(const Component* target);
    TweenTarget(const SceneObject& target) : TweenTarget(&target) {}
    TweenTarget(const Component& target) : TweenTarget(&target) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.Get()) {}

    Ref<SceneObject> object;
    /// The component, or else the object.
    ObjectId given;
};

/// Whoever a callback belongs to, usually `this`. With `nullptr` it belongs to nobody and must not hold on to objects.
struct TweenOwner {
    TweenOwner(const Object* owner) : id(owner ? owner->InstanceId() : ObjectId{}) {}
    TweenOwner(const Object& owner) : id(owner.InstanceId()) {}
    template <class T>
    TweenOwner(const Ref<T>& owner) : id(owner.Id()) {}

    bool IsGone() const { return id.IsSet() && !id.IsAlive(); }

    ObjectId id;
};

/// Sets up a tween that was just made, and names it afterwards. Harmless to use once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(int id) : id(id) {}

    /// Never 0 and never used again.
    int Id() const { return id; }
    /// Waiting, running or paused.
    bool IsActive() const;
    void Cancel() const;
    void Pause() const;
    void Resume() const;

    /// Linear unless set.
    TweenHandle SetEase(Ease ease) const;
    /// An empty curve leaves the ease as it is.
    TweenHandle SetEase(const Curve& curve) const;
    TweenHandle SetOvershoot(float overshoot) const;
    /// The start value of a move, scale or fade is read when the delay is over.
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetRealTime(bool realTime = true) const;
    /// Runs `count` times, for ever by default. A delayed call is made each time; other tweens complete at the end.
    TweenHandle Loop(int count = -1) const;
    /// There and back `count` times, for ever by default.
    TweenHandle PingPong(int count = -1) const;

    /// Callbacks are skipped once their `owner` is destroyed. They may be empty.
    TweenHandle OnStart(TweenOwner owner, std::function<void()> callback) const;
    /// After each step, with the eased progress.
    TweenHandle OnUpdate(TweenOwner owner, std::function<void(float)> callback) const;
    TweenHandle OnComplete(TweenOwner owner, std::function<void()> callback) const;
    /// Ends the tween with `owner` too: for a value tween or delayed call on another object that uses `this`.
    TweenHandle OwnedBy(TweenOwner owner) const;

private:
    int id = 0;
};

/// Changes over time and delayed calls. From the next frame on, tweens step once a frame in the order they were made,
/// in game time unless told otherwise. They run on inactive objects and end with destroyed ones. A tween passes its
/// exact end value before it completes, and never completes when cancelled.
///
///     Tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete(this, [this] { Close(); });
namespace Tween {

TweenHandle Move(TweenTarget target, Vec3 to, float seconds);
TweenHandle MoveX(TweenTarget target, float to, float seconds);
TweenHandle MoveY(TweenTarget target, float to, float seconds);
TweenHandle MoveLocal(TweenTarget target, Vec3 to, float seconds);
TweenHandle MoveLocalX(TweenTarget target, float to, float seconds);
TweenHandle MoveLocalY(TweenTarget target, float to, float seconds);
/// The anchored position of a UI element.
TweenHandle MoveAnchored(TweenTarget target, Vec2 to, float seconds);
/// Four points a segment, in this order: start, the end's control, the start's control, end.
TweenHandle MoveBezier(TweenTarget target, const std::vector<Vec3>& points, float seconds);
TweenHandle MoveBezierLocal(TweenTarget target, const std::vector<Vec3>& points, float seconds);
/// Smoothly through every point.
TweenHandle MoveSpline(TweenTarget target, const std::vector<Vec3>& points, float seconds);
TweenHandle MoveSplineLocal(TweenTarget target, const std::vector<Vec3>& points, float seconds);

TweenHandle Scale(TweenTarget target, Vec3 to, float seconds);
TweenHandle Scale(TweenTarget target, float to, float seconds);
TweenHandle ScaleX(TweenTarget target, float to, float seconds);
TweenHandle ScaleY(TweenTarget target, float to, float seconds);

/// To local angles in degrees, the short way round.
TweenHandle Rotate(TweenTarget target, Vec3 to, float seconds);
TweenHandle RotateZ(TweenTarget target, float to, float seconds);
/// By any number of degrees about the local z axis, anticlockwise.
TweenHandle Spin(TweenTarget target, float degrees, float seconds);

/// The alpha of the object's canvas group or, without one, of what it draws.
TweenHandle Alpha(TweenTarget target, float to, float seconds);
/// The colour of what the object draws: its image, label, sprite or skeleton.
TweenHandle Tint(TweenTarget target, Color to, float seconds);

TweenHandle Value(TweenTarget target, float from, float to, float seconds, std::function<void(float)> step);
TweenHandle Value(TweenTarget target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> step);
TweenHandle Value(TweenTarget target, Vec3 from, Vec3 to, float seconds, std::function<void(Vec3)> step);
TweenHandle Value(TweenTarget target, Color from, Color to, float seconds, std::function<void(Color)> step);

/// A call bound to the target. A delay of 0 means the next frame; equal delays fire in order.
TweenHandle Delay(TweenTarget target, float seconds, std::function<void()> call);
/// A call bound to no object, which `CancelAll` therefore spares. It still ends with its `owner`.
TweenHandle DelayUnbound(TweenOwner owner, float seconds, std::function<void()> call);
/// A call that outlives every object and scene. It must hold `Ref`s, never `this`.
TweenHandle DelayGlobal(float seconds, std::function<void()> call);

void Cancel(int id);
void Cancel(std::optional<int> id);
/// Every tween and delayed call bound to the object.
void CancelAll(TweenTarget target);
void PauseAll(TweenTarget target);
void ResumeAll(TweenTarget target);
bool IsTweening(int id);
bool IsTweening(TweenTarget target);

} // namespace Tween

} // namespace zorbel
