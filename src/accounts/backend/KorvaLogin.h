#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"
#include "platform/services/IdentityPool.h"

#include <memory>
#include <set>
#include <string>

namespace zorbel {

ENUM(MyLoginProvider, ANONYMOUS, FACEBOOK, GOOGLE, APPLE);

/// What the game remembers of its backend identity from one start to the next. The keys stay in memory only.
struct CachedIdentityCredentials {
    std::string AccessKeyId;
    std::string SecretAccessKey;
    std::string SessionToken;
    std::string IdentityId;
    std::set<std::string> LoginProviders;
    FIELDS(IdentityId, LoginProviders)

    void AddLogin(const std::string& key);
    void RemoveLogin(const std::string& key);
    bool IsEmpty() const { return AccessKeyId.empty(); }
};

/// Turns the player's logins into an identity on the backend: it adds each network's token to one credential object,
/// asks for keys and the identity id, and answers the backend's refusals by dropping a bad token, by switching to a
/// new identity where two cannot be merged, and by trying again later and later.
class KorvaLogin : public QelSingleton<KorvaLogin> {
public:
    static constexpr const char* PP_KEY_CACHED_CREDENTIALS = "KorvaLogin.PP_KEY_CACHED_CREDENTIALS";
    static constexpr const char* FB_LOGIN_STATUS = "KorvaLogin.FBLoginStatus";
    static constexpr const char* GOOGLE_LOGIN_STATUS = "KorvaLogin.GoogleLoginStatus";
    static constexpr float MAX_RETRY_DELAY = 30;

    static inline Event<> OnKorvaLogin;
    static inline Event<> OnKorvaLogout;

    static std::string GetProviderString(MyLoginProvider provider);

    /// Made on first use, and again after `LogoutAll` dropped it.
    const std::shared_ptr<IdentityPool::Credentials>& IdentityCredentials();

    /// Never absent: empty until a login, and again after `LogoutAll`.
    const CachedIdentityCredentials& CachedCredentials() const { return cachedCredentials; }
    const std::string& IdentityId() const { return cachedCredentials.IdentityId; }
    bool IsLoggedIn() const { return !IdentityId().empty(); }
    bool IsAuthLoggedIn() const;
    bool HasAuth(MyLoginProvider provider) const;
    MyLoginProvider GetCurrentStyle() const;
    MyLoginProvider GetCachedCurrentStyle() const;
    bool IsFbLoggedIn() const;
    bool IsGoogleLoggedIn() const;
    float IdentityRetryDelay() const { return identityRetryDelay; }

    void Initialize();
    /// Reaches the instance, as the callers name no instance.
    static void LoginProvider(MyLoginProvider provider) { Instance()->Login(provider); }
    void Login(MyLoginProvider provider);
    void LogoutProvider(MyLoginProvider provider);
    void SwitchLoginIfNeeded(MyLoginProvider provider);
    void LogoutAll();

    void AppIsQuiting() override;

private:
    static constexpr const char* RETRY_CALL = "KorvaLogin.identityTween";

    void AddProvider(MyLoginProvider provider);
    void RefreshCredentials(MyLoginProvider provider);
    void OnCredentials(MyLoginProvider provider, const std::optional<IdentityPool::Keys>& keys,
                       const IdentityPool::Error& error);
    void GetIdentityId(MyLoginProvider provider);
    void RefreshCredentialsFailure();
    void RejectProvider(MyLoginProvider provider);
    void SwitchProvider(MyLoginProvider provider);
    void RemoveProvider(MyLoginProvider provider);
    void UpdateLoginData(MyLoginProvider provider, bool on);
    void HideLoading();
    void StoreRecord();
    std::string TokenOf(MyLoginProvider provider) const;
    MyLoginProvider StyleOf(const std::function<bool(const std::string&)>& has) const;

    CachedIdentityCredentials cachedCredentials;
    std::shared_ptr<IdentityPool::Credentials> credentials;
    float identityRetryDelay = 2;
};

} // namespace zorbel
