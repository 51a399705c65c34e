/*
 * Passes requests to the network's service and takes the answers back in callbacks, which first
 * update the kept state and then raise the matching event. A login only raises its event;
 * permissions, user and friends are loaded by separate calls afterwards. Callbacks that need the
 * instance check that it still exists. Queries about the user and permissions also ask whether a
 * login is in place, since the kept values alone do not prove it.
 */
#include "accounts/social/SPFacebook.h"

#include "foundation/QelLog.h"
#include "shell/assets/DownloadImage.h"

#include <algorithm>

namespace zorbel {
namespace {

SocialLogin& Network() {
    return SocialLogin::Get();
}

bool Holds(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

std::vector<std::string> KeysOf(const SPFacebook::UserMap& map) {
    std::vector<std::string> keys;
    for (const auto& [id, user] : map)
        keys.push_back(id);
    return keys;
}

} // namespace

void SPFacebook::Init() {
    Network().Init(&SPFacebook::OnInitComplete, &SPFacebook::OnHideGame);
}

// Static, like the focus handler, so the network can call it without holding an instance.
void SPFacebook::OnInitComplete() {
    OnInitCompleteAction.Raise();
    Network().ActivateApp();
}

void SPFacebook::OnHideGame(bool shown) {
    OnFocusChangedAction.Raise(shown);
}

bool SPFacebook::IsLoggedIn() const {
    return Network().IsLoggedIn();
}

std::string SPFacebook::UserId() const {
    return IsLoggedIn() && s_CurrentUser ? s_CurrentUser->Id : std::string();
}

// Reads the copy made by LoadPermissions, so it stays false after a login until that has run.
bool SPFacebook::HasFriendsPermission() const {
    return IsLoggedIn() && Holds(permissions, "user_friends");
}

bool SPFacebook::CanPost() const {
    return IsLoggedIn() && Holds(permissions, "publish_actions");
}

std::vector<std::string> SPFacebook::friendsIds() const {
    return KeysOf(_friends);
}

std::vector<std::string> SPFacebook::InvitableFriendsIds() const {
    return KeysOf(_invitableFriends);
}

const std::vector<FacebookUserInfo>& SPFacebook::QelInvitableFriendsList() {
    // The optional tells a list not yet built from one that is empty. Once built, the same vector
    // is returned on later calls.
    if (!_qelInvitableFriendsList) {
        _qelInvitableFriendsList.emplace();
        for (const auto& [id, user] : _qelInvitableFriends)
            _qelInvitableFriendsList->push_back(user);
    }
    return *_qelInvitableFriendsList;
}

std::optional<FacebookUserInfo> SPFacebook::GetFriendById(const std::string& id) const {
    const auto found = _friends.find(id);
    return found == _friends.end() ? std::nullopt : std::optional(found->second);
}

void SPFacebook::Login() {
    OnLoginStarted.Raise();
    Network().LogInWithReadPermissions(READ_PERMISSIONS, [self = Ref<SPFacebook>(this)](const auto& result) {
        if (self)
            self->LoginCallback(result);
    });
}

void SPFacebook::LoginCallback(const SocialLogin::LoginResult& result) {
    QelLog::Info("SPFacebook LoginCallback result: {}", result.rawResult);
    OnAuthCompleteAction.Raise(result);
}

void SPFacebook::Logout() {
    // Raised before the network logs out, so listeners still run with the login in place.
    OnLogOut.Raise();
    Network().LogOut();
}

void SPFacebook::LoadPermissions() {
    // Cleared first, so that without a token no earlier grants remain.
    permissions.clear();
    if (const auto token = Network().CurrentAccessToken())
        permissions = token->permissions;
}

void SPFacebook::LoadUserData() {
    if (!IsLoggedIn()) {
        QelLog::Warn("Auth user before loadin data, fail event generated");
        // Raised at once, before this method returns, so whoever waits for the event also hears of
        // a request that was never made.
        OnUserDataRequestCompleteAction.Raise(std::nullopt);
        return;
    }
    Network().RequestMe([self = Ref<SPFacebook>(this)](const SocialLogin::UserResult& result) {
        if (self)
            self->UserDataCallBack(result);
    });
}

void SPFacebook::UserDataCallBack(const SocialLogin::UserResult& result) {
    if (!result.Succeeded() || !result.user) {
        QelLog::Warn(result.error);
    } else {
        QelLog::Info("result.RawResult: {}", result.rawResult);
        // Stored before the event below, whose listeners read the user through userInfo. After a
        // failure the previous user stays and the event is still raised.
        s_CurrentUser = FromNetwork(*result.user);
    }
    OnUserDataRequestCompleteAction.Raise(std::optional(result));
}

void SPFacebook::LoadFriendsInfo(int limit) {
    Network().RequestFriends(limit, [self = Ref<SPFacebook>(this)](const SocialLogin::FriendsResult& result) {
        if (self)
            self->OnFriendsDataRequestCallback(result);
    });
}

void SPFacebook::OnFriendsDataRequestCallback(const SocialLogin::FriendsResult& result) {
    if (result.Succeeded())
        for (const SocialLogin::User& user : result.friends)
            _friends.insert_or_assign(user.id, FromNetwork(user));
    OnFriendsDataRequestCompleteAction.Raise(result);
}

void SPFacebook::EnableAdvertiserTracking(bool on) {
    Network().SetAdvertiserTracking(on);
}

std::string SPFacebook::GetProfilePicUrl(const FacebookUserInfo& user) const {
    const std::string me = UserId();
    // The player and known friends get an address built from the id: "42" gives the graph address,
    // then "42/picture?width=128&height=128". Others keep the address they came with. The test for
    // empty stops a logged-out player from matching a record without an id.
    if ((!me.empty() && me == user.Id) || _friends.contains(user.Id))
        return Network().GraphAddress() + user.Id + PICTURE_QUERY;
    return user.PictureUrl;
}

void SPFacebook::LoadFbUserPhoto(const FacebookUserInfo& user, std::function<void(const Texture&)> callback) const {
    DownloadImage::Instance()->Download(GetProfilePicUrl(user), std::move(callback), true);
}

FacebookUserInfo SPFacebook::FromNetwork(const SocialLogin::User& user) {
    // The order follows the fields of FacebookUserInfo; all four are strings, so a swapped pair
    // would still compile.
    return {user.id, user.name, user.firstName, user.pictureUrl};
}

} // namespace zorbel
