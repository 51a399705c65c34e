#pragma once

#include "platform/core/Fields.h"
#include "platform/services/Service.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The social network through which a player logs in, sees friends, invites them and posts about the game. The local
/// one is a test network on this computer: its own login sheet asks for the name of a test account, it makes up a few
/// friends for each account, and it keeps the accounts, the login and what was sent in the data folder. Nothing leaves
/// the machine.
class SocialLogin : public Service {
public:
    struct User {
        std::string id;
        std::string name;
        std::string firstName;
        /// Empty where the network knows no picture.
        std::string pictureUrl;
        FIELDS(id, name, firstName, pictureUrl)
    };

    struct AccessToken {
        std::string userId;
        std::string tokenString;
        std::vector<std::string> permissions;
        FIELDS(userId, tokenString, permissions)
    };

    /// What every answer carries. `error` is empty when the request succeeded.
    struct Result {
        std::string error;
        bool cancelled = false;
        /// The answer as the network wrote it; it never holds a token.
        std::string rawResult;
        bool Succeeded() const { return error.empty() && !cancelled; }
    };
    struct LoginResult : Result {};
    struct UserResult : Result {
        std::optional<User> user;
    };
    struct FriendsResult : Result {
        std::vector<User> friends;
    };
    struct AppRequestResult : Result {
        std::string requestId;
        /// Absent when the request named nobody.
        std::optional<std::vector<std::string>> to;
    };
    struct ShareResult : Result {
        std::string postId;
    };

    struct AppRequest {
        std::string message;
        std::string title;
        std::string data;
        /// None lets the network's own picker choose; the local one has none, so nobody is invited.
        std::optional<std::vector<std::string>> to;
    };

    /// What was sent through the network, for the driver's list.
    struct Sent {
        std::string kind;
        std::string id;
        std::string text;
        std::vector<std::string> to;
        FIELDS(kind, id, text, to)
    };

    /// What the network's sheet shows while it waits for the player: a login, or a post to confirm.
    struct Sheet {
        std::vector<std::string> permissions;
        /// The test accounts made before, and a few to start with.
        std::vector<std::string> testNames;
        /// The text of a post; empty for a login.
        std::string post;
    };

    static SocialLogin& Get();

    /// Calls `ready` on a later frame. The local network never hides the game, so `shown` is never called.
    virtual void Init(std::function<void()> ready, std::function<void(bool shown)> focusChanged) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    /// Opens the sheet; its answer, or a refusal while offline or failing, comes on a later frame.
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                          std::function<void(const LoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    virtual void RequestMe(std::function<void(const UserResult&)> done) = 0;
    virtual void RequestFriends(int limit, std::function<void(const FriendsResult&)> done) = 0;
    virtual void SendAppRequest(AppRequest request, std::function<void(const AppRequestResult&)> done) = 0;
    /// Opens the sheet with the post, for the player to post or cancel.
    virtual void ShareLink(const std::string& title, const std::string& description,
                           std::function<void(const ShareResult&)> done) = 0;
    /// A query of the network's graph, answered as its JSON text in `rawResult`: "me" and "me/friends" are known.
    virtual void GraphRequest(const std::string& query, std::function<void(const Result&)> done) = 0;
    /// The user whom a token of this network names, for a backend that checks it; none for a token it never issued.
    virtual std::optional<std::string> SubjectOfToken(const std::string& token) const = 0;
    /// The start of a user's picture address: the user id and the picture's query follow it.
    virtual std::string GraphAddress() const = 0;
    virtual void SetAdvertiserTracking(bool on) = 0;
    virtual bool AdvertiserTracking() const = 0;
    /// Counts a start of the app, as the network's reports would.
    virtual void ActivateApp() = 0;

    /// Hears the sheet open (with its contents) and close (with none), for drawing it.
    virtual void SetSheetPresenter(std::function<void(const std::optional<Sheet>&)> presenter) = 0;
    virtual std::optional<Sheet> OpenSheet() const = 0;
    /// The player's answer on the sheet: a test name to log in with, or for a post any text to post it; none cancels.
    virtual void AnswerSheet(const std::optional<std::string>& testName) = 0;

    /// The network cannot be reached: logins and requests fail until it can.
    virtual void SetOffline(bool offline) = 0;
    virtual std::vector<Sent> SentItems() const = 0;
    virtual int Activations() const = 0;
};

} // namespace zorbel
