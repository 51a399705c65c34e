#include "accounts/promo/PackageInstaller.h"

#include "platform/services/Desktop.h"

namespace zorbel {

COMPONENT(PackageInstaller);

namespace {

/// The stores by the package ids of their installers.
std::string StoreOfInstaller(const std::string& installer) {
    if (installer == "com.android.vending")
        return "Android";
    if (installer == "com.amazon.venezia")
        return "Amazon";
    return installer;
}

} // namespace

void PackageInstaller::Init() {
    QelSingleton::Init();
    // The device answers on a later frame, as the phone's would.
    CallAfter(0, [this] { SetStoreName(StoreOfInstaller(Desktop::Get().InstallerName())); });
}

void PackageInstaller::SetStoreName(const std::string& store) {
    StoreName = store.empty() ? "Other" : store;
}

} // namespace zorbel
