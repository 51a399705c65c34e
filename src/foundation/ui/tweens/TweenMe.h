#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"

#include <optional>

namespace zorbel {

class CanvasGroup;
class TweenHandle;

/// Animates a UI panel in and out. The last call wins: the callback of an animation that is replaced, or whose
/// component is disabled, never runs.
class TweenMe : public Component {
public:
    MEMBER_ENUM(ShowEffect, None, FromLeft, FromRight, FromUp, FromBottom, Scale0to1, ScaleCustom, Alpha);
    MEMBER_ENUM(ScaleDimension, ALL, X, Y, Z);

    /// What is activated and scaled; by default the own object. Slides and fades always act on the own object.
    MaybeRef<SceneObject> tweenObject;
    ShowEffect showEffect = ShowEffect::None;
    ScaleDimension scaleDimension = ScaleDimension::ALL;
    bool timeIndependent = true;
    /// How far a slide starts beyond the panel's own width or height.
    float offsetTween = 0;
    float showTime = 0.4f;
    float closeTime = 0.3f;
    /// Each slide takes the panel's present position as its home.
    bool startPositionCanChange = false;
    bool showOnEnable = false;
    float showDelay = 0;
    Ease enableTweenType = Ease::Linear;
    Ease disableTweenType = Ease::Linear;
    /// The hidden and the shown scale of `ScaleCustom`.
    Vec3 startScale{0};
    Vec3 endScale{0};
    FIELDS(tweenObject, showEffect, scaleDimension, timeIndependent, offsetTween, showTime, closeTime,
           startPositionCanChange, showOnEnable, showDelay, enableTweenType, disableTweenType, startScale, endScale)

    virtual void Init();
    /// On an object that has never been active, this waits a frame.
    void Show(Action onComplete = {});
    /// Leaves the object active.
    void Close(Action onClose = {});
    void CloseDisable();
    void CancelTween();
    /// `Show` for templates.
    void Open() { Show(); }
    ACTIONS(Open, CloseDisable)

    /// The collapsed scale of `Scale0to1`.
    Vec3 GetScale() const { return CollapsedScale(scaleDimension); }
    static Vec3 CollapsedScale(ScaleDimension dimension);

protected:
    void OnCreate() override { Init(); }
    void OnEnable() override;
    void OnDisable() override { CancelTween(); }

private:
    void ShowNextFrame(Action onComplete);
    void PlanSlide();
    TweenHandle Animate(bool showing);
    void Track(TweenHandle tween, Action onComplete);

    Ref<RectTransform> rt;
    Ref<CanvasGroup> cg;
    Vec2 origLocalPos{0};
    Vec2 startingPos{0};
    bool isSlidePlanned = false;
    bool isInited = false;
    bool showPending = false;
    std::optional<int> tweenId;
};

} // namespace zorbel
