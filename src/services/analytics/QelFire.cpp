/*
 * Tells whether the analytics service may be used, and lets routines wait a limited time for the
 * advertising id.
 */
#include "services/analytics/QelFire.h"

#include "foundation/device/QelIdentifiers.h"
#include "foundation/device/QelLibSetting.h"

namespace zorbel {

bool QelFire::IsEnabled() {
    // On the Amazon runtime the service counts as disabled even when it is ready.
    return !QelLibSetting::IsAmazonRuntime() && IsReady();
}

Routine WaitForAdvertisingId() {
    constexpr double PATIENCE_SECONDS = 7;
    const double deadline = Time::Real() + PATIENCE_SECONDS;
    co_await Until([deadline] { return QelIdentifiers::Instance()->HasAdvId() || Time::Real() >= deadline; });
}

} // namespace zorbel
