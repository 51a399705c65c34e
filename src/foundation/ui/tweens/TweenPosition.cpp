/*
 * Moves an object along a list of points, one segment at a time, in two separate components. In
 * both, a Tween call stores the path state and puts the object on its first point, and OnFrame
 * then moves it by the time passed since startTime. At a segment's end the indices step on by the
 * direction, 1 or -1, until they leave the list. A new Tween call during a run starts over from
 * the state it sets.
 */
#include "foundation/ui/tweens/TweenPosition.h"

#include "foundation/ui/tweens/Progress.h"
#include "platform/device/AppInfo.h"
#include "platform/input/Input.h"

namespace zorbel {

COMPONENT(_TweenPosition);
COMPONENT(TweenPosition);

void _TweenPosition::Tween(std::vector<Vec3> points, bool reverse, float duration, std::function<void(int)> onReached,
                           Action onComplete) {
    if (onReached)
        onReachWaypoint.Add(this, std::move(onReached));
    // An empty onComplete leaves the listener of an earlier run in place.
    if (onComplete)
        completionListener = std::move(onComplete);
    waypoints = std::move(points);
    totalDuration = duration;
    tweenDirection = reverse ? -1 : 1;
    durationIndex = 0;

    // Of four points, a reverse run starts at 3 and heads for 2. With fewer than two points, or
    // with no durations, at() throws before isTweening is set.
    const int first = reverse ? static_cast<int>(waypoints.size()) - 1 : 0;
    startPostion = waypoints.at(first);
    currentWaypoint = first + tweenDirection;
    BeginSegment();
    Place(startPostion);
    isTweening = true;
}

void _TweenPosition::Tween(std::vector<Vec3> points, bool reverse, float duration, Action onComplete) {
    Tween(std::move(points), reverse, duration, {}, std::move(onComplete));
}

void _TweenPosition::Tween(std::vector<Vec3> points, bool reverse, float duration, std::function<void(int)> onReached) {
    Tween(std::move(points), reverse, duration, std::move(onReached), {});
}

void _TweenPosition::Tween(bool reverse, float duration, Action onComplete) {
    Tween(waypoints, reverse, duration, {}, std::move(onComplete));
}

void _TweenPosition::Tween(bool reverse) {
    Tween(waypoints, reverse, totalDuration, {}, {});
}

void _TweenPosition::BeginSegment() {
    startTime = Time::Scaled();
    endPosition = waypoints.at(currentWaypoint);
    // The shares are fractions: with a total of 4 seconds, 0.25 and 0.75 give segments of 1 and 3
    // seconds.
    singlePointDuration = totalDuration * durations.at(durationIndex);
}

void _TweenPosition::Place(Vec3 position) {
    useLocalPosition ? Owner().SetLocalPosition(position) : Owner().SetPosition(position);
}

void _TweenPosition::OnFrame() {
    if (!isTweening)
        return;
    const float progress = Progress(startTime, Time::Scaled(), singlePointDuration);
    // The lower index of the segment's two points picks the curves, so 1 to 2 and 2 to 1 both use
    // entry 1. The durations differ in this: they are taken from the front in either direction.
    const TweenCurve& curves = tweenCurves.at(std::min(currentWaypoint, currentWaypoint - tweenDirection));
    const Vec3 factor(curves.x.Evaluate(progress), curves.y.Evaluate(progress), curves.z.Evaluate(progress));
    Place(glm::mix(startPostion, endPosition, factor));
    if (progress < 1)
        return;

    startPostion = endPosition;
    currentWaypoint += tweenDirection;
    if (currentWaypoint < 0 || currentWaypoint >= std::ssize(waypoints)) {
        Finish();
        return;
    }
    ++durationIndex;
    // The clock restarts at this frame, so time past the end of the last segment is not carried
    // over.
    BeginSegment();
    // Raised last, so a handler can call Tween without its new state being overwritten here. The
    // final point raises onTweenComplete instead.
    onReachWaypoint.Raise(currentWaypoint);
}

// The flag is cleared first and the listener is called as a copy, since either callback may start
// the next run or replace the listener. SetActive comes after both and so has the last word on
// whether the object is active.
void _TweenPosition::Finish() {
    isTweening = false;
    onTweenComplete.Raise();
    if (const Action listener = completionListener)
        listener();
    Owner().SetActive(!deactiveOnEnd);
}

void TweenPosition::Tween(bool reverse, Action onComplete) {
    const int count = static_cast<int>(points.size());
    // Too short a path changes nothing: a run under way goes on, and onComplete is not called.
    if (count < 2)
        return;
    direction = reverse ? -1 : 1;
    startIndex = reverse ? count - 1 : 0;
    endIndex = startIndex + direction;
    const int pairs = count / 2;
    singlePointDuration = duration / static_cast<float>(pairs);
    Owner().SetLocalPosition(points[startIndex]);
    onTweenComplete = std::move(onComplete);
    startTime = Time::Scaled();
    isTweening = true;
}

void TweenPosition::Tween(std::vector<Vec3> path, float seconds, Action onComplete) {
    points = std::move(path);
    Tween(false, seconds, std::move(onComplete));
}

void TweenPosition::Tween(bool reverse, float seconds, Action onComplete) {
    duration = seconds;
    Tween(reverse, std::move(onComplete));
}

void TweenPosition::OnFrame() {
    if (isTweening)
        Advance();
    // For trying a path out.
    if (AppInfo::IsDebugBuild() && (Input::TypedText() == "a" || Input::TypedText() == "b"))
        Tween(Input::TypedText() == "b", {});
}

void TweenPosition::Advance() {
    const float progress = Progress(startTime, Time::Scaled(), singlePointDuration);
    Owner().SetLocalPosition(glm::mix(points.at(startIndex), points.at(endIndex), animCurve.Evaluate(progress)));
    if (progress < 1)
        return;
    startTime = Time::Scaled();
    startIndex = endIndex;
    endIndex += direction;
    // With three points going forward, the pairs are 0-1 and 1-2, and an endIndex of 3 ends the
    // run. The callback is moved out of the member before it is called, so it can start another
    // run with a callback of its own.
    isTweening = endIndex >= 0 && endIndex < std::ssize(points);
    if (!isTweening && onTweenComplete)
        std::exchange(onTweenComplete, {})();
}

} // namespace zorbel
