#include "settings/help/TutorialOverlay.h"

#include "foundation/ui/buttons/DuplicateButton.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(TutorialOverlay);

void TutorialOverlay::OnEnable() {
    if (Instance)
        return;
    Instance = this;
    if (!Owner().Parent())
        KeepAcrossLoads(Owner());
}

void TutorialOverlay::Show(Vec3 position, Ref<QelButtonInteractable> button, bool large, bool fullScreenButton,
                           bool autoFire, bool handUp) {
    duplicateBtn->dupButton = nullptr;
    duplicateBtnLarge->dupButton = nullptr;
    CancelAutoClick();
    if (large) {
        Point(tutorialPanelLarge, duplicateBtnLarge, position, button);
        if (fullscreenBtnLarge)
            fullscreenBtnLarge->SetActive(fullScreenButton);
    } else {
        Point(tutorialPanel, duplicateBtn, position, button);
        if (fullscreenBtn)
            fullscreenBtn->SetActive(fullScreenButton);
        tutorialHandUp->SetActive(handUp);
        tutorialHandDown->SetActive(!handUp);
    }
    if (!autoFire)
        return;
    const Ref<DuplicateButton> duplicate = large ? duplicateBtnLarge : duplicateBtn;
    ltID = Tween::Delay(this, AUTO_CLICK_FIRE_DURATION, [this, duplicate] {
               ltID.reset();
               if (duplicate)
                   duplicate->FireClick();
           }).Id();
}

void TutorialOverlay::Point(Ref<SceneObject> panel, Ref<DuplicateButton> duplicate, Vec3 position,
                            Ref<QelButtonInteractable> button) {
    lastActiveOverlay = panel;
    panel->SetPosition(position);
    panel->SetActive(true);
    duplicate->dupButton = button;
    // A press, by the player or by the automatic click, hides the panel, and nothing is to be pressed again after it.
    duplicate->RemoveOnClick(this);
    duplicate->AddOnClick(this, [this, panel] {
        CancelAutoClick();
        if (panel)
            panel->SetActive(false);
    });
    if (button)
        duplicate->SetTargetGraphics(button->TargetGraphics());
}

void TutorialOverlay::Hide() {
    // Once the screen has closed, a click that is still to come would press its button behind the player's back.
    CancelAutoClick();
    if (lastActiveOverlay && lastActiveOverlay->IsActiveSelf())
        lastActiveOverlay->SetActive(false);
}

void TutorialOverlay::CancelAutoClick() {
    Tween::Cancel(std::exchange(ltID, std::nullopt));
}

} // namespace zorbel
