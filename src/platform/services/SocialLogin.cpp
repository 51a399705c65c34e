/*
 * Plays a social network from a saved state of accounts, one token and the items sent. Logins and
 * posts share one path: they fill `pending`, the presenter draws the sheet, and AnswerSheet
 * empties `pending` and sends the result on a later frame. The other requests go through Ask,
 * which hands them an error text before they look at the token. Ids and friends are computed from
 * names by a hash, so they need no storage. Init must have answered before a saved login shows.
 */
#include "platform/services/SocialLogin.h"

#include "platform/core/Json.h"
#include "platform/net/Network.h"
#include "platform/services/Identity.h"
#include "platform/storage/StateFile.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "social";
/// Every test account wears the network's picture for a user without a photo; the user id and the size that follow
/// the address are its query. A user's record carries the address with the id alone.
constexpr const char* GRAPH_ADDRESS = "content://social/picture.png?user=";
constexpr const char* OFFLINE_ERROR = "The test network cannot be reached";
constexpr const char* FAILING_ERROR = "The test network refused the request";
constexpr std::array DEFAULT_TEST_NAMES{"Sam Tester", "Alex Tester", "Robin Tester"};
/// The friends that each test account is given, drawn from these names by the account's id.
constexpr std::array FRIEND_NAMES{"Ada Frost", "Bo Pine",   "Cleo Snow", "Dev Ice",  "Eli Berry",
                                  "Fay Glow",  "Gus Flake", "Hana Mist", "Ivo Peak", "Juno Star"};
constexpr int FRIENDS_OF_AN_ACCOUNT = 6;

// Xors in each byte and then multiplies, wrapping at 64 bits. The bytes are read as unsigned so
// that letters outside ASCII hash alike on every platform. Saved tokens hold ids made from this
// hash, so another constant would leave them matching no account.
std::uint64_t Fingerprint(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (const unsigned char c : text)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

/// Fifteen digits, the same for the same name.
std::string IdOf(const std::string& name) {
    // The remainder is added to a base of twelve digits and the sum stays below 1'000'000'000'000,
    // so every id has the same length.
    return "10" + std::to_string(100'000'000'000ull + Fingerprint(name) % 900'000'000'000ull);
}

// "Sam Tester" gives "Sam"; without a space, find returns npos and substr takes the whole name.
std::string FirstWord(const std::string& name) {
    return name.substr(0, name.find(' '));
}

SocialLogin::User UserNamed(const std::string& name) {
    const std::string id = IdOf(name);
    return {id, name, FirstWord(name), GRAPH_ADDRESS + id};
}

class LocalSocialLogin final : public SocialLogin {
public:
    LocalSocialLogin() : state(StateFile::Load<State>(STATE_NAME)) {}

    void Init(std::function<void()> ready, std::function<void(bool)>) override {
        // The working flag is ignored, so a failing service still gets initialized; a stalled one
        // never does.
        AnswerLater([this, ready = std::move(ready)](bool) {
            initialized = true;
            if (ready)
                ready();
        });
    }

    bool IsInitialized() const override { return initialized; }
    // The token of an earlier run is loaded in the constructor but stays hidden until Init has
    // answered.
    bool IsLoggedIn() const override { return initialized && state.token.has_value(); }
    std::optional<AccessToken> CurrentAccessToken() const override { return initialized ? state.token : std::nullopt; }

    void LogInWithReadPermissions(std::vector<std::string> permissions,
                                  std::function<void(const LoginResult&)> done) override {
        // There is room for one open sheet, whether login or post. A second request is refused
        // instead of replacing the first, whose callback would otherwise be lost.
        if (pending) {
            Later(std::move(done), Refused<LoginResult>("A login is already waiting for its answer"));
            return;
        }
        // No sheet opens here. When the service is stalled, AnswerOnline drops the callback and
        // the caller hears nothing.
        if (offline || Condition() != ServiceCondition::Working) {
            AnswerOnline([this, done = std::move(done)](bool) {
                done(Refused<LoginResult>(offline ? OFFLINE_ERROR : FAILING_ERROR));
            });
            return;
        }
        // Leaving `shared` empty is what marks this as a login when the sheet is answered.
        pending = Pending{std::move(permissions), std::move(done), "", {}};
        Present();
    }

    void LogOut() override {
        // Only the token goes; the account stays in the list, so the next login sheet offers its
        // name again.
        state.token.reset();
        Store();
    }

    void RequestMe(std::function<void(const UserResult&)> done) override {
        // The token is looked at when the answer runs, so a logout in between gives an error
        // instead of a user.
        Ask([this, done = std::move(done)](const std::string& error) {
            UserResult answer;
            answer.error = error;
            if (error.empty() && !state.token)
                answer.error = "Nobody is logged in";
            else if (error.empty()) {
                answer.user = UserFor(state.token->userId);
                answer.rawResult = "{\"id\":\"" + answer.user->id + "\",\"name\":\"" + answer.user->name + "\"}";
            }
            done(answer);
        });
    }

    void RequestFriends(int limit, std::function<void(const FriendsResult&)> done) override {
        Ask([this, limit, done = std::move(done)](const std::string& error) {
            FriendsResult answer;
            // A network error takes precedence; the missing login is reported only when the
            // network answered.
            answer.error = error.empty() && !state.token ? "Nobody is logged in" : error;
            if (answer.error.empty())
                answer.friends = FriendsOf(state.token->userId, limit);
            done(answer);
        });
    }

    void SendAppRequest(AppRequest request, std::function<void(const AppRequestResult&)> done) override {
        Ask([this, request = std::move(request), done = std::move(done)](const std::string& error) {
            AppRequestResult answer;
            answer.error = error.empty() && !state.token ? "Nobody is logged in" : error;
            if (answer.error.empty()) {
                answer.requestId = std::to_string(Fingerprint(Identity::NewGuid()) % 1'000'000'000'000ull);
                // The result keeps the difference between nobody named and an empty list, while
                // the saved record has an empty list for both.
                answer.to = request.to;
                Record({"invite", answer.requestId, request.message, request.to.value_or(std::vector<std::string>{})});
            }
            done(answer);
        });
    }

    void ShareLink(const std::string& title, const std::string& description,
                   std::function<void(const ShareResult&)> done) override {
        // The first reason that holds is the one reported, so an open sheet hides being offline,
        // and being offline hides a missing login.
        const char* refusal = pending                                    ? "The sheet is already open"
                              : offline || !Network::IsEnabled()         ? OFFLINE_ERROR
                              : Condition() != ServiceCondition::Working ? FAILING_ERROR
                              : !state.token                             ? "Nobody is logged in"
                                                                         : nullptr;
        // A stalled service gives neither a sheet nor an answer, and `done` is dropped.
        if (Condition() == ServiceCondition::Stalled)
            return;
        if (refusal) {
            Later(std::move(done), Refused<ShareResult>(refusal));
            return;
        }
        pending = Pending{{}, {}, description.empty() ? title : title + "\n" + description, std::move(done)};
        Present();
    }

    void GraphRequest(const std::string& query, std::function<void(const Result&)> done) override {
        Ask([this, query, done = std::move(done)](const std::string& error) {
            Result answer;
            answer.error = error.empty() && !state.token ? "Nobody is logged in" : error;
            if (answer.error.empty() && query == "me")
                answer.rawResult = Json::Write(ToValue(UserFor(state.token->userId)));
            else if (answer.error.empty() && query == "me/friends")
                answer.rawResult = Json::Write(ToValue(FriendsOf(state.token->userId, FRIENDS_OF_AN_ACCOUNT)));
            else if (answer.error.empty())
                answer.error = "The test network knows no such query";
            done(answer);
        });
    }

    std::optional<std::string> SubjectOfToken(const std::string& token) const override {
        // Only the current token is known: after a logout or a new login, the earlier one names
        // nobody.
        if (state.token && !token.empty() && state.token->tokenString == token)
            return state.token->userId;
        return std::nullopt;
    }

    std::string GraphAddress() const override { return GRAPH_ADDRESS; }
    void SetAdvertiserTracking(bool on) override { tracking = on; }
    bool AdvertiserTracking() const override { return tracking; }

    void ActivateApp() override {
        ++state.activations;
        Store();
    }

    void SetSheetPresenter(std::function<void(const std::optional<Sheet>&)> presenter) override {
        sheetPresenter = std::move(presenter);
        // A presenter set while a sheet is already open gets its contents at once, since Present
        // has already run for it.
        if (sheetPresenter && pending)
            sheetPresenter(OpenSheet());
    }

    std::optional<Sheet> OpenSheet() const override {
        if (!pending)
            return std::nullopt;
        if (!pending->post.empty())
            return Sheet{{}, {}, pending->post};
        // Accounts used before come first, then the default names not yet among them: after a
        // login as "Robin Tester" the list is Robin, Sam, Alex, with no name twice.
        Sheet sheet{pending->permissions, state.accounts, ""};
        for (const char* name : DEFAULT_TEST_NAMES)
            if (std::ranges::find(sheet.testNames, name) == sheet.testNames.end())
                sheet.testNames.emplace_back(name);
        return sheet;
    }

    void AnswerSheet(const std::optional<std::string>& testName) override {
        if (!pending)
            return;
        // The question is moved out and `pending` cleared before anyone is called, so the
        // presenter or a callback may open the next sheet. The reset is needed because an optional
        // that was moved from still holds a value.
        Pending answered = std::move(*pending);
        pending.reset();
        if (sheetPresenter)
            sheetPresenter(std::nullopt);
        // For a post any text confirms, even an empty one; for a login an empty name cancels just
        // as no name does.
        if (answered.shared) {
            AnswerPost(std::move(answered), testName.has_value());
            return;
        }
        LoginResult result;
        if (!testName || testName->empty()) {
            result.cancelled = true;
            result.rawResult = "{\"cancelled\":true}";
        } else {
            // LogIn sets the token, which the next line reads.
            LogIn(*testName, answered.permissions);
            result.rawResult = "{\"user_id\":\"" + state.token->userId +
                               "\",\"granted_permissions\":" + std::to_string(answered.permissions.size()) + "}";
        }
        Later(std::move(answered.done), result);
    }

    void SetOffline(bool value) override { offline = value; }
    std::vector<Sent> SentItems() const override { return state.sent; }
    int Activations() const override { return state.activations; }

private:
    // What survives a restart. The open sheet, the offline switch, the tracking choice and the
    // initialized flag are kept in memory only.
    struct State {
        std::vector<std::string> accounts;
        std::optional<AccessToken> token;
        std::vector<Sent> sent;
        int activations = 0;
        FIELDS(accounts, token, sent, activations)
    };

    /// What the open sheet asks: a login, or a post when `shared` is set.
    struct Pending {
        std::vector<std::string> permissions;
        std::function<void(const LoginResult&)> done;
        std::string post;
        std::function<void(const ShareResult&)> shared;
    };

    void AnswerPost(Pending answered, bool posted) {
        ShareResult result;
        result.cancelled = !posted;
        if (posted && state.token) {
            // The number counts invites as well as posts: with two items already sent, the id ends
            // in "_3".
            result.postId = state.token->userId + "_" + std::to_string(state.sent.size() + 1);
            Record({"post", result.postId, answered.post, {}});
        }
        Later(std::move(answered.shared), result);
    }

    template <class Answer>
    static Answer Refused(const std::string& error) {
        Answer answer;
        answer.error = error;
        return answer;
    }

    // Brings a ready answer on a later frame, so `done` never runs inside the call that asked. The
    // working flag is ignored because the answer already carries its error.
    template <class Answer>
    void Later(std::function<void(const Answer&)> done, Answer answer) const {
        AnswerLater([done = std::move(done), answer = std::move(answer)](bool) { done(answer); });
    }

    /// A request to the network: the callback hears an error text, empty when the network answered.
    void Ask(std::function<void(const std::string& error)> answer) const {
        AnswerOnline([this, answer = std::move(answer)](bool reached) {
            // The offline switch is read when the answer runs, so flipping it after the request
            // still counts.
            answer(reached && !offline ? "" : Condition() == ServiceCondition::Working ? OFFLINE_ERROR : FAILING_ERROR);
        });
    }

    void Present() const {
        if (sheetPresenter)
            sheetPresenter(OpenSheet());
    }

    void LogIn(const std::string& name, const std::vector<std::string>& permissions) {
        // An account is listed once however often it logs in, but each login replaces the token
        // with a fresh one.
        if (std::ranges::find(state.accounts, name) == state.accounts.end())
            state.accounts.push_back(name);
        state.token = AccessToken{IdOf(name), Identity::NewGuid(), permissions};
        Store();
    }

    User UserFor(const std::string& id) const {
        // An id cannot be turned back into a name, so each account's name is hashed until one
        // matches. An unknown id gives a user with the id alone.
        for (const std::string& name : state.accounts)
            if (IdOf(name) == id)
                return UserNamed(name);
        return {id, "", "", ""};
    }

    static std::vector<User> FriendsOf(const std::string& id, int limit) {
        std::vector<User> friends;
        const std::uint64_t seed = Fingerprint(id);
        // Steps of 3 through ten names do not repeat within six picks: a seed ending in 4 takes
        // places 4, 7, 0, 3, 6 and 9. A limit of 0 or less gives no friends, and one above six
        // still gives six.
        for (int i = 0; i < FRIENDS_OF_AN_ACCOUNT && static_cast<int>(friends.size()) < limit; ++i)
            friends.push_back(
                UserNamed(FRIEND_NAMES[(seed + static_cast<std::uint64_t>(i) * 3) % FRIEND_NAMES.size()]));
        return friends;
    }

    void Record(Sent sent) {
        state.sent.push_back(std::move(sent));
        Store();
    }

    // Saves the whole state; a method that changes `state` has to call this, or the change is lost
    // at exit.
    void Store() const { StateFile::Save(STATE_NAME, state); }

    State state;
    bool initialized = false;
    bool offline = false;
    bool tracking = false;
    std::optional<Pending> pending;
    std::function<void(const std::optional<Sheet>&)> sheetPresenter;
};

} // namespace

SocialLogin& SocialLogin::Get() {
    // Built at the first call, which is also when the saved state is loaded.
    static LocalSocialLogin service;
    return service;
}

} // namespace zorbel
