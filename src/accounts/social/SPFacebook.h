#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Texture.h"
#include "platform/services/SocialLogin.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// What the social network says of a user.
struct FacebookUserInfo {
    std::string Id;
    std::string Name;
    std::string FirstName;
    std::string PictureUrl;
};

/// A user's id in one of the studio's other apps, beside the id on the network.
struct FbCrossId {
    std::string GameId;
    std::string FbId;
};

/// Wraps the social network's service: starts it, logs in and out, keeps the granted permissions, the logged-in user
/// and the friends it returned, builds picture addresses, and raises every answer again as one of its events.
class SPFacebook : public QelSingleton<SPFacebook> {
public:
    using UserMap = std::map<std::string, FacebookUserInfo>;

    static constexpr int INVI_FRIEND_SHOWN = 10;
    /// The read permissions that every login asks for; the friends features need "user_friends".
    static inline const std::vector<std::string> READ_PERMISSIONS{"public_profile", "user_friends"};
    static constexpr const char* PICTURE_QUERY = "/picture?width=128&height=128";

    static inline Event<> OnInitCompleteAction;
    /// Whether the game is shown.
    static inline Event<bool> OnFocusChangedAction;
    static inline Event<> OnLoginStarted;
    static inline Event<> OnLogOut;
    static inline Event<const SocialLogin::LoginResult&> OnAuthCompleteAction;
    /// Carries nothing when the request was made while logged out.
    static inline Event<const std::optional<SocialLogin::UserResult>&> OnUserDataRequestCompleteAction;
    static inline Event<const SocialLogin::FriendsResult&> OnFriendsDataRequestCompleteAction;

    std::vector<std::string> permissions;
    std::vector<FbCrossId> FbCrossIdList;

    void Init() override;

    bool IsLoggedIn() const;
    /// Empty without a current user, or when logged out.
    std::string UserId() const;
    const std::optional<FacebookUserInfo>& userInfo() const { return s_CurrentUser; }
    bool HasFriendsPermission() const;
    bool CanPost() const;
    const UserMap& friends() const { return _friends; }
    const UserMap& InvitableFriends() const { return _invitableFriends; }
    const UserMap& QelInvitableFriends() const { return _qelInvitableFriends; }
    std::vector<std::string> friendsIds() const;
    std::vector<std::string> InvitableFriendsIds() const;
    const std::vector<FacebookUserInfo>& QelInvitableFriendsList();
    std::optional<FacebookUserInfo> GetFriendById(const std::string& id) const;

    void Login();
    void Logout();
    void LoadPermissions();
    void LoadUserData();
    void LoadFriendsInfo(int limit);
    void EnableAdvertiserTracking(bool on);

    std::string GetProfilePicUrl(const FacebookUserInfo& user) const;
    void LoadFbUserPhoto(const FacebookUserInfo& user, std::function<void(const Texture&)> callback) const;

    /// The network's user as this wrapper keeps it.
    static FacebookUserInfo FromNetwork(const SocialLogin::User& user);

private:
    static void OnInitComplete();
    /// The network hides or shows the game.
    static void OnHideGame(bool shown);
    void LoginCallback(const SocialLogin::LoginResult& result);
    void UserDataCallBack(const SocialLogin::UserResult& result);
    void OnFriendsDataRequestCallback(const SocialLogin::FriendsResult& result);

    UserMap _friends;
    UserMap _invitableFriends;
    UserMap _qelInvitableFriends;
    std::optional<std::vector<FacebookUserInfo>> _qelInvitableFriendsList;
    std::optional<FacebookUserInfo> s_CurrentUser;
};

} // namespace zorbel
