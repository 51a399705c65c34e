/*
 * Starts the attribution service once the component starts, with a key set in the scene taking
 * precedence over the setting.
 */
#include "services/analytics/AdjustManager.h"

#include "platform/device/AppInfo.h"
#include "platform/services/Analytics.h"
#include "platform/storage/SettingsFile.h"

namespace zorbel {

COMPONENT(AdjustManager);

void AdjustManager::OnStart() {
    InitializeAdjust();
}

void AdjustManager::InitializeAdjust() {
    const std::string token =
        _adjustAndroidKey.empty() ? SettingsFile::Get("attributionAppToken", "zorbellocal0") : _adjustAndroidKey;
    // Debug builds report to the sandbox and log verbosely; other builds do neither.
    Attribution::Get().Start(
        {.appToken = token, .sandbox = AppInfo::IsDebugBuild(), .verbose = AppInfo::IsDebugBuild()});
}

} // namespace zorbel
