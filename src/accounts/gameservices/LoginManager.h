#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "platform/core/DateTime.h"
#include "platform/render/Texture.h"
#include "platform/storage/Prefs.h"

#include <functional>
#include <string>

namespace zorbel {

struct FriendsResult;

/// Decides when to sign the player in to the game services and remembers how the player answered, and knows how long
/// the player has been away.
class LoginManager : public QelSingleton<LoginManager> {
public:
    static constexpr const char* DISCONNECT_PP_KEY = "NoLogin";
    static constexpr const char* PP_KEY_LAST_LOGIN = "LoginManager.LastLogin";
    static constexpr const char* PP_KEY_GAME_INSTALL = "LoginManager.GameInstall";
    static constexpr const char* PP_KEY_DEAD_USER_GIFTS = "LoginManager.NumberOfDeadUserGifts";
    static constexpr const char* PP_KEY_NATIVE_FRIENDS = "LoginManager.NativeFriends";
    static constexpr const char* EVENT_LOAD_NATIVE_FRIENDS = "LoginManager.LoadNativeFriends";
    static constexpr float FRIENDS_HOURS = 12;
    static constexpr float FRIENDS_DELAY = 7;
    static constexpr int DEAD_USER_DAYS = 5;
    /// Days of play on Android before the game signs in by itself.
    static constexpr int YOUNG_GAME_DAYS = 5;

    int disconnectCount = 0;

    /// Signs in at start-up, unless the player declined before or the game is still young.
    static void Initialize() { Instance()->AutoConnect(); }
    bool CanAutoConnect();
    int MaxDisconnectCount() const;
    void Connect();
    void SignOut();
    bool IsEnabled() const;
    static bool IsConnected();
    std::string UserId() const;
    bool IsValidGoogleLogin() const;
    bool IsSilentLogin() const;

    static DateTime LastPlayerActivityTime() { return QelPlayerPrefs::GetDate(PP_KEY_LAST_LOGIN); }
    static void SetLastPlayerActivityTime(DateTime time) { QelPlayerPrefs::SetDate(PP_KEY_LAST_LOGIN, time); }
    static DateTime GameInstallTime() { return QelPlayerPrefs::GetDate(PP_KEY_GAME_INSTALL); }
    static void SetGameInstallTime(DateTime time) { QelPlayerPrefs::SetDate(PP_KEY_GAME_INSTALL, time); }
    static int NumberOfDeadUserGiftsGiven() { return Prefs::GetInt(PP_KEY_DEAD_USER_GIFTS); }
    static void SetNumberOfDeadUserGiftsGiven(int count) { Prefs::SetInt(PP_KEY_DEAD_USER_GIFTS, count); }
    /// Away for more than five days; never without a record of the last activity.
    static bool IsDeadUser();
    static int GetInactiveDays();
    void LoadNativeUserPhoto(std::function<void(const Texture&)> downloaded);

    void Save() override;

private:
    void OnEnable() override;
    void AutoConnect();
    void OnConnected();
    void OnDisconnected();
    void NativeFriendsLoaded(const FriendsResult& result);
    void StopListening();
};

} // namespace zorbel
