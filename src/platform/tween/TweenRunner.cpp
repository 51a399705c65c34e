/*
 * Steps tweens and delayed calls once a frame. `StartTween` and the delay functions add a record
 * to one shared list, sorted by id; a handle carries just the id and looks the record up again for
 * each change. The frame hook takes a record through its delay, `begin`, its steps and the end of
 * its passes. Records that are over leave the list only after the whole walk, so callbacks may add
 * or cancel tweens while it is being stepped.
 */
#include "platform/tween/TweenRunner.h"

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Time.h"
#include "platform/tween/Curve.h"

#include <algorithm>
#include <memory>

namespace zorbel {

namespace {

/// Keeps the rounding of summed frame times from costing a frame.
constexpr double TIME_TOLERANCE = 1e-5;

// The owner is checked at the moment of the call. A default one does nothing when called, since
// its function is empty.
template <class... Args>
struct OwnedCallback {
    TweenOwner owner = nullptr;
    std::function<void(Args...)> call;

    void operator()(Args... args) const {
        // A copy, since the callback may replace itself.
        if (const auto callback = call; callback && !owner.IsGone())
            callback(args...);
    }
};

/// What every step of a running tween reads comes first, together, and what only its start and end read after it: a
/// chain steps some three hundred tweens a frame, each in memory of its own.
struct RunningTween {
    std::int64_t madeInFrame = 0;
    // The object or component given as the target, or the owner of an unbound call. Unset for a
    // global call, which therefore never ends this way.
    TweenOwner lifetime = nullptr;
    TweenOwner secondLifetime = nullptr;
    double length = 0;
    double delay = 0;
    // Counts the delay first, then starts over and counts the current pass.
    double elapsed = 0;
    Ease ease = Ease::Linear;
    float overshoot = 1;
    bool realTime = false;
    bool pingPong = false;
    bool backwards = false;
    bool paused = false;
    bool started = false;
    bool ended = false;

    TweenStep step;
    OwnedCallback<float> onUpdate;
    Curve curve;

    int id = 0;
    /// Negative for ever.
    int passesLeft = 1;
    Ref<SceneObject> object;
    std::function<TweenStep(SceneObject&)> begin;
    /// What a delayed call does at the end of each pass.
    Action call;
    OwnedCallback<> onStart, onComplete;

    bool IsOver() const { return ended || lifetime.IsGone() || secondLifetime.IsGone(); }
};

/// In order of id, which is the order of creation.
std::vector<std::unique_ptr<RunningTween>>& Tweens() {
    static std::vector<std::unique_ptr<RunningTween>> tweens;
    return tweens;
}

/// How many of the tweens are bound to the object in each slot, so that asking after an object with none, as a bubble
/// does when it goes, need not walk them all. A slot that a new object took may still count the old one's tweens until
/// the next step drops them, which costs only the walk.
std::vector<int>& BoundCounts() {
    static std::vector<int> counts;
    return counts;
}

bool MayBeBound(ObjectId object) {
    return object.slot < BoundCounts().size() && BoundCounts()[object.slot] > 0;
}

void Bind(ObjectId object) {
    if (object.slot >= BoundCounts().size())
        BoundCounts().resize(object.slot + 1);
    ++BoundCounts()[object.slot];
}

// Asks whether the id is set, not whether the object is alive: the tweens of a destroyed object
// must be counted off too, or its slot would stay above 0.
void Unbind(const RunningTween& tween) {
    if (tween.object.Id().IsSet())
        --BoundCounts()[tween.object.Id().slot];
}

// Ids only grow and new records go to the end, which keeps the list sorted for `Find`. A negative
// or NaN length becomes 0. The reference stays good while the list grows, since each record is
// allocated by itself.
RunningTween& Add(float seconds) {
    static int lastId = 0;
    RunningTween& tween = *Tweens().emplace_back(std::make_unique<RunningTween>());
    tween.id = ++lastId;
    tween.madeInFrame = Time::FrameCount();
    tween.length = seconds > 0 ? seconds : 0;
    return tween;
}

// Needs a target that has an object. The count goes by that object, but the lifetime by `given`,
// so a tween started on a component ends with the component.
RunningTween& AddBound(const TweenTarget& target, float seconds) {
    SceneObject& object = *target.object;
    RunningTween& tween = Add(seconds);
    tween.object = object;
    Bind(tween.object.Id());
    tween.lifetime.id = target.given;
    return tween;
}

// A binary search. A record that is over counts as not found even before it is removed, so late
// calls on a handle change nothing.
RunningTween* Find(int id) {
    const auto found = std::ranges::lower_bound(Tweens(), id, {}, [](const auto& tween) { return tween->id; });
    return found != Tweens().end() && (*found)->id == id && !(*found)->IsOver() ? found->get() : nullptr;
}

template <class Change>
TweenHandle With(int id, Change change) {
    if (RunningTween* tween = Find(id))
        change(*tween);
    return TweenHandle(id);
}

// `change` must not add tweens, since growth would invalidate the iterators of this walk.
template <class Change>
void WithAllOf(const TweenTarget& target, Change change) {
    if (!target.object || !MayBeBound(target.object.Id()))
        return;
    for (const auto& tween : Tweens())
        if (tween->object == target.object && !tween->IsOver())
            change(*tween);
}

void Show(RunningTween& tween, float share) {
    const float t = tween.backwards ? 1 - share : share;
    const float progress = tween.curve.Empty() ? Eased(tween.ease, t, tween.overshoot) : tween.curve.Evaluate(t);
    if (tween.step)
        tween.step(progress);
    // The step may have cancelled the tween or destroyed its object, and then no update is
    // reported.
    if (!tween.IsOver())
        tween.onUpdate(progress);
}

// `ended` is set before the callbacks, so the tween is already inactive during its last call.
// `completes` is remembered because that call can cancel a looping tween, which must then not
// complete.
void EndPass(RunningTween& tween) {
    if (tween.passesLeft > 0 && --tween.passesLeft == 0)
        tween.ended = true;
    const bool completes = tween.ended;
    // Time past the end counts for the next pass: with a length of 0.3, 0.32 leaves 0.02. The
    // upper limit keeps a long frame from piling up passes: 1.0 leaves 0.3, not 0.7.
    tween.elapsed = std::clamp(tween.elapsed - tween.length, 0.0, tween.length);
    tween.backwards = tween.pingPong && !tween.backwards;
    if (tween.call)
        tween.call();
    if (completes)
        tween.onComplete();
}

void Advance(RunningTween& tween) {
    const double delta = tween.realTime ? Time::UnscaledDelta() : Time::Delta();
    // While the game stands still, only what takes no time at all gets done.
    if (delta == 0 && tween.length + tween.delay > 0)
        return;
    tween.elapsed += delta;
    if (!tween.started) {
        if (tween.elapsed + TIME_TOLERANCE < tween.delay)
            return;
        // Time past the delay already belongs to the tween: with a delay of 0.5, 0.52 starts it at
        // 0.02.
        tween.elapsed = std::max(tween.elapsed - tween.delay, 0.0);
        tween.started = true;
        tween.onStart();
        // `onStart` may have ended the tween or destroyed the object that `begin` is about to use.
        if (tween.IsOver())
            return;
        if (tween.begin)
            tween.step = tween.begin(*tween.object);
    }
    // A length of 0 is at its end at once, so the division below never meets it. Passing 1 instead
    // of a quotient gives the exact end value.
    const bool atEnd = tween.elapsed + TIME_TOLERANCE >= tween.length;
    Show(tween, atEnd ? 1 : static_cast<float>(tween.elapsed / tween.length));
    if (atEnd && !tween.IsOver())
        EndPass(tween);
}

void UpdateTweens() {
    auto& tweens = Tweens();
    // By index, with the size read anew each time, since callbacks may add tweens and so move the
    // list's storage. `madeInFrame` holds the new ones back until the next frame.
    for (size_t i = 0; i < tweens.size(); ++i) {
        RunningTween& tween = *tweens[i];
        if (tween.IsOver() || tween.paused || tween.madeInFrame == Time::FrameCount())
            continue;
        try {
            Advance(tween);
        } catch (...) {
            // A tween that throws is ended, so it fails once and not in every frame, and the
            // others still get their step.
            tween.ended = true;
            ReportFailure(tween.object.Get());
        }
    }
    std::erase_if(tweens, [](const auto& tween) {
        if (!tween->IsOver())
            return false;
        Unbind(*tween);
        return true;
    });
}

FrameHook hook(Phase::Tweens, &UpdateTweens);

} // namespace

// `given` can be read from `object` because `object` is declared before it.
TweenTarget::TweenTarget(const SceneObject* target) : object(const_cast<SceneObject*>(target)), given(object.Id()) {}

TweenTarget::TweenTarget(const Component* target) {
    if (target) {
        object = target->Owner();
        given = target->InstanceId();
    }
}

TweenHandle StartTween(const TweenTarget& target, float seconds, std::function<TweenStep(SceneObject&)> begin) {
    RunningTween& tween = AddBound(target, seconds);
    tween.begin = std::move(begin);
    return TweenHandle(tween.id);
}

bool TweenHandle::IsActive() const {
    return Find(id) != nullptr;
}

void TweenHandle::Cancel() const {
    With(id, [](auto& tween) { tween.ended = true; });
}

void TweenHandle::Pause() const {
    With(id, [](auto& tween) { tween.paused = true; });
}

void TweenHandle::Resume() const {
    With(id, [](auto& tween) { tween.paused = false; });
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    return With(id, [&](auto& tween) { tween.ease = ease; });
}

TweenHandle TweenHandle::SetEase(const Curve& curve) const {
    return With(id, [&](auto& tween) { tween.curve = curve; });
}

TweenHandle TweenHandle::SetOvershoot(float overshoot) const {
    return With(id, [&](auto& tween) { tween.overshoot = overshoot; });
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    return With(id, [&](auto& tween) { tween.delay = seconds > 0 ? seconds : 0; });
}

TweenHandle TweenHandle::SetRealTime(bool realTime) const {
    return With(id, [&](auto& tween) { tween.realTime = realTime; });
}

TweenHandle TweenHandle::Loop(int count) const {
    return With(id, [&](auto& tween) { tween.passesLeft = count; });
}

// Each way is a pass: 3 gives 6, every second one backwards, so it ends on the start value. -1
// gives -2, which is still for ever.
TweenHandle TweenHandle::PingPong(int count) const {
    return With(id, [&](auto& tween) {
        tween.pingPong = true;
        tween.passesLeft = 2 * count;
    });
}

TweenHandle TweenHandle::OnStart(TweenOwner owner, std::function<void()> callback) const {
    return With(id, [&](auto& tween) { tween.onStart = {owner, std::move(callback)}; });
}

TweenHandle TweenHandle::OnUpdate(TweenOwner owner, std::function<void(float)> callback) const {
    return With(id, [&](auto& tween) { tween.onUpdate = {owner, std::move(callback)}; });
}

TweenHandle TweenHandle::OnComplete(TweenOwner owner, std::function<void()> callback) const {
    return With(id, [&](auto& tween) { tween.onComplete = {owner, std::move(callback)}; });
}

TweenHandle TweenHandle::OwnedBy(TweenOwner owner) const {
    return With(id, [&](auto& tween) { tween.secondLifetime = owner; });
}

TweenHandle Tween::Delay(TweenTarget target, float seconds, std::function<void()> call) {
    RunningTween& tween = AddBound(target, seconds);
    tween.call = std::move(call);
    return TweenHandle(tween.id);
}

TweenHandle Tween::DelayUnbound(TweenOwner owner, float seconds, std::function<void()> call) {
    RunningTween& tween = Add(seconds);
    tween.lifetime = owner;
    tween.call = std::move(call);
    return TweenHandle(tween.id);
}

TweenHandle Tween::DelayGlobal(float seconds, std::function<void()> call) {
    return DelayUnbound(nullptr, seconds, std::move(call));
}

void Tween::Cancel(int id) {
    TweenHandle(id).Cancel();
}

// No id becomes 0, which matches no tween, as ids start at 1.
void Tween::Cancel(std::optional<int> id) {
    Cancel(id.value_or(0));
}

void Tween::CancelAll(TweenTarget target) {
    WithAllOf(target, [](auto& tween) { tween.ended = true; });
}

void Tween::PauseAll(TweenTarget target) {
    WithAllOf(target, [](auto& tween) { tween.paused = true; });
}

void Tween::ResumeAll(TweenTarget target) {
    WithAllOf(target, [](auto& tween) { tween.paused = false; });
}

bool Tween::IsTweening(int id) {
    return Find(id) != nullptr;
}

bool Tween::IsTweening(TweenTarget target) {
    bool found = false;
    WithAllOf(target, [&](auto&) { found = true; });
    return found;
}

} // namespace zorbel
