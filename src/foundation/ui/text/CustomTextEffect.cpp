/*
 * Chains opening, waiting and closing through callbacks; `duration` runs from the call, so it
 * includes the opening animation.
 */
#include "foundation/ui/text/CustomTextEffect.h"

#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(CustomTextEffect);

void CustomTextEffect::Show(const std::string& message, float duration, Action onClosed) {
    text->Set(message);
    tween->Owner().SetActive(true);
    tween->Show();
    Tween::Delay(this, duration, [tween = tween, onClosed] {
        tween->Close([tween, onClosed] {
            if (onClosed)
                onClosed();
            // Checked after `onClosed`, which may have destroyed the tween's object.
            if (tween)
                tween->Owner().SetActive(false);
        });
    });
}

} // namespace zorbel
