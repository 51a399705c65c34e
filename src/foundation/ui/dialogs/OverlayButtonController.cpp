/*
 * Switches a dialog between two states: `Show` swaps in the cut-out background, the button and one
 * hand, and `Reset` takes them away again. While a target is set, each update moves the whole
 * object to it and cuts the hole anew, so a moving target is followed. The background's own button
 * is disabled meanwhile, and its click is raised by code.
 */
#include "foundation/ui/dialogs/OverlayButtonController.h"

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(OverlayButtonController);

void OverlayButtonController::Reset() {
    overlayButton->RemoveOnClick(this);
    overlayButton->Owner().SetActive(false);
    pointingHand->SetActive(false);
    pointingHand2->SetActive(false);
    darkBGOverlay->SetEnabled(true);
    overlayBg->material = {};
    // Stops `QelUpdate` from following the old target and cutting the hole again.
    destination = nullptr;
}

void OverlayButtonController::Show(Ref<SceneObject> target, Action onClick, bool reverse) {
    destination = target;
    SetUpdateConfig(0, true);
    overlayBg->material = cutoutMaterial;
    overlayButton->AddOnClick(this, [background = darkBGOverlay, onClick] {
        if (onClick)
            onClick();
        if (background)
            background->onClick.Raise();
    });
    overlayButton->Owner().SetActive(true);
    (reverse ? pointingHand2 : pointingHand)->SetActive(true);
    darkBGOverlay->SetEnabled(false);
    anim->SetEnabled(true);
}

void OverlayButtonController::QelUpdate() {
    if (!destination)
        return;
    Owner().SetPosition(destination->Position());
    // Read after the move; corners 0 and 2 are opposite, which is enough for the rectangle.
    const auto corners = overlayButton->Owner().EnsureRect().WorldCorners();
    overlayBg->material.cutOut = Rect::FromCorners(corners[0], corners[2]);
}

} // namespace zorbel
