#pragma once

#include "foundation/QelSingleton.h"

#include <optional>
#include <string>

namespace zorbel {

/// What the social network says of a user.
struct FacebookUserInfo {
    std::string Id;
};

/// Wraps the social network's service.
class SPFacebook : public QelSingleton<SPFacebook> {
public:
    // TODO(accounts): the service. Until then nobody is logged in.
    bool IsLoggedIn() const { return false; }
    const std::optional<FacebookUserInfo>& userInfo() const { return s_CurrentUser; }

private:
    std::optional<FacebookUserInfo> s_CurrentUser;
};

} // namespace zorbel
