#include "foundation/ui/buttons/ButtonEventBinder.h"

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(ButtonEventBinder);

void ButtonEventBinder::OnStart() {
    // A short delay can be over before the first frame, and nothing would unlock the button again.
    if (!unlocked)
        button->SetInteractable(false);
}

void ButtonEventBinder::BindEvent(Action onClick, float dealyEnableDuataion) {
    unlocked = false;
    button->SetInteractable(false);
    Tween::Delay(this, dealyEnableDuataion, [this] {
        unlocked = true;
        button->SetInteractable(true);
        button->Owner().SetActive(true);
    }).SetRealTime();
    button->AddOnClick(this, std::move(onClick));
}

} // namespace zorbel
