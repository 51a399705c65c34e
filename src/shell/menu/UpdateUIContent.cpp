/*
 * Shows and closes the update notice through a tween. The caller of Show decides whether the
 * notice can be dismissed.
 */
#include "shell/menu/UpdateUIContent.h"

#include "accounts/Communicator.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "platform/device/Device.h"

namespace zorbel {

COMPONENT(UpdateUIContent);

void UpdateUIContent::Show(bool showCloseButton) {
    btnClose->SetInteractable(showCloseButton);
    btnClose->Owner().SetActive(showCloseButton);
    Owner().SetActive(true);
    planeTweener->Show();
}

void UpdateUIContent::Close() {
    planeTweener->Close([self = Ref(this)] {
        // The notice may be gone by the time the tween ends. Listeners of onClose run while its
        // object is still active.
        if (!self)
            return;
        self->onClose.Raise();
        self->Owner().SetActive(false);
    });
}

void UpdateUIContent::ShowStorePage() {
    Device::OpenLink(Communicator::STORE_PAGE());
}

} // namespace zorbel
