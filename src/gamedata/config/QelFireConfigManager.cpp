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

constexpr const char* GIFT_LEVEL_KEY = "TQN604_giftRewarded_level";
constexpr const char* WHEEL_LEVEL_KEY = "TQN604_wheelReward_level";
constexpr const char* AD_OPEN_KEY = "TQN604_openapp_flag";
constexpr const char* AD_BACKGROUND_KEY = "TQN604_openapp_background_flag";
constexpr const char* INTERSTITIAL_1_49_KEY = "TQN604_interstitial_level_1_49";
constexpr const char* INTERSTITIAL_50_299_KEY = "TQN604_interstitial_level_50_299";
constexpr const char* INTERSTITIAL_300_KEY = "TQN604_interstitial_level_300";

int GetWholeNumber(const char* key) {
    return static_cast<int>(RemoteConfig::Get().GetDouble(key));
}

void LogForTester(std::string_view message) {
    if (GameDataHooks::testerDebugOn && GameDataHooks::testerDebugOn())
        QelLog::Info("{}", message);
}

Value BuiltInDefaults() {
    Value defaults;
    for (const auto& [key, value] : QelFireConfig::defaultConfigValues)
        defaults.Set(key, std::visit([](auto typed) { return ToValue(typed); }, value));
    return defaults;
}

} // namespace

void QelFireConfigManager::Initialize() {
    RemoteConfig::Get().SetDefaults(BuiltInDefaults(), [self = Ref(this)] {
        areDefaultsRegistered = true;
        QelLog::Info("RemoteConfig configured and ready!");
        if (self)
            self->FetchDataAsync();
    });
}

void QelFireConfigManager::FetchDataAsync() {
    QelLog::Info("Fetching the remote configuration");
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
    for (const char* key : {GIFT_LEVEL_KEY, WHEEL_LEVEL_KEY, AD_OPEN_KEY, AD_BACKGROUND_KEY, INTERSTITIAL_1_49_KEY,
                            INTERSTITIAL_50_299_KEY, INTERSTITIAL_300_KEY})
        QelLog::Info("{} = {}", key, RemoteConfig::Get().GetString(key));
}

double QelFireConfigManager::RewardedGiftLevel() const {
    return RemoteConfig::Get().GetDouble(GIFT_LEVEL_KEY);
}
double QelFireConfigManager::RewardedWheelLevel() const {
    return RemoteConfig::Get().GetDouble(WHEEL_LEVEL_KEY);
}
bool QelFireConfigManager::GetAdOpenFlag() const {
    return RemoteConfig::Get().GetBool(AD_OPEN_KEY);
}
bool QelFireConfigManager::GetAdBackgroundFlag() const {
    return RemoteConfig::Get().GetBool(AD_BACKGROUND_KEY);
}
int QelFireConfigManager::GetInterstitialLevel_1_49() const {
    return GetWholeNumber(INTERSTITIAL_1_49_KEY);
}
int QelFireConfigManager::GetInterstitialLevel_50_299() const {
    return GetWholeNumber(INTERSTITIAL_50_299_KEY);
}
int QelFireConfigManager::GetInterstitialLevel_300() const {
    return GetWholeNumber(INTERSTITIAL_300_KEY);
}

void QelFireConfigManager::RefreshPause() {
    if (LocalAnalytics::Instance()->IsContinuedSession)
        return;
    delayedRefreshCor.Stop();
    delayedRefreshCor = StartRoutine(DelayedRefresh());
}

Routine QelFireConfigManager::DelayedRefresh() {
    co_await Seconds(Constants::RefreshConstants::FIRECONFIG_REFRESH_AFTER);
    if (QelEventManager::Instance()->IsReady(EVENT_FETCH_CONFIG_KEY, true))
        FetchDataAsync();
}

} // namespace zorbel
