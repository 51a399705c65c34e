/*
 * Plays showEffect on the object through the platform's Tween. Show and Close cancel what still
 * runs, then take a tween from Animate and add ease, time base and callback. Both need Init to
 * have run and call it themselves if OnCreate has not. A first Show that had to do so waits a
 * frame, and showPending tells whether it is still wanted by then.
 */
#include "foundation/ui/tweens/TweenMeNonUI.h"

#include "foundation/ui/tweens/QelTween.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(TweenMeNonUI);

void TweenMeNonUI::Init() {
    isInited = true;
    if (showEffect == ShowEffect::None)
        showTime = closeTime = 0;
}

void TweenMeNonUI::OnCreate() {
    if (!isInited)
        Init();
}

void TweenMeNonUI::OnEnable() {
    if (showOnEnable)
        Show();
}

void TweenMeNonUI::Show(Action onComplete) {
    showPending = !isInited;
    if (showPending) {
        Init();
        // The Ref guards against the object being gone a frame later. A Close or a second Show in
        // between clears showPending, which drops this call and its callback.
        QelTween::Instance()->DelayFrame([self = Ref(this), onComplete] {
            if (self && self->showPending)
                self->Show(onComplete);
        });
        return;
    }
    Owner().SetActive(true);
    Tween::CancelAll(this);
    if (showEffect == ShowEffect::None)
        return;
    const TweenHandle tween = Animate(true).SetDelay(showDelay).SetRealTime(timeIndependent).SetEase(enableTweenType);
    if (loop)
        loopPingpong ? tween.PingPong() : tween.Loop();
    else if (onComplete)
        tween.OnComplete(this, std::move(onComplete));
}

void TweenMeNonUI::Close(Action onClose) {
    showPending = false;
    if (!isInited)
        Init();
    Tween::CancelAll(this);
    // Position is not played backwards: the object stays where it is, and onClose runs before
    // Close returns.
    if (showEffect == ShowEffect::None || showEffect == ShowEffect::Position) {
        if (onClose)
            onClose();
        return;
    }
    const TweenHandle tween = Animate(false).SetRealTime(timeIndependent).SetEase(disableTweenType);
    if (onClose)
        tween.OnComplete(this, std::move(onClose));
}

void TweenMeNonUI::CloseDisable() {
    Close([this] { Owner().SetActive(false); });
}

TweenHandle TweenMeNonUI::Animate(bool showing) {
    const float seconds = showing ? showTime : closeTime;
    if (showEffect == ShowEffect::Position)
        return Tween::Value(this, 0.f, 1.f, seconds, [this](float t) { SetPosition(t); });
    if (showEffect == ShowEffect::Alpha) {
        // Hidden at once, since showDelay can put off the tween.
        if (showing)
            SetMyAlpha(0);
        return Tween::Value(this, showing ? 0.f : 1.f, showing ? 1.f : 0.f, seconds,
                            [this](float alpha) { SetMyAlpha(alpha); });
    }
    const bool custom = showEffect == ShowEffect::ScaleCustom;
    const Vec3 hidden = custom ? startScale : GetScale();
    const Vec3 shown = custom ? endScale : Vec3(1);
    // Starts from the configured end, so a Close during the opening sets out from the full scale
    // and not from the one reached.
    Owner().SetLocalScale(showing ? hidden : shown);
    return Tween::Scale(this, showing ? shown : hidden, seconds);
}

void TweenMeNonUI::SetMyAlpha(float alpha) {
    if (const auto sprite = GetComponent<SpriteRenderer>())
        sprite->color.a = alpha;
    if (const auto label = GetComponent<Label>())
        label->color.a = alpha;
}

void TweenMeNonUI::SetPosition(float t) {
    // With startPos.x 10 and endPos.x 30, a t of 0.25 gives 15.
    Owner().SetLocalPosition(startPos + (endPos - startPos) * t);
}

} // namespace zorbel
