/*
 * Toggles a drawer whose own active state is the record of whether it is open. OnClick changes
 * that state, and Check then carries it over to touch, the close button and the icon.
 */
#include "play/boosts/VerticalBoostButton.h"

#include "foundation/ui/tweens/TweenSize.h"
#include "platform/ui/Image.h"
#include "play/GameplayController.h"

namespace zorbel {

COMPONENT(VerticalBoostButton);

bool VerticalBoostButton::IsVisible() const {
    return myTweener && myTweener->Owner().IsActive();
}

void VerticalBoostButton::OnCreate() {
    QelButtonInteractable::OnCreate();
    myTweener->Owner().SetActive(false);
}

void VerticalBoostButton::OnEnable() {
    QelButtonInteractable::OnEnable();
    Check();
}

void VerticalBoostButton::Check() {
    const bool visible = IsVisible();
    if (GameplayController::HasInstance())
        GameplayController::Instance()->SetIsGameTouchActive(!visible);
    closeButton->SetActive(visible);
    icon->sprite = visible ? close : open;
}

void VerticalBoostButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (!IsVisible()) {
        myTweener->Owner().SetActive(true);
        myTweener->ShowAnimated();
        Check();
        return;
    }
    // The drawer counts as open until its animation ends, so the board stays closed to touch that
    // long. Just the icon changes at once.
    icon->sprite = open;
    myTweener->Hide(/*animated=*/true, [self = Ref(this)] {
        self->myTweener->Owner().SetActive(false);
        self->Check();
    });
}

} // namespace zorbel
