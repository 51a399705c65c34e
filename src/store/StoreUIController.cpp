#include "store/StoreUIController.h"

#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(StoreUIController);

} // namespace zorbel
