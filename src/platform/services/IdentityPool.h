#pragma once

#include "platform/services/Service.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The backend's pool of identities: it gives each player an identity id, anonymous at first and linked later to the
/// logins of other networks, and hands out short-lived keys for it. The local pool keeps its identities in the data
/// folder's "cloud" folder, apart from the save, so that they outlast a wipe of the game's data as a real backend's do.
/// It checks each login's token with the service that issued it.
class IdentityPool : public Service {
public:
    /// Short-lived keys of an identity. They are never written anywhere.
    struct Keys {
        std::string accessKeyId;
        std::string secretAccessKey;
        std::string sessionToken;
    };

    /// What a refused request says: the kind of error and its message.
    struct Error {
        std::string type;
        std::string message;
    };

    /// The device's handle on the pool: the logins added to it and the identity id it was given. The identity id is
    /// kept on the device for the next run, as a real one does; `ClearIdentityCache` forgets it.
    class Credentials : public std::enable_shared_from_this<Credentials> {
    public:
        using KeysAnswer = std::function<void(const std::optional<Keys>&, const Error&)>;
        using IdAnswer = std::function<void(const std::optional<std::string>&, const Error&)>;

        Credentials(std::string poolId, std::string region);

        const std::string& PoolId() const { return poolId; }
        const std::string& Region() const { return region; }

        /// A login of a network: its provider key and the token it gave.
        void AddLogin(const std::string& providerKey, const std::string& token);
        void RemoveLogin(const std::string& providerKey);
        bool HasLogin(const std::string& providerKey) const { return logins.contains(providerKey); }
        std::vector<std::string> CurrentLoginProviders() const;

        /// Answers on a later frame. Success also fixes the identity id.
        void GetCredentials(KeysAnswer answer);
        void GetIdentityId(IdAnswer answer);
        /// Empty until the pool has given one.
        const std::string& IdentityId() const { return identityId; }
        /// Forgets the keys.
        void Clear() { keys.reset(); }
        void ClearIdentityCache();

    private:
        friend class LocalIdentityPool;

        std::string poolId;
        std::string region;
        std::map<std::string, std::string> logins;
        std::string identityId;
        std::optional<Keys> keys;
    };

    /// One identity as the pool keeps it, for the driver.
    struct Listing {
        std::string identityId;
        std::vector<std::string> providers;
    };

    /// Tells the subject that a token names, or none for a token its issuer does not know.
    using TokenCheck = std::function<std::optional<std::string>(const std::string& token)>;

    static IdentityPool& Get();

    virtual std::shared_ptr<Credentials> NewCredentials(const std::string& poolId, const std::string& region) = 0;
    /// The pool accepts the tokens of a provider key once the provider that issues them is known to it.
    virtual void TrustIssuer(const std::string& providerKey, TokenCheck check) = 0;

    /// The next request is refused with this message, as the real service would refuse it.
    virtual void FailNext(Error error) = 0;
    virtual void SetOffline(bool offline) = 0;
    virtual std::vector<Listing> Identities() const = 0;
};

} // namespace zorbel
