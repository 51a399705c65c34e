/*
 * Stands in for an online game service with one local test player: sign-in, achievements,
 * leaderboards and the sheets that show them. The catalogue says what exists, while the saved
 * state holds the player's id, progress and best scores. Requests are answered through callbacks,
 * and their conditions are mostly checked when the answer comes. Changes need a signed-in account
 * and are saved at once. At most one sheet is held open at a time; a presenter draws it, and
 * AnswerSignIn or CloseSheet ends it.
 */
#include "platform/services/GameServices.h"

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/net/Network.h"
#include "platform/services/Identity.h"
#include "platform/services/ServiceWords.h"
#include "platform/storage/StateFile.h"

#include <algorithm>
#include <map>

namespace zorbel {
namespace {

constexpr const char* STATE_NAME = "game-services";
constexpr const char* CATALOGUE = "config/GameServices";
// LoadCurrentPlayer puts this before the account's id to name the picture, and LoadImage takes it
// apart again; both must use the same prefix.
constexpr std::string_view PICTURE_SCHEME = "local-game-services://picture/";

/// The achievements and leaderboards, as the game's operator set them up with the service.
struct Catalogue {
    struct AchievementEntry {
        std::string id;
        std::string name;
        std::string description;
        bool hidden = false;
        /// Above 0 for an achievement unlocked step by step.
        int steps = 0;
        FIELDS(id, name, description, hidden, steps)
    };
    struct LeaderboardEntry {
        std::string id;
        std::string name;
        FIELDS(id, name)
    };
    std::vector<AchievementEntry> achievements;
    std::vector<LeaderboardEntry> leaderboards;
    FIELDS(achievements, leaderboards)
};

// What the player has reached in one achievement. An entry is made on the first change; until then
// the catalogue alone decides how the achievement is listed.
struct Progress {
    GameServices::AchievementState state = GameServices::AchievementState::HIDDEN;
    int steps = 0;
    FIELDS(state, steps)
};

struct State {
    // Empty until PlayerName first needs it, then kept through sign-outs, so the same test player
    // returns with the same progress.
    std::string accountId;
    /// Signed in on this device, so that the next silent sign-in succeeds.
    bool signedIn = false;
    std::map<std::string, Progress> achievements;
    std::map<std::string, std::int64_t> scores;
    FIELDS(accountId, signedIn, achievements, scores)
};

class LocalGameServices final : public GameServices {
public:
    // Succeeds without any sheet if the player signed in on this device before and has not signed
    // out since.
    void SilentSignIn(Answer<Account> answer) override {
        AnswerOnline([this, answer = std::move(answer)](bool reached) {
            answer(reached && state.signedIn ? std::optional(SignIn()) : std::nullopt);
        });
    }

    void InteractiveSignIn(Answer<Account> answer) override {
        // A second request while one is pending is refused, since storing its answer would
        // overwrite the first, which would then never be called. Refusals also come through
        // AnswerLater, so the caller is not called back from within its own call.
        if (signInAnswer || Condition() != ServiceCondition::Working || offline || !Network::IsEnabled())
            return AnswerLater([answer = std::move(answer)](bool) { answer(std::nullopt); });
        signInAnswer = std::move(answer);
        // PlayerName creates and saves the account's id here if there is none, so the sheet can
        // show the name before the player accepts, and the id stays even if the player declines.
        Open({Screen::SignIn, {}, PlayerName()});
    }

    void SignOut(std::function<void()> done) override {
        AnswerLater([this, done = std::move(done)](bool) {
            // Remembered before the reset, so the listener hears of a sign-out only when someone
            // was signed in. The saved progress and scores are left alone.
            const bool wasSignedIn = account.has_value();
            account.reset();
            state.signedIn = false;
            StateFile::Save(STATE_NAME, state);
            if (done)
                done();
            if (wasSignedIn && playerListener)
                playerListener(PlayerState::SignedOut);
        });
    }

    void SetPlayerListener(std::function<void(PlayerState)> listener) override { playerListener = std::move(listener); }
    PlayerState CurrentPlayerState() const override { return account ? PlayerState::SignedIn : PlayerState::SignedOut; }

    void LoadCurrentPlayer(Answer<Player> answer) override {
        AnswerOnline([this, answer = std::move(answer)](bool reached) {
            // The account is tested when the answer comes, so a sign-out after the request gives
            // no player.
            if (!reached || !account)
                return answer(std::nullopt);
            answer(Player{account->id, account->displayName, std::string(PICTURE_SCHEME) + account->id});
        });
    }

    void LoadImage(const std::string& url, Answer<Bitmap> answer) override {
        AnswerOnline([this, url, answer = std::move(answer)](bool reached) {
            // Only the current account's own picture is known; any other address is answered with
            // none, even online.
            const bool known =
                url.starts_with(PICTURE_SCHEME) && account && url.substr(PICTURE_SCHEME.size()) == account->id;
            answer(reached && known ? std::optional(PlayerPicture()) : std::nullopt);
        });
    }

    std::optional<std::string> SubjectOfIdToken(const std::string& token) const override {
        // Each sign-in makes a new token, so one from an earlier sign-in, or any token after a
        // sign-out, has no subject.
        if (account && !token.empty() && token == account->idToken)
            return account->id;
        return std::nullopt;
    }

    void LoadAchievements(Answer<std::vector<Achievement>> answer) override {
        AnswerOnline([this, answer = std::move(answer)](bool reached) {
            answer(reached && account ? std::optional(Achievements()) : std::nullopt);
        });
    }

    void UnlockAchievement(const std::string& id, Done done) override {
        Change(id, std::move(done), [](Progress& progress) { progress.state = AchievementState::UNLOCKED; });
    }

    void RevealAchievement(const std::string& id, Done done) override {
        Change(id, std::move(done), [](Progress& progress) {
            // Only a hidden achievement is raised, so revealing one that is already unlocked does
            // not take it back.
            if (progress.state == AchievementState::HIDDEN)
                progress.state = AchievementState::REVEALED;
        });
    }

    void SubmitScore(const std::string& leaderboardId, std::int64_t score, std::uint64_t, Done done) override {
        AnswerOnline([this, leaderboardId, score, done = std::move(done)](bool reached) {
            const bool known = std::ranges::any_of(catalogue.leaderboards,
                                                   [&](const auto& entry) { return entry.id == leaderboardId; });
            const bool taken = reached && account && known;
            if (taken) {
                // Keeps the largest score: 120, then 90, then 150 leaves 120, 120 and 150.
                // Starting from the submitted score and not from 0 lets a first score of -5 stand.
                auto [best, isNew] = state.scores.try_emplace(leaderboardId, score);
                best->second = std::max(best->second, score);
                StateFile::Save(STATE_NAME, state);
            }
            if (done)
                done(taken);
        });
    }

    void LoadPlayerScore(const std::string& leaderboardId, Answer<Score> answer) override {
        AnswerOnline([this, leaderboardId, answer = std::move(answer)](bool reached) {
            const auto score = state.scores.find(leaderboardId);
            // A board without a submitted score gives none, not a score of 0.
            if (!reached || !account || score == state.scores.end())
                return answer(std::nullopt);
            answer(Score{score->second, 1});
        });
    }

    void ShowAchievements(Done done) override { Show({Screen::Achievements}, std::move(done)); }
    void ShowLeaderboard(const std::string& leaderboardId, Done done) override {
        Show({Screen::Leaderboard, leaderboardId}, std::move(done));
    }
    void ShowAllLeaderboards(Done done) override { Show({Screen::AllLeaderboards}, std::move(done)); }

    void SetSheetPresenter(std::function<void(const std::optional<Sheet>&)> newPresenter) override {
        presenter = std::move(newPresenter);
        // A sheet opened before the presenter was set is shown now, or the player could never
        // answer it.
        if (presenter && sheet)
            presenter(sheet);
    }

    std::optional<Sheet> OpenSheet() const override { return sheet; }

    void AnswerSignIn(bool accepted) override {
        // Without an open sign-in sheet and a waiting answer the call does nothing, so a second
        // press on the sheet has no effect.
        if (!sheet || sheet->screen != Screen::SignIn || !signInAnswer)
            return;
        Close();
        // The exchange leaves signInAnswer empty at once, which allows a new InteractiveSignIn
        // even before this answer is delivered.
        AnswerLater([this, accepted, answer = std::exchange(signInAnswer, {})](bool working) {
            answer(accepted && working ? std::optional(SignIn()) : std::nullopt);
        });
    }

    void CloseSheet() override {
        // The sign-in sheet cannot be closed this way: its caller waits for an answer that only
        // AnswerSignIn gives.
        if (!sheet || sheet->screen == Screen::SignIn)
            return;
        Close();
        // Exchanged and not just moved, because a moved-from function is not sure to be empty and
        // a later close could call it again.
        if (auto done = std::exchange(screenDone, {}))
            AnswerLater([done = std::move(done)](bool) { done(true); });
    }

    // Follows the catalogue's order, so progress under an id that the catalogue lacks is not
    // listed. With 10 steps and no progress, an entry that is not hidden is REVEALED at 0 of 10;
    // once unlocked through Change it stands at 10 of 10.
    std::vector<Achievement> Achievements() const override {
        std::vector<Achievement> list;
        for (const auto& entry : catalogue.achievements) {
            Achievement achievement{entry.id,
                                    ServiceWords::Get(entry.name),
                                    ServiceWords::Get(entry.description),
                                    entry.hidden ? AchievementState::HIDDEN : AchievementState::REVEALED,
                                    entry.steps > 0,
                                    0,
                                    entry.steps};
            if (const auto progress = state.achievements.find(entry.id); progress != state.achievements.end()) {
                achievement.state = progress->second.state;
                achievement.currentSteps = progress->second.steps;
            }
            list.push_back(achievement);
        }
        return list;
    }

    std::vector<Leaderboard> Leaderboards() const override {
        std::vector<Leaderboard> list;
        for (const auto& entry : catalogue.leaderboards) {
            Leaderboard board{entry.id, ServiceWords::Get(entry.name), std::nullopt};
            // The score is optional, so a board never played is told apart from one with a score
            // of 0.
            if (const auto score = state.scores.find(entry.id); score != state.scores.end())
                board.playerScore = Score{score->second, 1};
            list.push_back(board);
        }
        return list;
    }

    std::optional<Account> SignedInAccount() const override { return account; }
    std::optional<Bitmap> SignedInPicture() const override {
        return account ? std::optional(PlayerPicture()) : std::nullopt;
    }

    void SetOffline(bool value) override { offline = value; }

    // Hides the base class's method of the same name and adds this service's own offline switch.
    // The switch is read when the answer arrives, so SetOffline also affects requests already
    // under way.
    void AnswerOnline(std::function<void(bool)> answer) const {
        Service::AnswerOnline([this, answer = std::move(answer)](bool reached) { answer(reached && !offline); });
    }

private:
    std::string PlayerName() {
        if (state.accountId.empty()) {
            // Saved at once, so the next run finds the same player. An id of 1a2b3c4d gives the
            // name "Test player 1a2b".
            state.accountId = Identity::NewGuid().substr(0, 8);
            StateFile::Save(STATE_NAME, state);
        }
        return fmt::format("Test player {}", state.accountId.substr(0, 4));
    }

    /// The test player's picture: a plain figure on a disc of the account's own colour.
    Bitmap PlayerPicture() const {
        constexpr int SIZE = 128;
        static constexpr std::uint32_t DISCS[] = {0x8ab4f8, 0x81c995, 0xfdd663, 0xf28b82, 0xc58af9, 0x78d9ec};
        static constexpr std::uint32_t FIGURES[] = {0x1a4fa0, 0x1e6b37, 0x8a5a00, 0x9c2a22, 0x5b2a96, 0x0b5f6e};
        // The hash of the account's id picks one colour pair, so an account keeps its colour.
        // DISCS and FIGURES are read with the same index and must stay equally long.
        const std::size_t shade = std::hash<std::string>()(state.accountId) % std::size(DISCS);
        const Color disc = Color::FromHex(DISCS[shade]), figure = Color::FromHex(FIGURES[shade]);
        Bitmap picture = Bitmap::Filled(SIZE, SIZE, Color::Clear());
        const auto inside = [](float x, float y, float cx, float cy, float r) {
            return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
        };
        for (int y = 0; y < SIZE; ++y)
            for (int x = 0; x < SIZE; ++x) {
                // Measured at the pixel's centre, which makes the circles symmetric about the
                // middle at 64. The disc's radius of 63 leaves a thin clear edge.
                const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
                if (!inside(px, py, 64, 64, 63))
                    continue;
                // The head spans heights 26 to 70 and the body starts at 80, so a strip of the
                // disc shows between them. The disc test above has already cut the body off at the
                // round edge.
                const bool head = inside(px, py, 64, 48, 22);
                const bool body = inside(px, py, 64, 124, 44) && py > 76;
                picture.SetPixel(x, y, head || body ? figure : disc);
            }
        return picture;
    }

    Account SignIn() {
        // Must come first: it fills state.accountId, from which the account's id and mail address
        // are built below.
        const std::string name = PlayerName();
        state.signedIn = true;
        StateFile::Save(STATE_NAME, state);
        // The account lives only in memory. After a restart state.signedIn may be true while
        // account is empty, until SilentSignIn runs this again with a new token.
        account = Account{"local-" + state.accountId, name, fmt::format("player-{}@test.invalid", state.accountId),
                          "local-id-token." + Identity::NewGuid()};
        return *account;
    }

    // The common path of unlocking and revealing. The change is copied into the callback, because
    // the caller's function object is gone by the time the answer comes.
    void Change(const std::string& id, Done done, const std::function<void(Progress&)>& change) {
        AnswerOnline([this, id, done = std::move(done), change](bool reached) {
            const auto entry = std::ranges::find(catalogue.achievements, id, &Catalogue::AchievementEntry::id);
            // An unknown id, no connection or no account leaves the state untouched and reports
            // false.
            const bool taken = reached && account && entry != catalogue.achievements.end();
            if (taken) {
                // The first change starts from the catalogue's state, so revealing works on HIDDEN
                // only where the entry is hidden. Later changes continue from the saved progress.
                auto [progress, isNew] = state.achievements.try_emplace(
                    id, Progress{entry->hidden ? AchievementState::HIDDEN : AchievementState::REVEALED, 0});
                change(progress->second);
                if (progress->second.state == AchievementState::UNLOCKED)
                    progress->second.steps = entry->steps;
                StateFile::Save(STATE_NAME, state);
                Log::Info("The game services hold {} as {}", id, EnumName(progress->second.state));
            }
            if (done)
                done(taken);
        });
    }

    void Show(Sheet shown, Done done) {
        // Refused while another sheet is open, which would lose its place and its callback, or
        // when nobody is signed in. The caller then gets false through a later answer.
        if (sheet || !account) {
            if (done)
                AnswerLater([done = std::move(done)](bool) { done(false); });
            return;
        }
        // Kept until CloseSheet, which reports true.
        screenDone = std::move(done);
        Open(std::move(shown));
    }

    void Open(Sheet shown) {
        // Stored before the presenter runs, so a presenter that calls OpenSheet already sees the
        // new sheet.
        sheet = std::move(shown);
        if (presenter)
            presenter(sheet);
    }

    void Close() {
        sheet.reset();
        if (presenter)
            presenter(std::nullopt);
    }

    // If the record cannot be loaded the catalogue is empty: the lists are empty, and every
    // unlock, reveal and score is answered with false.
    Catalogue catalogue = Resources::LoadRecord<Catalogue>(CATALOGUE).value_or(Catalogue());
    State state = StateFile::Load<State>(STATE_NAME);
    std::optional<Account> account;
    std::optional<Sheet> sheet;
    // Set exactly while a sign-in sheet waits for its answer; InteractiveSignIn takes it as the
    // sign of a request under way.
    Answer<Account> signInAnswer;
    Done screenDone;
    std::function<void(PlayerState)> playerListener;
    std::function<void(const std::optional<Sheet>&)> presenter;
    bool offline = false;
};

} // namespace

// The service is built on the first call, and that is when the catalogue and the saved state are
// read.
GameServices& GameServices::Get() {
    static LocalGameServices service;
    return service;
}

} // namespace zorbel
