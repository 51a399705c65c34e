#pragma once

#include <optional>
#include <string>

namespace zorbel {

/// What the Android package manager says of an installed package.
struct PackageInfo {
    std::string packageName;
};

/// The running activity's package manager.
class QelPackageManager {
public:
    static constexpr int GET_ACTIVITIES = 1;

    /// None when no package of that name is installed.
    std::optional<PackageInfo> GetPackageInfo(const std::string& packageName, int flags) const;
};

/// Static helpers of the Android platform.
struct QelPlatformUtility {
    static QelPackageManager PackageManager() { return {}; }
    static bool IsPackageInstalled(const std::string& packageName);
};

} // namespace zorbel
