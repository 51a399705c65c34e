/*
 * Registers the built-in defaults, fetches the remote configuration and makes fetched values
 * current. Registering the defaults leads straight to the first fetch, whose answer passes through
 * OnFetchComplete to ApplyFetchedValues, where the values are activated and announced. Later
 * fetches begin in RefreshPause, which waits and then asks the timer under EVENT_FETCH_CONFIG_KEY
 * whether one is due. FetchDataAsync restarts that timer itself, so its callers need not.
 */
#include "gamedata/config/QelFireConfigManager.h"

#include "foundation/Constants.h"
#include "foundation/QelLog.h"
#include "foundation/time/QelEventManager.h"
#include "gamedata/GameDataHooks.h"
#include "gamedata/config/QelFireConfig.h"
#include "platform/services/RemoteConfig.h"
#include "services/analytics/LocalAnalytics.h"

namespace zorbel {

COMPONENT(QelFireConfigManager);

namespace {

using Keys = QelFireConfig;

// The cast does no range check, so the configured number has to fit an int.
int GetWholeNumber(const char* key) {
    return static_cast<int>(QelFireConfig::GetUnsetNumber(key));
}

// The hook is optional, so it is tested before it is called; with no hook nothing is logged.
void LogForTester(std::string_view message) {
    if (GameDataHooks::testerDebugOn && GameDataHooks::testerDebugOn())
        QelLog::Info("{}", message);
}

Value BuiltInDefaults() {
    Value defaults;
    // The visitor turns whichever type the variant holds into a Value. A new type in the table
    // needs a ToValue that accepts it, or this stops compiling.
    for (const auto& [key, value] : QelFireConfig::defaultConfigValues)
        defaults.Set(key, std::visit([](auto typed) { return ToValue(typed); }, value));
    return defaults;
}

} // namespace

void QelFireConfigManager::Initialize() {
    RemoteConfig::Get().SetDefaults(BuiltInDefaults(), [self = Ref(this)] {
        // The flag is static and set before self is tested, so it does not depend on the manager
        // still existing; only the fetch does.
        areDefaultsRegistered = true;
        QelLog::Info("RemoteConfig configured and ready!");
        if (self)
            self->FetchDataAsync();
    });
}

void QelFireConfigManager::FetchDataAsync() {
    QelLog::Info("Fetching the remote configuration");
    // Restarted before the request goes out, so a fetch that fails or never answers still leaves a
    // timer running towards the next attempt.
    QelEventManager::Instance()->ResetRegisterEventHours(EVENT_FETCH_CONFIG_KEY, EVENT_FETCH_CONFIG_FAIL_HOURS);
    QelLog::Info("start fetching config");
    LogForTester("start fetching config");
    RemoteConfig::Get().Fetch([self = Ref(this)](bool succeeded) {
        if (self)
            self->OnFetchComplete(succeeded);
    });
}

void QelFireConfigManager::OnFetchComplete(bool succeeded) {
    if (succeeded)
        QelLog::Info("The remote configuration was fetched");
    else
        QelLog::Warn("The remote configuration could not be fetched");

    const auto info = RemoteConfig::Get().Info();
    // The status decides what happens; succeeded only chose the log line above. Pending and failed
    // fetches activate nothing.
    switch (info.status) {
    case RemoteConfig::FetchStatus::Success: ApplyFetchedValues(); break;
    case RemoteConfig::FetchStatus::Pending: QelLog::Info("The fetch is still pending"); break;
    case RemoteConfig::FetchStatus::Failure:
        if (info.failureReason == RemoteConfig::FailureReason::Throttled)
            QelLog::Error("Fetches are throttled until {}", info.throttledEndTime.ToString());
        else
            QelLog::Warn("The last values stay in use");
        break;
    }
}

void QelFireConfigManager::ApplyFetchedValues() {
    // Must come before the notifications below, so that ConfigUpdated listeners and the
    // remoteValuesLoaded hook read the new values.
    RemoteConfig::Get().Activate();
    QelEventManager::Instance()->ResetRegisterEventHours(EVENT_FETCH_CONFIG_KEY, EVENT_FETCH_CONFIG_HOURS);
    QelLog::Warn("Remote data loaded, fetched at {}", RemoteConfig::Get().Info().fetchTime.ToString());
    ShowFetchData();
    LogForTester("Success downloading");
    ConfigUpdated.Raise();
    if (GameDataHooks::remoteValuesLoaded)
        GameDataHooks::remoteValuesLoaded();
}

void QelFireConfigManager::ShowFetchData() const {
    for (const char* key : {Keys::GIFT_LEVEL_KEY, Keys::WHEEL_LEVEL_KEY, Keys::AD_OPEN_KEY, Keys::AD_BACKGROUND_KEY,
                            Keys::INTERSTITIAL_1_49_KEY, Keys::INTERSTITIAL_50_299_KEY, Keys::INTERSTITIAL_300_KEY})
        QelLog::Info("{} = {}", key, RemoteConfig::Get().GetString(key));
}

double QelFireConfigManager::RewardedGiftLevel() const {
    return static_cast<double>(QelFireConfig::GetUnsetNumber(Keys::GIFT_LEVEL_KEY));
}
double QelFireConfigManager::RewardedWheelLevel() const {
    return static_cast<double>(QelFireConfig::GetUnsetNumber(Keys::WHEEL_LEVEL_KEY));
}
bool QelFireConfigManager::GetAdOpenFlag() const {
    return QelFireConfig::GetUnsetBool(Keys::AD_OPEN_KEY);
}
bool QelFireConfigManager::GetAdBackgroundFlag() const {
    return QelFireConfig::GetUnsetBool(Keys::AD_BACKGROUND_KEY);
}
int QelFireConfigManager::GetInterstitialLevel_1_49() const {
    return GetWholeNumber(Keys::INTERSTITIAL_1_49_KEY);
}
int QelFireConfigManager::GetInterstitialLevel_50_299() const {
    return GetWholeNumber(Keys::INTERSTITIAL_50_299_KEY);
}
int QelFireConfigManager::GetInterstitialLevel_300() const {
    return GetWholeNumber(Keys::INTERSTITIAL_300_KEY);
}

void QelFireConfigManager::RefreshPause() {
    if (LocalAnalytics::Instance()->IsContinuedSession)
        return;
    // Stopping the earlier wait leaves at most one pending, so several resumes in quick succession
    // end in a single check.
    delayedRefreshCor.Stop();
    delayedRefreshCor = StartRoutine(DelayedRefresh());
}

Routine QelFireConfigManager::DelayedRefresh() {
    co_await Seconds(Constants::RefreshConstants::FIRECONFIG_REFRESH_AFTER);
    if (QelEventManager::Instance()->IsReady(EVENT_FETCH_CONFIG_KEY, true))
        FetchDataAsync();
}

} // namespace zorbel
