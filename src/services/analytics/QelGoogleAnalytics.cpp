/*
 * Settles who the player is and which screen they are on, which the hits then carry. `Init`
 * decides whether hits are held back, restores the last screen and starts a routine that finds the
 * user id, sends the device's details and ends with the campaign hit, which lifts the block. A
 * resume that begins a new session runs `Init` again. Screen changes go to the hit client and to
 * the event analytics alike, and a change of version makes the remote configuration due.
 */
#include "services/analytics/QelGoogleAnalytics.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/time/QelEventManager.h"
#include "gamedata/config/QelFireConfigManager.h"
#include "gamedata/levels/GlobalData.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Format.h"
#include "platform/device/AppInfo.h"
#include "platform/device/Device.h"
#include "platform/render/Screen.h"
#include "platform/services/HitClient.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/LevelPlayMonitor.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelFire.h"
#include "services/analytics/QelFirebaseAnalytics.h"

namespace zorbel {

COMPONENT(QelGoogleAnalytics);

namespace {

constexpr const char* USER_ID_KEY = "AnalyticsUserId";
constexpr const char* VERSION_KEY = "Version";
constexpr const char* FIRST_SCREEN = "Started";
constexpr float NEW_USER_SECONDS = 100;
/// The time that the store gets to say which campaign brought a new player.
constexpr double REFERRER_WAIT_SECONDS = 10;

} // namespace

void QelGoogleAnalytics::Init() {
    // Set before the routine below starts, because the routine reads it to decide whether to wait
    // for the campaign.
    BlockAll = LocalAnalytics::Instance()->IsNewFreshUser(NEW_USER_SECONDS);
    UserId.clear();
    UpdateGAVersionAndName();
    if (const std::string screen = Prefs::GetString(PP_LAST_SCREEN); HitClient::IsValidScreen(screen))
        HitClient::Get().SetScreenName(screen);
    // `Init` runs again on a new session; without the stop, an earlier routine that is still
    // waiting would send a second campaign hit.
    userIdRoutine.Stop();
    userIdRoutine = StartRoutine(SettleUserId());
}

void QelGoogleAnalytics::Save() {
    // An invalid name is not stored, so the last valid screen stays in the preferences for the
    // next `Init`.
    if (const std::string& screen = HitClient::Get().LastScreenName(); HitClient::IsValidScreen(screen))
        Prefs::SetString(PP_LAST_SCREEN, screen);
}

void QelGoogleAnalytics::RefreshPause() {
    if (!LocalAnalytics::Instance()->IsContinuedSession)
        Init();
}

void QelGoogleAnalytics::OnStart() {
    ListenToLog();
    Scenes::loaded.AddOnce(this, &QelGoogleAnalytics::OnSceneLoaded);
    HitClient::Get().SendScreenHit(FIRST_SCREEN);
    QelFirebaseAnalytics::SendScreenView(FIRST_SCREEN);
}

void QelGoogleAnalytics::OnDestroy() {
    logListener.reset();
}

// Screens

void QelGoogleAnalytics::OnSceneLoaded(Ref<Scene> scene, LoadMode mode) {
    // A scene loaded additively joins the one already there, so the screen does not change.
    if (mode == LoadMode::Additive)
        return;
    // Scenes other than these three, or a game scene without a `LevelPlayMonitor`, leave the
    // screen as it was.
    if (scene->index == Constants::Levels::MENU)
        SetScreen("Menu");
    else if (scene->index == Constants::Levels::MAP)
        SetScreen("Map");
    else if (scene->index == Constants::Levels::GAME && LevelPlayMonitor::HasInstance())
        SetScreen(LevelPlayMonitor::GetCurrentScreenName());
}

void QelGoogleAnalytics::SetScreen(const std::string& screenName) {
    // `SendEventHit` passes its screen name here even when its caller gave none, so an unusable
    // name has to be ignored quietly.
    if (!HitClient::IsValidScreen(screenName))
        return;
    HitClient::Get().SetScreenName(screenName);
    QelFirebaseAnalytics::SendScreenView(screenName);
}

int QelGoogleAnalytics::GetMaxLevel() {
    return UnlockManager::MaxLevelUnlocked();
}

int QelGoogleAnalytics::GetCurrentOrMaxLevel() {
    // The scene is tested as well, since the number alone does not show that a level is being
    // played. With 30 levels unlocked, playing level 7 gives 7, while the map gives 30.
    const bool isPlaying = Scenes::Active()->index == Constants::Levels::GAME && GlobalData::Level > 1;
    return isPlaying ? GlobalData::Level : GetMaxLevel();
}

// Identity

Routine QelGoogleAnalytics::SettleUserId() {
    std::string id = Prefs::GetString(USER_ID_KEY);
    // A stored id wins, so the wait happens only until the first id has been saved, and a later
    // change of the advertising id does not change the user id.
    if (id.empty()) {
        co_await WaitForAdvertisingId();
        id = QelIdentifiers::Instance()->GetIdentifier();
    }
    SaveUserId(id);
    // Only a brand-new player waits these 10 seconds; for others the campaign hit goes at once.
    if (BlockAll)
        co_await Seconds(REFERRER_WAIT_SECONDS);
    SendCampaignData();
}

void QelGoogleAnalytics::SaveUserId(const std::string& id) {
    // Nothing is stored for an empty id, so the next `Init` looks for one again. The device's
    // details are not sent either.
    if (id.empty()) {
        QelLog::Error("User id is null");
        return;
    }
    UserId = id;
    HitClient::Get().SetUserId(id);
    Prefs::SetString(USER_ID_KEY, id);
    SubmitOneTimeSystemInfo();
}

void QelGoogleAnalytics::SubmitOneTimeSystemInfo() {
    HitClient& client = HitClient::Get();
    // The details go out once per client id, and again if that id changes.
    if (Prefs::GetString(PP_KEY_LAST_SAVED_CLIENT_ID) == client.ClientId())
        return;
    const std::string resolution = Format("{0}x{1}", Screen::Width(), Screen::Height());
    const int memory = Device::MemoryMegabytes();
    const std::string description =
        Format("Model={0}, Name={1}, Ram={2}, Type={3}, OS={4}, Processor={5}, Graphics={6}, Screen={7}, Language={8}",
               Device::Model(), Device::Name(), memory, Device::Type(), Device::OperatingSystem(),
               Device::ProcessorCount(), Device::GraphicsVersion(), resolution, Device::SystemLanguage());

    // The hit is created here so that the screen and language fields land on it. `useExistingHit`
    // then keeps `SendEventHit` from creating another hit, which would leave them behind. The
    // description travels as the label and is cut to 300 characters.
    client.CreateHit(HitType::Event);
    client.Set(HitField::ScreenResolution, resolution);
    client.Set(HitField::ViewportSize, resolution);
    client.Set(HitField::UserLanguage, Device::SystemLanguage());
    SendEventHit("SystemInfo", "Device", description, NO_VALUE, {}, {}, /*useExistingHit=*/true);
    SendEventHit("SystemInfo", "Ram", std::to_string(memory), memory);
    // Stored last, so a run that ends before this point sends the details again.
    Prefs::SetString(PP_KEY_LAST_SAVED_CLIENT_ID, client.ClientId());
}

// Versions

void QelGoogleAnalytics::UpdateGAVersionAndName() {
    // A first run finds "0" and so counts as an update too. Any difference counts, including a
    // step back to an older version.
    const std::string previous = Prefs::GetString(VERSION_KEY, "0");
    if (previous == AppInfo::VERSION)
        return;
    Prefs::SetString(VERSION_KEY, AppInfo::VERSION);
    AppUpdated(previous, AppInfo::VERSION);
    PreviousBuildVersion = previous;
}

void QelGoogleAnalytics::AppUpdated(const std::string& previous, const std::string& current) {
    QelLog::Warn("App Updated from : {} to {}", previous, current);
    DeleteCache(false);
}

void QelGoogleAnalytics::DeleteCache(bool reDownloadNow) {
    QelLog::Warn("--- Delete Cache configs. ReDownloadNow: {}", ToText(reDownloadNow));
    // Without `reDownloadNow` the fetch is only marked as due, and none is started here.
    QelEventManager::Instance()->NowEvent(QelFireConfigManager::EVENT_FETCH_CONFIG_KEY);
    if (reDownloadNow)
        QelFireConfigManager::Instance()->FetchDataAsync();
}

} // namespace zorbel
