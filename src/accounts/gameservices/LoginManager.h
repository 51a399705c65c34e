#pragma once

#include "foundation/QelSingleton.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "platform/core/DateTime.h"
#include "platform/storage/Prefs.h"

namespace zorbel {

/// Decides when to sign the player in to the game services, and knows how long the player has been away.
// TODO(accounts): the sign-in and the record of activity. Until then the player never counts as away.
class LoginManager : public QelSingleton<LoginManager> {
public:
    static void Initialize() {}
    static bool IsConnected() { return false; }

    static DateTime LastPlayerActivityTime() { return QelPlayerPrefs::GetDate(LAST_LOGIN_KEY); }
    static void SetLastPlayerActivityTime(DateTime time) { QelPlayerPrefs::SetDate(LAST_LOGIN_KEY, time); }
    static bool IsDeadUser() { return false; }
    static int GetInactiveDays() { return 0; }
    static int NumberOfDeadUserGiftsGiven() { return Prefs::GetInt(DEAD_USER_GIFTS_KEY); }
    static void SetNumberOfDeadUserGiftsGiven(int count) { Prefs::SetInt(DEAD_USER_GIFTS_KEY, count); }

private:
    static constexpr const char* LAST_LOGIN_KEY = "LoginManager.LastLogin";
    static constexpr const char* DEAD_USER_GIFTS_KEY = "LoginManager.NumberOfDeadUserGifts";
};

} // namespace zorbel
