#pragma once

#include "foundation/QelSingleton.h"
#include "platform/services/SocialLogin.h"

#include <optional>
#include <string>

namespace zorbel {

/// The social login as the rest of the game sees it: whether a valid login exists, logging in silently or through the
/// network's sheet, and, once logged in, loading the player and the friends, unlocking the achievement, preparing the
/// invitations and reporting the login. `OnLogin` is what the backend login and the screens follow.
class FacebookManager : public QelSingleton<FacebookManager> {
public:
    static constexpr const char* ACHIEVEMENT_FB_ID = "Facebook";
    static constexpr int FRIENDS_LIMIT = 50;

    /// Raised when a valid login is in place and the network is on.
    static inline Event<> OnLogin;
    static inline Event<> OnLogout;

    void Init() override;

    bool IsLoggedIn() const;
    /// Empty unless logged in with a token.
    std::string UserId() const;
    std::string TokenString() const;
    /// Logged in, with a user id and a token.
    bool IsValidLogin() const;
    /// Whether the player let the game see their friends.
    bool HasGrantedFriendsPermissions() const;
    std::string GetMyName() const;
    std::string GetMyFirstName() const;
    bool IsIos14() const;
    /// The last login needed no sheet: a valid login was already there.
    bool IsSilentLogin() const { return isSilentLogin; }

    void Login();
    void LoginWithFriendsPermission();
    void Logout();

private:
    void OnInit();
    void SetUserConsentForTracking();
    void OnAuth(const SocialLogin::LoginResult& result);
    void LoggedIn();
    Routine LoggedInRoutine();
    void OnUserDataLoaded(const std::optional<SocialLogin::UserResult>& answer);
    void OnFriendsDataLoaded(const SocialLogin::FriendsResult& answer);
    void HookAuth();

    bool isSilentLogin = false;
};

} // namespace zorbel
