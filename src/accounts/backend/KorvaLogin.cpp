/*
 * Trades the networks' tokens for backend keys and an identity id, and keeps both across runs.
 * Login adds the provider's token to the live credentials and asks for keys; OnCredentials stores
 * them and asks for the id, and GetIdentityId stores that and activates Korva. A failure at either
 * step schedules another Login after a growing delay, and some refusals first drop a provider or
 * the whole account. Two states run side by side: the live credentials object, which is made on
 * demand, and cachedCredentials, the record kept in the preferences.
 */
#include "accounts/backend/KorvaLogin.h"

#include "accounts/backend/Korva.h"
#include "accounts/backend/KorvaSetting.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "accounts/social/AppleSignInManager.h"
#include "accounts/social/FacebookManager.h"
#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/ui/widgets/QelToast.h"
#include "platform/services/GameServices.h"
#include "platform/services/SocialLogin.h"
#include "platform/storage/Prefs.h"
#include "shell/QelLoading.h"

#include <algorithm>

namespace zorbel {

COMPONENT(KorvaLogin);

namespace {

constexpr float TOAST_SECONDS = 4;
constexpr float OVERLAY_SECONDS = 5;

/// A refusal is an error; being offline is not, and the retry takes care of it.
void LogFailure(const IdentityPool::Error& error) {
    if (error.type == "NetworkError")
        QelLog::Warn("KorvaLogin: {}: {}", error.type, error.message);
    else
        QelLog::Error("KorvaLogin: {}: {}", error.type, error.message);
}

void Toast(const std::string& text) {
    if (QelToast::HasInstance())
        QelToast::Instance()->Show(text, TOAST_SECONDS);
}

} // namespace

// ANONYMOUS has an empty provider key, which must not enter the set: IsAuthLoggedIn takes a set
// that is not empty for a network login.
void CachedIdentityCredentials::AddLogin(const std::string& key) {
    if (!key.empty())
        LoginProviders.insert(key);
}

void CachedIdentityCredentials::RemoveLogin(const std::string& key) {
    if (!key.empty())
        LoginProviders.erase(key);
}

std::string KorvaLogin::GetProviderString(MyLoginProvider provider) {
    const KorvaSetting& setting = KorvaSetting::Instance();
    switch (provider) {
    case MyLoginProvider::FACEBOOK: return setting.facebookProviderKey;
    case MyLoginProvider::GOOGLE: return setting.gameServicesProviderKey;
    case MyLoginProvider::APPLE: return setting.appleProviderKey;
    default: return {};
    }
}

// Made on first use and again after LogoutAll has reset the pointer, so callers should ask here
// each time; a kept copy would still point to the dropped account's object.
const std::shared_ptr<IdentityPool::Credentials>& KorvaLogin::IdentityCredentials() {
    if (!credentials)
        credentials = IdentityPool::Get().NewCredentials(Korva::IDENTITY_POOL_ID(), Korva::REGION());
    return credentials;
}

// Either source will do: after a restart the stored record can name a provider before any token
// has been added to the live object.
bool KorvaLogin::IsAuthLoggedIn() const {
    const bool holdsLogin = credentials && !credentials->CurrentLoginProviders().empty();
    return IsLoggedIn() && (holdsLogin || !cachedCredentials.LoginProviders.empty());
}

bool KorvaLogin::HasAuth(MyLoginProvider provider) const {
    const std::string key = GetProviderString(provider);
    return cachedCredentials.LoginProviders.contains(key) || (credentials && credentials->HasLogin(key));
}

// The order of the list decides when several providers are linked: with Google and Facebook both
// present the answer is FACEBOOK. ANONYMOUS means that none was found.
MyLoginProvider KorvaLogin::StyleOf(const std::function<bool(const std::string&)>& has) const {
    for (MyLoginProvider provider : {MyLoginProvider::FACEBOOK, MyLoginProvider::GOOGLE, MyLoginProvider::APPLE})
        if (has(GetProviderString(provider)))
            return provider;
    return MyLoginProvider::ANONYMOUS;
}

// Asks the live object only, whereas GetCachedCurrentStyle asks the stored record; the two can
// differ until a token has been added in this run.
MyLoginProvider KorvaLogin::GetCurrentStyle() const {
    return StyleOf([this](const std::string& key) { return credentials && credentials->HasLogin(key); });
}

MyLoginProvider KorvaLogin::GetCachedCurrentStyle() const {
    return StyleOf([this](const std::string& key) { return cachedCredentials.LoginProviders.contains(key); });
}

bool KorvaLogin::IsFbLoggedIn() const {
    return Prefs::GetBool(FB_LOGIN_STATUS);
}

bool KorvaLogin::IsGoogleLoggedIn() const {
    return Prefs::GetBool(GOOGLE_LOGIN_STATUS);
}

void KorvaLogin::Initialize() {
    // The pool checks the networks' tokens with their issuers.
    IdentityPool::Get().TrustIssuer(GetProviderString(MyLoginProvider::GOOGLE), [](const std::string& token) {
        return GameServices::Get().SubjectOfIdToken(token);
    });
    IdentityPool::Get().TrustIssuer(GetProviderString(MyLoginProvider::FACEBOOK),
                                    [](const std::string& token) { return SocialLogin::Get().SubjectOfToken(token); });
    // The present value is passed along as the fallback for a missing record.
    cachedCredentials = QelJsonConvert::DeserializePlayerPrefs(PP_KEY_CACHED_CREDENTIALS, cachedCredentials);
}

void KorvaLogin::Login(MyLoginProvider provider) {
    Korva::Instance();
    // An anonymous request ends here while a network login stands, be it live or only in the
    // record, and so sends nothing to the pool.
    if (provider == MyLoginProvider::ANONYMOUS && IsAuthLoggedIn()) {
        QelLog::Info("Returning anonymous user request as auth user is logged in");
        return;
    }
    AddProvider(provider);
    RefreshCredentials(provider);
}

std::string KorvaLogin::TokenOf(MyLoginProvider provider) const {
    switch (provider) {
    case MyLoginProvider::FACEBOOK: return FacebookManager::Instance()->TokenString();
    case MyLoginProvider::GOOGLE: return QelGameServiceManager::Instance()->PlayerIdToken();
    case MyLoginProvider::APPLE: return AppleSignInManager::Instance()->AuthToken();
    default: return {};
    }
}

// Without a token nothing is added, and the request that follows goes out with the logins already
// held. ANONYMOUS has no token, so on a fresh object it asks for an identity without any login.
void KorvaLogin::AddProvider(MyLoginProvider provider) {
    const std::string token = TokenOf(provider);
    if (!token.empty())
        IdentityCredentials()->AddLogin(GetProviderString(provider), token);
}

void KorvaLogin::RefreshCredentials(MyLoginProvider provider) {
    // The loading overlay is for the first Facebook or Google login only, told by the status flags
    // in the preferences. Later logins, and Apple's, run without it. It goes away when the cloud
    // data has loaded or the keys are refused.
    const bool firstFacebook = provider == MyLoginProvider::FACEBOOK && !IsFbLoggedIn();
    const bool firstGoogle = provider == MyLoginProvider::GOOGLE && !IsGoogleLoggedIn();
    if ((firstFacebook || firstGoogle) && QelLoading::HasInstance()) {
        QelLoading::Instance()->Show();
        QelLoading::Instance()->ShowProgress(OVERLAY_SECONDS);
        Korva::OnDataLoaded.AddOnce(this, &KorvaLogin::HideLoading);
    }
    // This request takes the place of a waiting retry, which would otherwise send a second one.
    CancelCalls(RETRY_CALL);
    IdentityCredentials()->GetCredentials(
        [self = Ref<KorvaLogin>(this), provider](const auto& keys, const IdentityPool::Error& error) {
            // The answer can come late; it is dropped when the Ref no longer holds this object.
            if (self)
                self->OnCredentials(provider, keys, error);
        });
}

void KorvaLogin::OnCredentials(MyLoginProvider provider, const std::optional<IdentityPool::Keys>& keys,
                               const IdentityPool::Error& error) {
    if (keys) {
        cachedCredentials.AccessKeyId = keys->accessKeyId;
        cachedCredentials.SecretAccessKey = keys->secretAccessKey;
        cachedCredentials.SessionToken = keys->sessionToken;
        // Providers are only added here, never taken out: the record gathers every login that the
        // live object holds, and RemoveProvider or LogoutAll shortens it.
        for (const std::string& key : IdentityCredentials()->CurrentLoginProviders())
            cachedCredentials.AddLogin(key);
        StoreRecord();
        QelLog::Warn("KorvaLogin: the backend's credentials have arrived");
        // The keys alone do not finish a login: Korva is activated only after the identity id has
        // come too.
        GetIdentityId(provider);
        return;
    }
    LogFailure(error);
    const std::string& message = error.message;
    // The choice rests on the wording of the pool's messages, so a change there must be matched
    // here. If a login belongs to another identity, Facebook moves the player to that account,
    // while Google or Apple is dropped and the present account stays. A forbidden identity is
    // switched for any provider. Other messages, such as those for being offline, leave the logins
    // alone and are just retried.
    if (message.starts_with("Invalid login token"))
        RejectProvider(provider);
    else if (message.starts_with("Cannot merge these identities") ||
             message.find("Logins don't match") != std::string::npos) {
        if (provider == MyLoginProvider::FACEBOOK)
            SwitchProvider(provider);
        else
            RejectProvider(provider);
    } else if (message.find("is forbidden") != std::string::npos)
        SwitchProvider(provider);
    HideLoading();
    UpdateLoginData(provider, true);
    RefreshCredentialsFailure();
}

void KorvaLogin::GetIdentityId(MyLoginProvider provider) {
    QelLog::Warn("KorvaLogin: asking for the identity id");
    IdentityCredentials()->GetIdentityId(
        [self = Ref<KorvaLogin>(this), provider](const auto& id, const IdentityPool::Error& error) {
            if (!self)
                return;
            if (!id) {
                LogFailure(error);
                self->RefreshCredentialsFailure();
                return;
            }
            // The id is recorded before Activate, whose synchronisation and readiness checks need
            // it. OnKorvaLogin comes last, so its listeners find Korva already activated.
            self->cachedCredentials.IdentityId = *id;
            self->StoreRecord();
            QelLog::Warn("KorvaLogin: the identity id is {}", *id);
            self->UpdateLoginData(provider, true);
            Korva::Instance()->Activate();
            OnKorvaLogin.Raise();
        });
}

void KorvaLogin::RefreshCredentialsFailure() {
    // Drops the waiting retry before setting another, so that at most one is pending. The present
    // delay is used first and doubled when the call fires: a delay of 10 would be followed by 20,
    // then 40, up to MAX_RETRY_DELAY.
    CancelCalls(RETRY_CALL);
    CallAfter(
        identityRetryDelay,
        [this] {
            // The delay only grows: a later failure in the same run waits as long, even after successes.
            identityRetryDelay = std::min(identityRetryDelay * 2, MAX_RETRY_DELAY);
            // Retries with the provider that the live object holds by then, which may differ from
            // the one that failed after a rejection or a switch.
            Login(GetCurrentStyle());
        },
        RETRY_CALL);
}

void KorvaLogin::RejectProvider(MyLoginProvider provider) {
    Toast("Cannot login, please try again");
    RemoveProvider(provider);
}

// The token is added after the logout, so it lands in the new credentials object as its only
// login. The request itself is left to the retry that OnCredentials schedules next.
void KorvaLogin::SwitchProvider(MyLoginProvider provider) {
    Toast("Switching user account");
    LogoutAll();
    AddProvider(provider);
}

void KorvaLogin::LogoutAll() {
    // The object is shared, so resetting the pointer may not destroy it; it is cleared first to
    // leave no old keys or identity with another holder.
    if (credentials) {
        credentials->Clear();
        credentials->ClearIdentityCache();
    }
    credentials.reset();
    cachedCredentials = {};
    StoreRecord();
    // Must follow the reset: UserLoggedOut renews the sync client, which would otherwise be built
    // over the old credentials.
    Korva::Instance()->UserLoggedOut();
    OnKorvaLogout.Raise();
}

// Takes the login out of both the live object and the record, and clears the status flag, so that
// the next Facebook or Google login counts as a first one again.
void KorvaLogin::RemoveProvider(MyLoginProvider provider) {
    const std::string key = GetProviderString(provider);
    if (key.empty())
        return;
    if (credentials && credentials->HasLogin(key))
        credentials->RemoveLogin(key);
    cachedCredentials.RemoveLogin(key);
    UpdateLoginData(provider, false);
}

void KorvaLogin::LogoutProvider(MyLoginProvider provider) {
    RemoveProvider(provider);
    // New credentials are requested only when the last provider has gone. With Facebook and Google
    // linked, logging out of Facebook leaves Google listed and sends nothing.
    if (cachedCredentials.LoginProviders.empty())
        RefreshCredentials(GetCurrentStyle());
}

// Acts only on an identity id that contains "east". The argument is ignored: the provider comes
// from the stored record.
void KorvaLogin::SwitchLoginIfNeeded(MyLoginProvider) {
    if (IdentityId().find("east") == std::string::npos)
        return;
    const MyLoginProvider style = GetCachedCurrentStyle();
    QelLog::Warn("provider--{}", EnumName(style));
    Login(style);
}

// Only Facebook and Google have a flag; for Apple or ANONYMOUS this does nothing.
void KorvaLogin::UpdateLoginData(MyLoginProvider provider, bool on) {
    if (provider == MyLoginProvider::FACEBOOK)
        Prefs::SetBool(FB_LOGIN_STATUS, on);
    else if (provider == MyLoginProvider::GOOGLE)
        Prefs::SetBool(GOOGLE_LOGIN_STATUS, on);
}

void KorvaLogin::HideLoading() {
    if (QelLoading::HasInstance())
        QelLoading::Instance()->Hide(true);
    // Unsubscribes as well, so that after a failed login a later OnDataLoaded does not hide an
    // overlay shown for something else.
    Korva::OnDataLoaded.Remove(this, &KorvaLogin::HideLoading);
}

void KorvaLogin::StoreRecord() {
    QelJsonConvert::SerializePlayerPrefs(PP_KEY_CACHED_CREDENTIALS, cachedCredentials);
}

void KorvaLogin::AppIsQuiting() {
    QelSingleton::AppIsQuiting();
    // A retry still waiting must not start a login while the app is closing.
    CancelCalls();
}

} // namespace zorbel
