/*
 * Takes a Facebook login from the SDK wrapper SPFacebook to the rest of the game. Init waits for
 * the SDK, and a session that is still there then logs in without asking. Both login methods
 * either reuse a valid session or wait for OnAuth, and both paths meet in LoggedIn, which holds
 * back while offline, raises OnLogin and starts the routine for user data, friends, achievement
 * and report. Handlers are removed before they are added, so repeated calls do not stack them.
 */
#include "accounts/social/FacebookManager.h"

#include "accounts/gameservices/QelGameServiceManager.h"
#include "accounts/social/FbAppRequestManager.h"
#include "accounts/social/QelLoginReporter.h"
#include "accounts/social/SPFacebook.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelReachability.h"
#include "platform/device/Device.h"

namespace zorbel {
namespace {

/// The version below which an iPhone asks nothing before tracking.
constexpr int IOS_WITHOUT_TRACKING_PROMPT = 13;

std::optional<SocialLogin::AccessToken> Token() {
    return SocialLogin::Get().CurrentAccessToken();
}

} // namespace

void FacebookManager::Init() {
    SPFacebook::OnInitCompleteAction.Remove(this, &FacebookManager::OnInit);
    // Subscribed before the instance is touched below, so a completion raised from there would
    // still reach OnInit.
    SPFacebook::OnInitCompleteAction.Add(this, &FacebookManager::OnInit);
    QelLog::Dbg("{}", SPFacebook::Instance()->Owner().name);
}

void FacebookManager::OnInit() {
    // Unhooks itself, so one Init leads to one run.
    SPFacebook::OnInitCompleteAction.Remove(this, &FacebookManager::OnInit);
    SetUserConsentForTracking();
    // With a valid session, Login() takes its silent path; without any session the player is not
    // asked at start.
    if (IsLoggedIn())
        Login();
}

void FacebookManager::SetUserConsentForTracking() {
    // The local advertising provider keeps no tracking switch of its own; the network's is the one there is.
    SPFacebook::Instance()->EnableAdvertiserTracking(true);
}

bool FacebookManager::IsLoggedIn() const {
    return SPFacebook::Instance()->IsLoggedIn();
}

std::string FacebookManager::UserId() const {
    const auto token = Token();
    // The token can be absent even when a session is reported, so both are tested before it is
    // read.
    return IsLoggedIn() && token ? token->userId : std::string();
}

std::string FacebookManager::TokenString() const {
    const auto token = Token();
    return IsLoggedIn() && token ? token->tokenString : std::string();
}

// Stricter than IsLoggedIn(): a session without a user id or token does not count.
bool FacebookManager::IsValidLogin() const {
    return IsLoggedIn() && !UserId().empty() && !TokenString().empty();
}

bool FacebookManager::HasGrantedFriendsPermissions() const {
    return IsValidLogin() && SPFacebook::Instance()->HasFriendsPermission();
}

std::string FacebookManager::GetMyName() const {
    if (!IsLoggedIn() || !Token() || !SPFacebook::HasInstance())
        return {};
    // Empty until the user data has been loaded, which gives an empty name.
    const auto& user = SPFacebook::Instance()->userInfo();
    return user ? user->Name : std::string();
}

std::string FacebookManager::GetMyFirstName() const {
    if (!IsLoggedIn() || !Token() || !SPFacebook::HasInstance())
        return {};
    const auto& user = SPFacebook::Instance()->userInfo();
    return user ? user->FirstName : std::string();
}

bool FacebookManager::IsIos14() const {
    if (!Device::IsIos())
        return false;
    const std::string system = Device::OperatingSystem();
    const auto digit = system.find_first_of("0123456789");
    // stoi stops at the first character that is no digit: "iOS 14.2" is cut to "14.2", read as 14
    // and passes, while "13.7" gives 13 and does not. A text without digits is ruled out first, as
    // stoi would throw on it.
    return digit != std::string::npos && std::stoi(system.substr(digit)) > IOS_WITHOUT_TRACKING_PROMPT;
}

// OnAuth does not unhook itself, so without the removal a second login attempt would run it twice
// for one answer.
void FacebookManager::HookAuth() {
    SPFacebook::OnAuthCompleteAction.Remove(this, &FacebookManager::OnAuth);
    SPFacebook::OnAuthCompleteAction.Add(this, &FacebookManager::OnAuth);
}

void FacebookManager::Login() {
    if (IsValidLogin()) {
        // Set before LoggedIn(), so OnLogin listeners can tell a reused session from a login the
        // player has just made.
        isSilentLogin = true;
        LoggedIn();
        return;
    }
    isSilentLogin = false;
    HookAuth();
    SPFacebook::Instance()->Login();
}

void FacebookManager::LoginWithFriendsPermission() {
    QelLog::Info("FacebookManager.LoginWithFriendsPermission HasGrantedFriendsPermissions : {}",
                 HasGrantedFriendsPermissions() ? "True" : "False");
    // A valid session is not enough here: without the friends permission the login runs again.
    if (HasGrantedFriendsPermissions()) {
        isSilentLogin = true;
        LoggedIn();
        return;
    }
    HookAuth();
    isSilentLogin = false;
    SPFacebook::Instance()->Login();
}

void FacebookManager::OnAuth(const SocialLogin::LoginResult& result) {
    // The session decides, not the result, which only supplies the text for the log.
    if (IsValidLogin())
        LoggedIn();
    else
        QelLog::Warn("Failed to Facebook log in:{}", result.cancelled ? std::string("cancelled") : result.error);
}

void FacebookManager::LoggedIn() {
    // When the connection returns, this method runs again through the event and must leave it
    // first. The removal also keeps several offline attempts from raising OnLogin several times
    // later.
    QelReachability::InternetAvailable.Remove(this, &FacebookManager::LoggedIn);
    if (QelReachability::Instance()->IsOffline()) {
        QelReachability::InternetAvailable.Add(this, &FacebookManager::LoggedIn);
        return;
    }
    SPFacebook::Instance()->LoadPermissions();
    StartRoutine(LoggedInRoutine());
    // Raised without waiting for the routine's delayed steps, so the user's name may still be
    // empty for listeners.
    OnLogin.Raise();
}

Routine FacebookManager::LoggedInRoutine() {
    // Both handlers are in place before the requests start, so a quick answer is not lost.
    SPFacebook::OnUserDataRequestCompleteAction.AddOnce(this, &FacebookManager::OnUserDataLoaded);
    SPFacebook::OnFriendsDataRequestCompleteAction.AddOnce(this, &FacebookManager::OnFriendsDataLoaded);
    SPFacebook::Instance()->LoadUserData();
    if (HasGrantedFriendsPermissions())
        SPFacebook::Instance()->LoadFriendsInfo(FRIENDS_LIMIT);
    // The achievement follows after one second, and the app requests and the login report after
    // one and a half.
    co_await RealSeconds(1);
    QelGameServiceManager::Instance()->UnlockAchievement(ACHIEVEMENT_FB_ID);
    co_await RealSeconds(0.5);
    FbAppRequestManager::Instance()->Initialize();
    QelLoginReporter::Instance()->ReportFbLogin();
}

// Only logs the outcome; a failed load does not undo the login. The answer itself may be absent,
// so that is tested before its error is read.
void FacebookManager::OnUserDataLoaded(const std::optional<SocialLogin::UserResult>& answer) {
    SPFacebook::OnUserDataRequestCompleteAction.Remove(this, &FacebookManager::OnUserDataLoaded);
    if (!answer)
        QelLog::Error("Failed to load Facebook user data result object is null");
    else if (answer->Succeeded())
        QelLog::Info("Facebook User Data loaded successfully");
    else
        QelLog::Error("Failed to load Facebook user data: {}", answer->error);
}

void FacebookManager::OnFriendsDataLoaded(const SocialLogin::FriendsResult& answer) {
    SPFacebook::OnFriendsDataRequestCompleteAction.Remove(this, &FacebookManager::OnFriendsDataLoaded);
    if (answer.Succeeded())
        QelLog::Info("Facebook Friends Data loaded successfully");
    else
        QelLog::Error("Failed to load Facebook user friends data: {}", answer.error);
}

void FacebookManager::Logout() {
    // Without a session nothing is raised, so listeners hear only of real logouts, after the SDK
    // has been told.
    if (!IsLoggedIn())
        return;
    SPFacebook::Instance()->Logout();
    OnLogout.Raise();
}

} // namespace zorbel
