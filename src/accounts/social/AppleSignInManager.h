#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// The login with an Apple account. This platform has none, so no login ever starts; a logout still forgets the id.
class AppleSignInManager : public QelSingleton<AppleSignInManager> {
public:
    static constexpr const char* PP_KEY_APPLE_USER_ID = "AppleUserID";

    static inline Event<> OnLogin;
    static inline Event<> OnLogout;

    const std::string& UserId() const { return userId; }
    /// The Apple id token; empty on this platform.
    const std::string& AuthToken() const { return authToken; }
    const std::string& Email() const { return email; }
    bool HasUserId() const { return !userId.empty(); }
    bool IsAuthSupported() const { return false; }
    void Login() {}
    void Logout();
    void RefreshPause() override {}

    // The answers of the Apple sign-in, which this platform never gives.
    enum class CredentialState { Authorized, Revoked, NotFound };
    void OnLoginCallback(bool succeeded, const std::string& appleUserId, const std::string& idToken);
    /// Nothing calls it: a revoked or unknown user is logged out.
    void CheckAppleAuthValidity(CredentialState state);

private:
    std::string userId;
    std::string authToken;
    std::string email;
};

} // namespace zorbel
