#include "services/ads/AdvertisingIdentifierController.h"

namespace zorbel {

COMPONENT(AdvertisingIdentifierController);

} // namespace zorbel
