/*
 * Keeps at most one delay running: it starts anew when the pointer leaves and is cancelled when
 * the pointer returns. `HideText` works apart from it, by tweening the alpha of the label's
 * object.
 */
#include "foundation/ui/text/ShowTextOnClick.h"

#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

namespace zorbel {

COMPONENT(ShowTextOnClick);

namespace {
constexpr float HIDE_SECONDS = 0.1f;
constexpr float FADE_OUT_DELAY = 2;
} // namespace

void ShowTextOnClick::HideText() {
    Tween::Alpha(text->Owner(), 0, HIDE_SECONDS);
}

void ShowTextOnClick::OnPointerEnter(const PointerEvent&) {
    Tween::Cancel(tweenId);
}

void ShowTextOnClick::OnPointerExit(const PointerEvent&) {
    Tween::Cancel(tweenId);
    tweenId = Tween::Delay(this, FADE_OUT_DELAY, [this] { FadeOut(); }).Id();
}

} // namespace zorbel
