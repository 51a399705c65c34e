/*
 * Passes Facebook and Google logins on to KorvaLogin and starts the cloud synchronisation once an
 * identity is there. Initialize prepares the identifiers and KorvaLogin, then listens for logins
 * and looks for ones already made. KorvaLogin calls back: Activate when an identity id has
 * arrived, UserLoggedOut when all logins were dropped. The state queries build on one another,
 * from having an identity, through being reachable, to holding a network login.
 */
#include "accounts/backend/Korva.h"

#include "accounts/backend/KorvaLogin.h"
#include "accounts/backend/KorvaSetting.h"
#include "accounts/backend/KorvaSync.h"
#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "accounts/social/FacebookManager.h"
#include "accounts/social/SPFacebook.h"
#include "foundation/QelLog.h"
#include "foundation/device/QelIdentifiers.h"
#include "foundation/device/QelReachability.h"
#include "foundation/time/QelEventManager.h"
#include "services/analytics/QelGoogleAnalytics.h"

namespace zorbel {

COMPONENT(Korva);

const std::string& Korva::IDENTITY_POOL_ID() {
    return KorvaSetting::Instance().identityPoolId;
}

const std::string& Korva::REGION() {
    return KorvaSetting::Instance().region;
}

std::string Korva::UserId() const {
    return KorvaLogin::Instance()->IdentityId();
}

bool Korva::IsInitialized() const {
    // The test for an instance comes first, so that a query made early answers false without
    // asking KorvaLogin for an identity.
    return KorvaLogin::HasInstance() && !KorvaLogin::Instance()->IdentityId().empty() &&
           QelIdentifiers::Instance()->HasAdvId();
}

bool Korva::IsConnected() const {
    return IsInitialized() && QelReachability::Instance()->IsReachable();
}

bool Korva::IsAuthConnected() const {
    return IsConnected() && KorvaLogin::Instance()->IsAuthLoggedIn();
}

void Korva::Init() {
    QelSingleton::Init();
    Initialize(false);
}

void Korva::Initialize(bool logging) {
    // The local services answer on the main thread by themselves and make no web requests of their own, so there is
    // nothing to attach.
    if (logging)
        SetServiceLogging();
    QelIdentifiers::Instance()->Initialize();
    // Has to precede the login handlers below: it registers the token issuers and loads the stored
    // record, on which their logins rely.
    KorvaLogin::Instance()->Initialize();
    FacebookManager::OnLogin.AddOnce(this, &Korva::FbLoggedIn);
    // A login made before the subscription raises no event for it, so the present state is checked
    // once by hand; the same goes for Google below.
    FbLoggedIn();
    QelGameServiceManager::OnPlayerConnected.AddOnce(this, &Korva::GoogleLoggedIn);
    GoogleLoggedIn();
}

void Korva::SetServiceLogging() {
    // The local services write to the game's log already; there is nothing more to switch on.
    QelLog::Info("Korva: the backend services log to the game's log");
}

void Korva::FbLoggedIn() {
    if (!FacebookManager::Instance()->IsValidLogin())
        return;
    QelEventManager& timers = *QelEventManager::Instance();
    // A login that the player made passes at once, while a silent one waits for the timer. Either
    // kind starts the 120 hours anew, so a silent login one day after a manual one is held back.
    if (!FacebookManager::Instance()->IsSilentLogin() || timers.IsReady(EVENT_KEY_FB_LOGIN, true)) {
        KorvaLogin::LoginProvider(MyLoginProvider::FACEBOOK);
        timers.ResetRegisterEventHours(EVENT_KEY_FB_LOGIN, SILENT_LOGIN_HOURS);
    }
    SPFacebook::OnLogOut.AddOnce(this, &Korva::FbLoggedOut);
}

void Korva::FbLoggedOut() {
    KorvaLogin::Instance()->LogoutProvider(MyLoginProvider::FACEBOOK);
}

void Korva::GoogleLoggedIn() {
    if (!LoginManager::HasInstance() || !LoginManager::Instance()->IsValidGoogleLogin()) {
        QelLog::Info("Korva: Google login is not connected");
        return;
    }
    QelEventManager& timers = *QelEventManager::Instance();
    if (!LoginManager::Instance()->IsSilentLogin() || timers.IsReady(EVENT_KEY_GOOGLE_LOGIN, true)) {
        KorvaLogin::LoginProvider(MyLoginProvider::GOOGLE);
        timers.ResetRegisterEventHours(EVENT_KEY_GOOGLE_LOGIN, SILENT_LOGIN_HOURS);
    }
    QelGameServiceManager::OnPlayerDisconnected.AddOnce(this, &Korva::GoogleLogout);
}

void Korva::GoogleLogout() {
    KorvaLogin::Instance()->LogoutProvider(MyLoginProvider::GOOGLE);
}

void Korva::Activate() {
    // Every identity is synchronised at once, an anonymous one too; only one with a network login
    // goes on to raise OnInitialized and OnConnected.
    KorvaSync::Instance()->Sync();
    if (KorvaLogin::Instance()->IsAuthLoggedIn())
        StartRoutine(WaitForInitialization());
}

// Looks again each frame, as the advertising id and the network may come later than the identity.
// The closing Sync runs when the backend is reachable, which the first one in Activate did not
// wait for.
Routine Korva::WaitForInitialization() {
    while (!IsInitialized())
        co_await NextFrame();
    OnInitialized.Raise();
    while (!IsConnected())
        co_await NextFrame();
    OnConnected.Raise();
    KorvaSync::Instance()->Sync();
    co_await NextFrame();
}

void Korva::UserLoggedOut() {
    KorvaSync::Instance()->Clean();
    QelGoogleAnalytics::Instance()->SendCustomDimensions();
    // The sync client was made over the credential object that the logout dropped: it is made again over the new one
    // before the next sync, or it could never reach the new identity.
    KorvaSync::Instance()->RenewClient();
    Activate();
}

void Korva::RefreshPause() {
    QelSingleton::RefreshPause();
    // Runs on each refresh; the timer in FbLoggedIn keeps silent logins from reaching the backend
    // every time.
    FbLoggedIn();
}

void Korva::Save() {
    QelSingleton::Save();
    // Also ends a WaitForInitialization that is still waiting; its events then need another
    // Activate.
    StopAllRoutines();
}

} // namespace zorbel
