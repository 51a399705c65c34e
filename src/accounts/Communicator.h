#pragma once

#include "platform/device/AppInfo.h"

#include <string>

namespace zorbel {

/// The app's identity, and the texts that it shows outside its own screens.
// TODO(accounts): the texts of notifications, shares and the rating dialog.
class Communicator {
public:
    static constexpr const char* GAME_NAME = AppInfo::NAME;
    static constexpr const char* PACKAGE = AppInfo::IDENTIFIER;
    static constexpr const char* DEFAULT_CHINESE_CODE = "ZH-CN";

    /// The link to the app's page in the store that it came from.
    static std::string STORE_PAGE();
};

} // namespace zorbel
