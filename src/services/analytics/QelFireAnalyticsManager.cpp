/*
 * Keeps the player's properties in the event analytics up to date. Initialize subscribes to the
 * events that may change them and starts a wait for the advertising id; each of these ends in
 * SetFirebaseUserProperties, which goes through all properties again. SendIfChanged compares each
 * value with the last one sent, so repeated passes cost little. The screen's properties bypass
 * that check and go out once.
 */
#include "services/analytics/QelFireAnalyticsManager.h"

#include "accounts/backend/Korva.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "accounts/social/FacebookManager.h"
#include "accounts/social/SPFacebook.h"
#include "foundation/Constants.h"
#include "foundation/device/QelIdentifiers.h"
#include "localization/TextStrings.h"
#include "platform/core/Format.h"
#include "platform/device/AppInfo.h"
#include "platform/render/Screen.h"
#include "platform/services/HitClient.h"
#include "services/analytics/QelFire.h"
#include "services/analytics/QelFirebaseAnalytics.h"

#include <array>

namespace zorbel {

COMPONENT(QelFireAnalyticsManager);

namespace {

using namespace Constants::Firebase::UserProperties;

/// The events after which a property may have a new value.
std::array<Event<>*, 3> PropertyEvents() {
    return {&Korva::OnConnected, &QelGameServiceManager::OnPlayerConnected, &TextStrings::LanguageChanged};
}

} // namespace

void QelFireAnalyticsManager::Initialize() {
    // Drops earlier subscriptions and any running wait first, so that calling Initialize again
    // does not leave handlers registered twice.
    AppIsQuiting();
    for (Event<>* event : PropertyEvents())
        event->Add(this, &QelFireAnalyticsManager::SetFirebaseUserProperties);
    FacebookManager::OnLogin.Add(this, &QelFireAnalyticsManager::OnFbLogin);
    advertisingIdWait = StartRoutine(SetPropertiesOnceIdentified());
}

void QelFireAnalyticsManager::AppIsQuiting() {
    for (Event<>* event : PropertyEvents())
        event->RemoveAll(this);
    FacebookManager::OnLogin.RemoveAll(this);
    // Stops the wait too, or it could still send properties after the subscriptions are gone.
    advertisingIdWait.Stop();
}

void QelFireAnalyticsManager::RefreshPause() {
    QelFirebaseAnalytics::Log(EventAnalytics::EVENT_APP_OPEN);
}

void QelFireAnalyticsManager::OnFbLogin() {
    // The login event is logged before the properties are refreshed, since the refresh is what
    // picks up the new user id.
    QelFirebaseAnalytics::Log(EventAnalytics::EVENT_LOGIN);
    SetFirebaseUserProperties();
}

Routine QelFireAnalyticsManager::SetPropertiesOnceIdentified() {
    // The wait also ends without an id; the pass then runs anyway and the empty id is skipped by
    // NeedUpdate.
    co_await WaitForAdvertisingId();
    SetFirebaseUserProperties();
}

void QelFireAnalyticsManager::SetFirebaseUserProperties() {
    // Collection is switched on before the first property is sent.
    SetTester();
    SendIfChanged(ADVERTISTING_ID, QelIdentifiers::Instance()->QelAdvertiserId());
    SendIfChanged(DEVICE_ID, QelIdentifiers::Instance()->DeviceId());
    if (Korva::HasInstance())
        SendIfChanged(KORVA_ID, Korva::Instance()->UserId());
    // Ids from optional services are sent only while their service exists and, for these two, is
    // connected or logged in. A logout sends nothing, so the last id stays set.
    if (QelGameServiceManager::HasInstance() && QelGameServiceManager::Instance()->IsConnected())
        SendIfChanged(GAME_SERVICE_ID, QelGameServiceManager::Instance()->PlayerId());
    if (FacebookManager::HasInstance() && SPFacebook::Instance()->IsLoggedIn())
        if (const auto& user = SPFacebook::Instance()->userInfo())
            SendIfChanged(FB_ID, user->Id);
    if (TextStrings::HasInstance())
        SendIfChanged(GAME_LANGUAGE, TextStrings::Instance()->LanguageValue);
    SendIfChanged(APP_VERSION, HitClient::Get().settings.appVersion);
    SendIfChanged(BUILD_TIME, AppInfo::BuildTime());
    SendIfChanged(BUILD_VERSION, std::to_string(AppInfo::BUILD_VERSION));
    // The flag is set as it is tested, so only the first pass sends the screen's properties.
    if (!std::exchange(oneTimeSend, true))
        SendScreenProperties();
}

void QelFireAnalyticsManager::SendIfChanged(const std::string& property, const std::string& value) {
    // The lookup creates an empty entry for a property not sent before, so its first non-empty
    // value counts as a change.
    if (!NeedUpdate(lastSent[property], value))
        return;
    lastSent[property] = value;
    QelFirebaseAnalytics::SetUserProperty(property, value);
}

void QelFireAnalyticsManager::SendScreenProperties() {
    QelFirebaseAnalytics::SetUserProperty(SCREEN_RESOLUTION, Format("{0}x{1}", Screen::Width(), Screen::Height()));
    // Height over width, to two decimals: a 1080 by 1920 screen gives "1.78".
    QelFirebaseAnalytics::SetUserProperty(ASPECT_RATIO,
                                          ToText(static_cast<double>(Screen::Height()) / Screen::Width(), "F2"));
}

void QelFireAnalyticsManager::SetTester() {
    QelFirebaseAnalytics::SetAutoCollection(true);
}

bool QelFireAnalyticsManager::NeedUpdate(std::string_view oldValue, std::string_view newValue) {
    // An empty value never replaces a known one, and a difference in case alone is no change: "EN"
    // after "en" is not sent.
    return !newValue.empty() && !Strings::EqualsIgnoreCase(oldValue, newValue);
}

} // namespace zorbel
