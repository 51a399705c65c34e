/*
 * Answers package queries in the Android manner by asking Desktop; a package counts as installed
 * when GetPackageInfo returns a record.
 */
#include "accounts/gameservices/QelPlatformUtility.h"

#include "platform/services/Desktop.h"

namespace zorbel {

std::optional<PackageInfo> QelPackageManager::GetPackageInfo(const std::string& packageName, int) const {
    // An empty name is turned away before Desktop is asked.
    if (packageName.empty() || !Desktop::Get().IsInstalled(packageName))
        return std::nullopt;
    return PackageInfo{packageName};
}

bool QelPlatformUtility::IsPackageInstalled(const std::string& packageName) {
    return PackageManager().GetPackageInfo(packageName, QelPackageManager::GET_ACTIVITIES).has_value();
}

} // namespace zorbel
