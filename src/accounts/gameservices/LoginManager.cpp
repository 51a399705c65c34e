/*
 * Signs the player in through QelGameServiceManager and keeps the outcome in Prefs, so that the
 * next automatic attempt can be held back. Connect listens for both outcomes; whichever comes
 * first updates disconnectCount and ends the listening. A connection also reports the login and
 * either schedules a friends request or announces the cached list. Apart from that, Save stamps
 * the time of last activity, from which the inactivity checks are reckoned.
 */
#include "accounts/gameservices/LoginManager.h"

#include "accounts/gameservices/GameServiceManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "accounts/social/FacebookManager.h"
#include "accounts/social/QelLoginReporter.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelLibSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/utility/QelExtensions.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "services/analytics/LocalAnalytics.h"
#include "shell/assets/DownloadImage.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace zorbel {

COMPONENT(LoginManager);

void LoginManager::OnEnable() {
    QelSingleton::OnEnable();
    // MinValue stands for no record, so the install time is written once and later starts keep it.
    if (IsMe() && GameInstallTime() == DateTime::MinValue())
        SetGameInstallTime(Clock::UtcNow());
}

// The stored count has to be below this limit for an automatic sign-in. With no history the count
// is 0: it passes the usual limit of 1 but not the 0 of the first days on Android. A player who
// connected last time has -1 and passes both.
int LoginManager::MaxDisconnectCount() const {
    return Device::IsAndroid() && LocalAnalytics::Instance()->GetTotalDaysPlayed() < YOUNG_GAME_DAYS ? 0 : 1;
}

bool LoginManager::CanAutoConnect() {
    // Read before the Amazon check, so the field is fresh for the log in AutoConnect and for the
    // sum in OnDisconnected.
    disconnectCount = Prefs::GetInt(DISCONNECT_PP_KEY, 0);
    if (QelLibSetting::IsAmazon())
        return false;
    return disconnectCount < MaxDisconnectCount();
}

void LoginManager::AutoConnect() {
    if (CanAutoConnect())
        Connect();
    else
        QelLog::Warn("{} Cannot auto connect, player have declined {} times", IsEnabled() ? "True" : "False",
                     disconnectCount);
}

void LoginManager::Connect() {
    QelLog::Warn("Connecting to game service");
    // Both handlers are in place before the request goes out, so an answer raised within Connect
    // is heard too.
    QelGameServiceManager::OnPlayerConnected.AddOnce(this, &LoginManager::OnConnected);
    QelGameServiceManager::OnPlayerDisconnected.AddOnce(this, &LoginManager::OnDisconnected);
    QelGameServiceManager::Instance()->Connect();
}

void LoginManager::SignOut() {
    QelGameServiceManager::Instance()->SignOut();
}

bool LoginManager::IsEnabled() const {
    return !QelLibSetting::IsAmazon();
}

bool LoginManager::IsConnected() {
    return QelGameServiceManager::Instance()->IsConnected();
}

std::string LoginManager::UserId() const {
    return QelGameServiceManager::Instance()->PlayerId();
}

// A connection alone is not enough: the player id and the id token must both be there.
bool LoginManager::IsValidGoogleLogin() const {
    return IsConnected() && !UserId().empty() && !QelGameServiceManager::Instance()->PlayerIdToken().empty();
}

bool LoginManager::IsSilentLogin() const {
    return QelGameServiceManager::Instance()->IsSilentLogin();
}

// One attempt raises one of the two events, and the other handler would stay behind. A
// disconnection much later would then be counted as a declined sign-in.
void LoginManager::StopListening() {
    QelGameServiceManager::OnPlayerConnected.Remove(this, &LoginManager::OnConnected);
    QelGameServiceManager::OnPlayerDisconnected.Remove(this, &LoginManager::OnDisconnected);
}

void LoginManager::OnConnected() {
    // Below zero, so the next start signs in by itself even where MaxDisconnectCount is 0.
    disconnectCount = -1;
    Prefs::SetInt(DISCONNECT_PP_KEY, disconnectCount);
    StopListening();
    QelLoginReporter::Instance()->ReportNativeLogin();
    if (QelEventManager::Instance()->IsReady(EVENT_LOAD_NATIVE_FRIENDS, true)) {
        CallAfter(FRIENDS_DELAY, [this] {
            // Removing first keeps a single registration even if an earlier one is still there.
            QelGameServiceManager::ActionFriendsListLoaded.Remove(this, &LoginManager::NativeFriendsLoaded);
            QelGameServiceManager::ActionFriendsListLoaded.Add(this, &LoginManager::NativeFriendsLoaded);
            QelGameServiceManager::Instance()->LoadFriends();
        });
    } else {
        // FriendsLoadedFromCache raises this same event as a success. With the handler still
        // attached, NativeFriendsLoaded would take the cached list for a fresh one, restart the
        // waiting time and write the cache again.
        QelGameServiceManager::ActionFriendsListLoaded.Remove(this, &LoginManager::NativeFriendsLoaded);
        std::optional<std::vector<std::string>> cached;
        if (Prefs::HasKey(PP_KEY_NATIVE_FRIENDS))
            cached = QelJsonConvert::DeserializePlayerPrefs<std::vector<std::string>>(PP_KEY_NATIVE_FRIENDS);
        // Without a cached list the manager keeps the one it has, but listeners are still told.
        QelGameServiceManager::Instance()->FriendsLoadedFromCache(cached);
    }
    if (FacebookManager::HasInstance() && FacebookManager::Instance()->IsValidLogin())
        QelGameServiceManager::Instance()->UnlockAchievement(GameServiceManager::AchievementIds::ACHIEVEMENT_FB_ID);
}

void LoginManager::NativeFriendsLoaded(const FriendsResult& result) {
    QelGameServiceManager::ActionFriendsListLoaded.Remove(this, &LoginManager::NativeFriendsLoaded);
    if (!result.success) {
        QelLog::Warn("NativeFriendsLoaded Error: {}", result.error);
        return;
    }
    const auto& friends = QelGameServiceManager::Instance()->FriendsList();
    QelLog::Warn("Native Friends: {}", QelExtensions::ToQelString(friends));
    // Reached on success only, so a failed load neither starts the 12-hour wait nor overwrites the
    // cached friends.
    QelEventManager::Instance()->ResetRegisterEventHours(EVENT_LOAD_NATIVE_FRIENDS, FRIENDS_HOURS);
    QelJsonConvert::SerializePlayerPrefs(PP_KEY_NATIVE_FRIENDS, friends);
}

void LoginManager::OnDisconnected() {
    // The lower bound of 1 makes a refusal count at once after a success: -1 becomes 1, not 0.
    // From 0 it also gives 1, and from 1 it gives 2, so any refusal reaches the limit and stops
    // automatic sign-ins.
    disconnectCount = std::max(disconnectCount + 1, 1);
    Prefs::SetInt(DISCONNECT_PP_KEY, disconnectCount);
    StopListening();
}

void LoginManager::Save() {
    QelSingleton::Save();
    SetLastPlayerActivityTime(Clock::UtcNow());
}

bool LoginManager::IsDeadUser() {
    const DateTime last = LastPlayerActivityTime();
    if (last == DateTime::MinValue())
        return false;
    // Exactly five days is not yet enough; the time away has to be longer.
    return Clock::UtcNow() - last > TimeSpan::FromDays(DEAD_USER_DAYS);
}

int LoginManager::GetInactiveDays() {
    // The cast drops the fraction: 2.9 days count as 2.
    return static_cast<int>((Clock::UtcNow() - LastPlayerActivityTime()).TotalDays());
}

void LoginManager::LoadNativeUserPhoto(std::function<void(const Texture&)> downloaded) {
    QelGameServiceManager::Instance()->GetAvatar([downloaded](const Texture& picture) {
        if (DownloadImage::IsValidTex2D(picture)) {
            if (downloaded)
                downloaded(picture);
            return;
        }
        // A picture that fails the check is asked for once more. This second answer goes to the
        // caller unchecked, so the caller must be ready for an empty picture.
        QelGameServiceManager::Instance()->GetAvatar(downloaded);
    });
}

} // namespace zorbel
