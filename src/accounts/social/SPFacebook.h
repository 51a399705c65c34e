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
// TODO(accounts): the service. Until then nobody is logged in.
class SPFacebook : public QelSingleton<SPFacebook> {
public:
    /// Carries nothing when the request failed.
    static inline Event<const std::optional<FacebookUserInfo>&> OnUserDataRequestCompleteAction;
    static inline Event<> OnLogOut;

    bool IsLoggedIn() const { return false; }
    const std::optional<FacebookUserInfo>& userInfo() const { return s_CurrentUser; }
    void Logout() {}

private:
    std::optional<FacebookUserInfo> s_CurrentUser;
};

} // namespace zorbel
