#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Animator;

/// The confetti and the banners of a victory.
class WinScreenAnimations : public Component {
public:
    /// Both answer to the trigger `Exit`, and the confetti to `Shoot`.
    Ref<Animator> BottomConfetti, FirstPinBanner;
    Ref<SceneObject> YouWinObj, YouWinObj2, cannonGlowPfx;
    MaybeRef<SceneObject> cannonBubbleBurstPfx;
    FIELDS(BottomConfetti, FirstPinBanner, YouWinObj, YouWinObj2, cannonGlowPfx, cannonBubbleBurstPfx)

    void ShowBottomConfetti();
    void HideBottomConfetti();
    void ShowFirstPinBanner();
    void HideFirstPinBanner();
    void ShowBubbleBurstEffectFromCannon();
    /// This banner stays active; the other two are switched off before the callback.
    void ShowYouWin(bool isFirstAttempt, float delay, Action onCompletion);
    void ShowYouWinVersion2(bool isFirstAttempt, float delay, Action onCompletion);
    void ShowYouWinInNeverland(float delay, Action onCompletion);

private:
    void ShowBanner(Ref<SceneObject> banner, bool isFirstAttempt, float delay, bool hideAfter, Action onCompletion);
};

} // namespace zorbel
