#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// Knows which store installed the game, as the device answers a moment after start-up.
class PackageInstaller : public QelSingleton<PackageInstaller> {
public:
    static constexpr const char* CLASS_NAME = "com.qel.appversioninfo.AppVersionChecker";

    /// Empty until the device has answered.
    std::string StoreName;

    bool IsAppInstalledFromPlayStore() const { return StoreName == "Android"; }
    bool IsAppInstalledFromAmazonStore() const { return StoreName == "Amazon"; }
    /// The device's answer: "Other" when it names no store.
    void SetStoreName(const std::string& store);

    void Init() override;
};

} // namespace zorbel
