#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// The social login as the rest of the game sees it.
// TODO(accounts): logging in. Until then nobody is.
class FacebookManager : public QelSingleton<FacebookManager> {
public:
    static inline Event<> OnLogin;

    bool IsLoggedIn() const { return false; }
    /// Logged in, with a user id and a token.
    bool IsValidLogin() const { return false; }
    /// The last login needed no dialog.
    // TODO(accounts): set by the login.
    bool IsSilentLogin() const { return false; }
    /// The login's access token; empty when there is none.
    // TODO(accounts): the login's token.
    std::string TokenString() const { return {}; }
    std::string GetMyName() const { return {}; }
    /// Whether the player let the game see their friends.
    bool HasGrantedFriendsPermissions() const { return false; }
    /// Raises `OnLogin` once the player has logged in.
    // TODO(accounts): the login itself.
    void Login() {}
};

} // namespace zorbel
