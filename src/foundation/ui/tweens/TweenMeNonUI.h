#pragma once

#include "foundation/ui/tweens/TweenMe.h"

namespace zorbel {

/// Animates a sprite or a label of the world in and out, or without end.
class TweenMeNonUI : public Component {
public:
    MEMBER_ENUM(ShowEffect, None, Scale0to1, Alpha, Position, ScaleCustom);
    using ScaleDimension = TweenMe::ScaleDimension;

    ShowEffect showEffect = ShowEffect::None;
    ScaleDimension scaleDimension = ScaleDimension::ALL;
    bool timeIndependent = true;
    float showTime = 0.4f;
    float closeTime = 0.3f;
    bool showOnEnable = false;
    float showDelay = 0;
    Ease enableTweenType = Ease::Linear;
    Ease disableTweenType = Ease::Linear;
    /// The opening repeats for ever, and so never calls back.
    bool loop = false;
    bool loopPingpong = false;
    Vec3 startPos{0};
    Vec3 endPos{0};
    Vec3 startScale{0};
    Vec3 endScale{0};
    FIELDS(showEffect, scaleDimension, timeIndependent, showTime, closeTime, showOnEnable, showDelay, enableTweenType,
           disableTweenType, loop, loopPingpong, startPos, endPos, startScale, endScale)

    virtual void Init();
    /// With `None` it only activates the object, and does not call back.
    void Show(Action onComplete = {});
    void Close(Action onClose = {});
    void CloseDisable();
    ACTIONS(CloseDisable)

    Vec3 GetScale() const { return TweenMe::CollapsedScale(scaleDimension); }
    void SetMyAlpha(float alpha);
    /// From 0 at `startPos` to 1 at `endPos`.
    void SetPosition(float t);

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    TweenHandle Animate(bool showing);

    bool isInited = false;
    bool showPending = false;
};

} // namespace zorbel
