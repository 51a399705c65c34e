/*
 * Switches the object on, picks an emote and starts both the opening tween and a timer of 1.2
 * seconds, which therefore includes the opening. Hiding switches the object off only when the
 * closing tween reports back.
 */
#include "presentation/animation/SpeechBubble.h"

#include "foundation/ui/tweens/TweenMeNonUI.h"
#include "foundation/utility/QelRandom.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"

namespace zorbel {

COMPONENT(SpeechBubble);

void SpeechBubble::Show() {
    Owner().SetActive(true);
    emoteRenderer->sprite = QelRandom::pickRandom(emotesSprites);
    tweenMe->Show();
    StartRoutine(HideLater());
}

void SpeechBubble::Hide() {
    // The callback holds a Ref and tests it, as the object may be gone by then.
    tweenMe->Close([object = Ref(&Owner())] {
        if (object)
            object->SetActive(false);
    });
}

Routine SpeechBubble::HideLater() {
    co_await Seconds(VISIBLE_DELAY);
    Hide();
}

} // namespace zorbel
