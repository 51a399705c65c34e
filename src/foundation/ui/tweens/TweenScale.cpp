/*
 * Every start ends up in Run, which stores the two scales, the callback and the start time;
 * OnFrame then sets the scale each frame until progress reaches 1. There is one set of state, so a
 * new start replaces a running tween, whose callback is then not called.
 */
#include "foundation/ui/tweens/TweenScale.h"

#include "foundation/QelLog.h"
#include "foundation/ui/tweens/Progress.h"

namespace zorbel {

COMPONENT(TweenScale);

void TweenScale::StartTween(float seconds, Action callback) {
    duration = seconds;
    StartTween(std::move(callback));
}

void TweenScale::StartTween(Vec3 first, Vec3 last, float seconds, Action callback) {
    from = first;
    to = last;
    StartTween(seconds, std::move(callback));
}

void TweenScale::ReverseTween(float seconds, Action callback) {
    duration = seconds;
    ReverseTween(std::move(callback));
}

void TweenScale::DelayTween(float seconds, Action callback) {
    onComplete = std::move(callback);
    StartRoutine(StartAfter(seconds));
}

Routine TweenScale::StartAfter(float seconds) {
    co_await Seconds(seconds);
    // The callback is read when the wait is over, so one stored meanwhile by another start is
    // used.
    StartTween(onComplete);
}

void TweenScale::Run(Vec3 first, Vec3 last, Action callback) {
    start = first;
    end = last;
    // Applied now, so the old scale does not last until the next OnFrame.
    Owner().SetLocalScale(start);
    onComplete = std::move(callback);
    isTweening = true;
    startTime = Time::Scaled();
}

void TweenScale::OnEnable() {
    if (showOnEnable)
        StartTween([this] { QelLog::Dbg("{} has been scaled in", Owner().name); });
}

void TweenScale::OnFrame() {
    if (!isTweening)
        return;
    const float progress = Progress(startTime, Time::Scaled(), duration);
    Owner().SetLocalScale(glm::mix(start, end, animCurve.Evaluate(progress)));
    // Updated before the callback, which may set it again through Run.
    isTweening = progress < 1;
    // Called as a copy, since it may start the next tween.
    if (!isTweening && onComplete)
        Action{onComplete}();
}

} // namespace zorbel
