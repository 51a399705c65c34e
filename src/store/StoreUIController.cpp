/*
 * Looks for the gift view among the children on each call, so no reference is kept between pages.
 */
#include "store/StoreUIController.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "rewards/localgift/LocalGiftUI.h"

namespace zorbel {

COMPONENT(StoreUIController);

Ref<LocalGiftUI> StoreUIController::localGiftUI() const {
    return GetComponentInChildren<LocalGiftUI>();
}

} // namespace zorbel
