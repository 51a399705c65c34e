#pragma once

#include "platform/core/Enum.h"
#include "platform/render/Bitmap.h"
#include "platform/services/Service.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The phone's game services: a signed-in player, achievements and leaderboards, and their own screens. The local ones
/// sign in a test player of this data folder only, keep everything in the data folder, and draw their screens through
/// a presenter, plainly as a local test service. Nothing leaves the machine. Achievements and leaderboards are those
/// of content/config/GameServices.yaml.
class GameServices : public Service {
public:
    MEMBER_ENUM(AchievementState, UNLOCKED, REVEALED, HIDDEN);
    MEMBER_ENUM(Screen, SignIn, Achievements, Leaderboard, AllLeaderboards);
    MEMBER_ENUM(PlayerState, SignedIn, SignedOut);

    /// The signed-in account.
    struct Account {
        std::string id;
        std::string displayName;
        std::string email;
        /// Names the account to a server, which can check it with `SubjectOfIdToken`. Only in memory.
        std::string idToken;
    };

    /// The player record of the signed-in account.
    struct Player {
        std::string id;
        std::string displayName;
        /// The address of the player's picture, for the image loader.
        std::string hiResImageUrl;
    };

    struct Achievement {
        std::string id;
        std::string name;
        std::string description;
        AchievementState state = AchievementState::HIDDEN;
        bool incremental = false;
        int currentSteps = 0;
        int totalSteps = 0;
    };

    struct Score {
        std::int64_t value = 0;
        int rank = 0;
    };

    struct Leaderboard {
        std::string id;
        std::string name;
        /// None until the player has posted one.
        std::optional<Score> playerScore;
    };

    /// What a screen of the service shows while it is open.
    struct Sheet {
        Screen screen = Screen::SignIn;
        /// For one leaderboard.
        std::string leaderboardId;
        /// For the sign-in: the test player who would be signed in.
        std::string playerName;
    };

    template <class T>
    using Answer = std::function<void(const std::optional<T>&)>;
    using Done = std::function<void(bool succeeded)>;

    static GameServices& Get();

    /// Signs in without showing anything: only an account that signed in on this device before and did not sign out.
    virtual void SilentSignIn(Answer<Account> answer) = 0;
    /// Opens the sign-in screen; the player's answer there answers.
    virtual void InteractiveSignIn(Answer<Account> answer) = 0;
    virtual void SignOut(std::function<void()> done) = 0;
    /// Hears when the player is signed in again or out.
    virtual void SetPlayerListener(std::function<void(PlayerState)> listener) = 0;
    virtual PlayerState CurrentPlayerState() const = 0;
    virtual void LoadCurrentPlayer(Answer<Player> answer) = 0;
    /// The platform's image loader, for the addresses of player pictures.
    virtual void LoadImage(const std::string& url, Answer<Bitmap> answer) = 0;
    /// The account's id, for a token this run of the service gave out; none otherwise.
    virtual std::optional<std::string> SubjectOfIdToken(const std::string& token) const = 0;

    virtual void LoadAchievements(Answer<std::vector<Achievement>> answer) = 0;
    virtual void UnlockAchievement(const std::string& id, Done done) = 0;
    virtual void RevealAchievement(const std::string& id, Done done) = 0;
    virtual void SubmitScore(const std::string& leaderboardId, std::int64_t score, std::uint64_t context,
                             Done done) = 0;
    /// The player's all-time score on the leaderboard; the local service keeps no other span or collection.
    virtual void LoadPlayerScore(const std::string& leaderboardId, Answer<Score> answer) = 0;

    /// Each opens its screen; `done` answers when it is closed.
    virtual void ShowAchievements(Done done) = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId, Done done) = 0;
    virtual void ShowAllLeaderboards(Done done) = 0;

    /// Hears a screen open (with what it shows) and close (with none), for drawing it.
    virtual void SetSheetPresenter(std::function<void(const std::optional<Sheet>&)> presenter) = 0;
    virtual std::optional<Sheet> OpenSheet() const = 0;
    /// The player's answer on the sign-in screen.
    virtual void AnswerSignIn(bool accepted) = 0;
    /// Closes the other screens.
    virtual void CloseSheet() = 0;
    /// What the screens list.
    virtual std::vector<Achievement> Achievements() const = 0;
    virtual std::vector<Leaderboard> Leaderboards() const = 0;
    virtual std::optional<Account> SignedInAccount() const = 0;
    /// The signed-in player's picture, for the screens; none when nobody is signed in.
    virtual std::optional<Bitmap> SignedInPicture() const = 0;

    virtual void SetOffline(bool offline) = 0;
};

} // namespace zorbel
