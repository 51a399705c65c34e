#include "store/ShopUI.h"

namespace zorbel {

COMPONENT(ShopUI);

} // namespace zorbel
