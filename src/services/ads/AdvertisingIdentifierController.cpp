#include "services/ads/AdvertisingIdentifierController.h"

namespace zorbel {

COMPONENT(AdvertisingIdentifierController);

void AdvertisingIdentifierController::Init() {
    Owner().name = "ATTrackingManager";
}

} // namespace zorbel
