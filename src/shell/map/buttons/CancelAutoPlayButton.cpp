/*
 * On a tap, runs the base button's click and then clears the shared NeedShowPlayDialog flag.
 */
#include "shell/map/buttons/CancelAutoPlayButton.h"

#include "shell/map/LevelSelectController.h"

namespace zorbel {

COMPONENT(CancelAutoPlayButton);

void CancelAutoPlayButton::OnClick() {
    QelButtonInteractable::OnClick();
    LevelSelectController::NeedShowPlayDialog = false;
}

} // namespace zorbel
