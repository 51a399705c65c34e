/*
 * Plays the identity pool's server side and the device's handle on it. Requests on a Credentials
 * handle go to the one LocalIdentityPool, which answers later through AnswerLater. Resolve is the
 * core: it checks the login tokens, picks or creates an identity, links the logins to it and
 * records the result. Identities live in the cloud folder, while the id given to this device lives
 * in a separate state file, so either can be present without the other.
 */
#include "platform/services/IdentityPool.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/services/CloudFolder.h"
#include "platform/services/Identity.h"
#include "platform/storage/StateFile.h"

#include <algorithm>
#include <set>

namespace zorbel {
namespace {

constexpr const char* CLOUD_NAME = "identity-pool";
/// The device's own memory of the identity that each pool gave it.
constexpr const char* CACHE_NAME = "identity-cache";

// An identity without logins is anonymous. Each provider key holds one subject at most.
struct PoolIdentity {
    std::string id;
    /// Provider key to the subject that its tokens name.
    std::map<std::string, std::string> logins;
    FIELDS(id, logins)
};

struct Pool {
    std::vector<PoolIdentity> identities;
    FIELDS(identities)
};

struct Cache {
    std::map<std::string, std::string> identityOfPool;
    FIELDS(identityOfPool)
};

// Appends whole GUIDs without their dashes, 32 digits each, then cuts: a length of 40 takes two
// GUIDs, 64 digits, and drops the last 24.
std::string RandomText(std::size_t length) {
    std::string text;
    while (text.size() < length)
        for (char c : Identity::NewGuid())
            if (c != '-')
                text += c;
    text.resize(length);
    std::ranges::transform(text, text.begin(), [](char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

// Stays outside the unnamed namespace because Credentials names it as a friend; inside, it would
// be a different class without access to the handle's private members.
class LocalIdentityPool final : public IdentityPool {
public:
    std::shared_ptr<Credentials> NewCredentials(const std::string& poolId, const std::string& region) override {
        auto credentials = std::make_shared<Credentials>(poolId, region);
        const Cache cache = StateFile::Load<Cache>(CACHE_NAME);
        // The remembered id is not checked against the pool here; Resolve copes with one that the
        // pool no longer has.
        if (const auto known = cache.identityOfPool.find(poolId); known != cache.identityOfPool.end())
            credentials->identityId = known->second;
        return credentials;
    }

    void TrustIssuer(const std::string& providerKey, TokenCheck check) override {
        issuers[providerKey] = std::move(check);
    }

    void FailNext(Error error) override { nextFailure = std::move(error); }
    void SetOffline(bool value) override { offline = value; }

    std::vector<Listing> Identities() const override {
        std::vector<Listing> listings;
        for (const PoolIdentity& identity : CloudFolder::Load<Pool>(CLOUD_NAME).identities) {
            Listing listing{identity.id, {}};
            for (const auto& [key, subject] : identity.logins)
                listing.providers.push_back(key);
            listings.push_back(std::move(listing));
        }
        return listings;
    }

    /// Finds or makes the identity that the handle's logins name: the pool's part of both requests.
    std::optional<std::string> Resolve(Credentials& credentials, Error& error) {
        // Taking the failure also clears it, so it refuses one request. It is used up only here:
        // an id answered straight from the handle leaves it waiting.
        if (auto failure = std::exchange(nextFailure, std::nullopt)) {
            error = *failure;
            return std::nullopt;
        }
        if (offline || !Network::IsEnabled()) {
            error = {"NetworkError", "The identity pool cannot be reached"};
            return std::nullopt;
        }
        // Every token must pass before the pool is even loaded; a single unknown provider or bad
        // token refuses the whole request.
        std::map<std::string, std::string> subjects;
        for (const auto& [key, token] : credentials.logins) {
            const auto issuer = issuers.find(key);
            const auto subject = issuer == issuers.end() ? std::nullopt : issuer->second(token);
            if (!subject) {
                error = {"NotAuthorizedError", fmt::format("Invalid login token. The token for {} is not valid.", key)};
                return std::nullopt;
            }
            subjects[key] = *subject;
        }

        Pool pool = CloudFolder::Load<Pool>(CLOUD_NAME);
        // Collects the identities that already own one of these logins. As a set, it counts an
        // identity matched by two logins once; two entries mean that the logins belong to
        // different identities.
        std::set<std::string> linked;
        for (const PoolIdentity& identity : pool.identities)
            for (const auto& [key, subject] : subjects)
                if (const auto login = identity.logins.find(key);
                    login != identity.logins.end() && login->second == subject)
                    linked.insert(identity.id);
        if (linked.size() > 1) {
            error = {"ResourceConflictError", "Cannot merge these identities: the logins belong to different ones."};
            return std::nullopt;
        }
        const auto find = [&pool](const std::string& id) {
            const auto found = std::ranges::find(pool.identities, id, &PoolIdentity::id);
            return found == pool.identities.end() ? nullptr : &*found;
        };

        PoolIdentity* chosen = linked.empty() ? nullptr : find(*linked.begin());
        // The identity the handle already has, or null if it has none or the pool no longer knows
        // it. In the latter case the request goes on as if the handle were new.
        if (PoolIdentity* held = credentials.identityId.empty() ? nullptr : find(credentials.identityId)) {
            for (const auto& [key, subject] : subjects)
                if (const auto login = held->logins.find(key);
                    login != held->logins.end() && login->second != subject) {
                    error = {"NotAuthorizedError",
                             "Logins don't match. Please include at least one valid login for this identity."};
                    return std::nullopt;
                }
            // The logins point to another identity. An anonymous held one is simply left behind in
            // the pool and the handle switches over; a linked one is a conflict.
            if (chosen && chosen != held && !held->logins.empty()) {
                error = {"ResourceConflictError", "Cannot merge these identities: both are linked to logins."};
                return std::nullopt;
            }
            if (!chosen) {
                // A linked identity is not handed out on its id alone: some login has to come with
                // the request.
                if (subjects.empty() && !held->logins.empty()) {
                    error = {"NotAuthorizedError", fmt::format("Access to Identity '{}' is forbidden.", held->id)};
                    return std::nullopt;
                }
                chosen = held;
            }
        }
        if (!chosen) {
            // Adding can move the identities in memory, so the pointer is taken afterwards and
            // held must not be used from here on.
            pool.identities.push_back({fmt::format("{}:{}", credentials.region, Identity::NewGuid()), {}});
            chosen = &pool.identities.back();
        }
        for (const auto& [key, subject] : subjects)
            chosen->logins[key] = subject;
        const std::string id = chosen->id;
        // All refusals return before this point, so a refused request changes neither the stored
        // pool nor the handle's id nor the cache.
        CloudFolder::Save(CLOUD_NAME, pool);

        credentials.identityId = id;
        // Loaded afresh so that the entries of other pools survive the save.
        Cache cache = StateFile::Load<Cache>(CACHE_NAME);
        cache.identityOfPool[credentials.poolId] = id;
        StateFile::Save(CACHE_NAME, cache);
        return id;
    }

    // The captured shared pointer keeps the handle alive until the answer. An empty error type
    // marks success, so a refusal has to fill it in.
    void GetCredentials(const std::shared_ptr<Credentials>& credentials, Credentials::KeysAnswer answer) {
        AnswerLater([this, credentials, answer = std::move(answer)](bool working) {
            Error error;
            if (!working)
                error = {"ServiceError", "The identity pool is failing"};
            else if (Resolve(*credentials, error))
                credentials->keys = Keys{"LOCALKEY" + RandomText(12), RandomText(40), RandomText(64)};
            // A refusal grants nothing, even to a handle that holds the keys of an earlier answer.
            answer(error.type.empty() ? credentials->keys : std::nullopt, error);
        });
    }

    void GetIdentityId(const std::shared_ptr<Credentials>& credentials, Credentials::IdAnswer answer) {
        AnswerLater([this, credentials, answer = std::move(answer)](bool working) {
            Error error;
            if (!working)
                return answer(std::nullopt, {"ServiceError", "The identity pool is failing"});
            // A known id, even one remembered from an earlier run, is answered without Resolve:
            // tokens are not checked and newly added logins are not linked. GetCredentials does
            // both.
            if (!credentials->identityId.empty())
                return answer(credentials->identityId, error);
            const auto id = Resolve(*credentials, error);
            answer(id, error);
        });
    }

private:
    std::map<std::string, TokenCheck> issuers;
    std::optional<Error> nextFailure;
    bool offline = false;
};

IdentityPool& IdentityPool::Get() {
    static LocalIdentityPool service;
    return service;
}

IdentityPool::Credentials::Credentials(std::string poolId, std::string region)
    : poolId(std::move(poolId)), region(std::move(region)) {}

// Replaces an earlier token of the same provider. The token is first checked when a request
// reaches Resolve.
void IdentityPool::Credentials::AddLogin(const std::string& providerKey, const std::string& token) {
    logins[providerKey] = token;
}

// Affects this handle only; a link already stored in the pool remains.
void IdentityPool::Credentials::RemoveLogin(const std::string& providerKey) {
    logins.erase(providerKey);
}

std::vector<std::string> IdentityPool::Credentials::CurrentLoginProviders() const {
    std::vector<std::string> keys;
    for (const auto& [key, token] : logins)
        keys.push_back(key);
    return keys;
}

// The cast relies on Get returning a LocalIdentityPool. The handle must be owned by a shared
// pointer, as NewCredentials makes it, or shared_from_this throws.
void IdentityPool::Credentials::GetCredentials(KeysAnswer answer) {
    static_cast<LocalIdentityPool&>(IdentityPool::Get()).GetCredentials(shared_from_this(), std::move(answer));
}

void IdentityPool::Credentials::GetIdentityId(IdAnswer answer) {
    static_cast<LocalIdentityPool&>(IdentityPool::Get()).GetIdentityId(shared_from_this(), std::move(answer));
}

// Keys, logins and the pool's own record stay. The next request finds the same identity again
// through a linked login; without logins it creates a new one.
void IdentityPool::Credentials::ClearIdentityCache() {
    identityId.clear();
    Cache cache = StateFile::Load<Cache>(CACHE_NAME);
    if (cache.identityOfPool.erase(poolId) > 0)
        StateFile::Save(CACHE_NAME, cache);
}

} // namespace zorbel
