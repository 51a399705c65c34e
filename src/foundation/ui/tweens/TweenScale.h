/*
 * Declares a component whose public fields configure the tween, while the private ones hold the
 * state of the current run.
 */
#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

namespace zorbel {

/// Scales its object from `from` to `to` along a curve, in game time.
class TweenScale : public Component {
public:
    Vec3 from{0};
    // Both scales default to zero, so at least one must be set for anything to show.
    Vec3 to{0};
    float duration = 0.5f;
    Curve animCurve = Curve::FromEase(Ease::Linear);
    bool showOnEnable = false;
    FIELDS(from, to, duration, animCurve, showOnEnable)

    void StartTween(Action callback = {}) { Run(from, to, std::move(callback)); }
    void StartTween(float seconds, Action callback);
    void StartTween(Vec3 first, Vec3 last, float seconds, Action callback);
    void ReverseTween(Action callback = {}) { Run(to, from, std::move(callback)); }
    void ReverseTween(float seconds, Action callback);
    void DelayTween(float seconds, Action callback);
    // Stays false while DelayTween waits, unless another tween is running.
    bool IsTweening() const { return isTweening; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void Run(Vec3 first, Vec3 last, Action callback);
    Routine StartAfter(float seconds);

    // Copies made by Run: changing `from` or `to` has no effect on a tween under way.
    Vec3 start{0};
    Vec3 end{0};
    double startTime = 0;
    bool isTweening = false;
    // Kept after it was called, until the next start replaces it.
    Action onComplete;
};

} // namespace zorbel
