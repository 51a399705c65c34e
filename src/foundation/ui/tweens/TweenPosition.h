#pragma once

#include "platform/scene/ActionList.h"
#include "platform/tween/Curve.h"

#include <functional>
#include <vector>

namespace zorbel {

/// How each axis moves along one segment of a path.
struct TweenCurve {
    Curve x = Curve::FromEase(Ease::Linear);
    Curve y = Curve::FromEase(Ease::Linear);
    Curve z = Curve::FromEase(Ease::Linear);
    FIELDS(x, y, z)
};

using TweenPointReached = ActionList<int>;
using TweenComplete = ActionList<>;

/// Carries its object through two or more points in game time, with a curve for each axis of each segment.
class _TweenPosition : public Component {
public:
    /// One for each segment, in the order of the points.
    std::vector<TweenCurve> tweenCurves;
    std::vector<Vec3> waypoints;
    /// Each segment's share of the total, in the order of travel.
    std::vector<float> durations;
    float totalDuration = 0;
    bool deactiveOnEnd = false;
    bool useLocalPosition = false;
    /// With the index of the point that is headed for next.
    TweenPointReached onReachWaypoint;
    TweenComplete onTweenComplete;
    FIELDS(tweenCurves, waypoints, durations, totalDuration, deactiveOnEnd, useLocalPosition, onReachWaypoint,
           onTweenComplete)

    /// `onReached` is kept for later runs too. `onComplete` takes the place of the one before.
    void Tween(std::vector<Vec3> points, bool reverse, float duration, std::function<void(int)> onReached,
               Action onComplete);
    void Tween(std::vector<Vec3> points, bool reverse, float duration, Action onComplete);
    void Tween(std::vector<Vec3> points, bool reverse, float duration, std::function<void(int)> onReached);
    void Tween(bool reverse, float duration, Action onComplete);
    void Tween(bool reverse);

private:
    void OnFrame() override;
    void BeginSegment();
    void Place(Vec3 position);
    void Finish();

    Action completionListener;
    bool isTweening = false;
    int durationIndex = 0;
    int tweenDirection = 1;
    int currentWaypoint = 0;
    double startTime = 0;
    float singlePointDuration = 0;
    Vec3 startPostion{0};
    Vec3 endPosition{0};
};

/// Carries its object through local positions in game time, with one curve for all segments.
class TweenPosition : public Component {
public:
    std::vector<Vec3> points;
    /// A segment takes this divided by half the number of points, rounded down.
    float duration = 0;
    Curve animCurve = Curve::FromEase(Ease::Linear);
    FIELDS(points, duration, animCurve)

    void Tween(bool reverse, Action onComplete);
    void Tween(std::vector<Vec3> path, float seconds, Action onComplete);
    void Tween(float seconds, Action onComplete) { Tween(false, seconds, std::move(onComplete)); }
    void Tween(bool reverse, float seconds, Action onComplete);

private:
    void OnFrame() override;
    void Advance();

    bool isTweening = false;
    int startIndex = 0;
    int endIndex = 0;
    int direction = 1;
    double startTime = 0;
    float singlePointDuration = 0;
    Action onTweenComplete;
};

} // namespace zorbel
