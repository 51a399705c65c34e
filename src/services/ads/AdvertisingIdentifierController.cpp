/*
 * Hands the singleton to the tracking-consent hook, so callers that know only the hook get their
 * answers from this class.
 */
#include "services/ads/AdvertisingIdentifierController.h"

namespace zorbel {

COMPONENT(AdvertisingIdentifierController);

namespace {
const GameHooks::Fill consentFill{
    GameHooks::trackingConsent, []() -> TrackingConsent* { return AdvertisingIdentifierController::Instance().Get(); }};
} // namespace

void AdvertisingIdentifierController::Init() {
    Owner().name = "ATTrackingManager";
}

} // namespace zorbel
