#include "accounts/Communicator.h"

#include "foundation/device/QelLibSetting.h"

namespace zorbel {

std::string Communicator::STORE_PAGE() {
    return std::string(QelLibSetting::IsAmazon() ? "amzn://apps/android?p=" : "market://details?id=") + PACKAGE;
}

} // namespace zorbel
