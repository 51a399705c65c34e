/*
 * Compares levels and coins with fixed thresholds and unlocks the matching achievements, and
 * guards the leaderboard and achievement screens behind a sign-in. Both reports walk a table of
 * threshold and id, and SubmitAchievement decides on each row with the help of Check. The walk
 * stops at the first unlock, so a player who is several achievements behind catches up by one with
 * each report. All platform work is handed to QelGameServiceManager.
 */
#include "accounts/gameservices/GameServiceManager.h"

#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "gamedata/GameDataHooks.h"

#include <span>
#include <utility>

namespace zorbel {

COMPONENT(GameServiceManager);

namespace {
// The instance is looked up when coins are reported, not while this static object is being
// constructed.
const GameHooks::Fill coinsFill{GameDataHooks::reportCoins,
                                [](int coins) { GameServiceManager::Instance()->ReportRich(coins); }};
} // namespace

namespace {

using Row = std::pair<int, const char*>;
using Ids = GameServiceManager::AchievementIds;
using Values = GameServiceManager::AchievementValues;

// Rows go from the lowest threshold up, so the earliest region still open is unlocked first.
constexpr Row REGIONS[] = {{Values::HIGHSCHOOL, Ids::HIGHSCHOOL},
                           {Values::CABLECARLAND, Ids::CABLECARLAND},
                           {Values::CAVES, Ids::CAVES},
                           {Values::ICESTATUES, Ids::ICESTATUES},
                           {Values::ICEBERGSLAND, Ids::ICEBERGSLAND},
                           {Values::LODGE, Ids::LODGE},
                           {Values::WINTERSPORTS, Ids::WINTERSPORTS},
                           {Values::IGLOOLAND, Ids::IGLOOLAND},
                           {Values::ICECREAMLAND, Ids::ICECREAMLAND}};
constexpr Row COINS[] = {{Values::RICH, Ids::RICH}, {Values::RICHER, Ids::RICHER}, {Values::RICHEST, Ids::RICHEST}};

} // namespace

bool GameServiceManager::PromptConnect() {
    if (LoginManager::IsConnected())
        return true;
    // The screen asked for does not open by itself after this sign-in, because the callers stop on
    // false.
    LoginManager::Instance()->Connect();
    return false;
}

void GameServiceManager::ShowLeaderboardsUI() {
    if (PromptConnect())
        QelGameServiceManager::Instance()->ShowLeaderBoardsUI();
}

void GameServiceManager::ShowLeaderboard(const char* id) {
    if (PromptConnect())
        QelGameServiceManager::Instance()->ShowLeaderBoardUI(id);
}

void GameServiceManager::ShowLeaderboardHighScoreUI() {
    ShowLeaderboard(SCORE_LEADERBOARD_ID);
}

void GameServiceManager::ShowNeverlandScoreLeaderboard() {
    ShowLeaderboard(NEVERLAND_SCORE_LEADERBOARD_ID);
}

void GameServiceManager::ShowNeverlandTimeLeaderboard() {
    ShowLeaderboard(NEVERLAND_TIME_LEADERBOARD_ID);
}

void GameServiceManager::ShowNeverlandKeyLeaderboard() {
    ShowLeaderboard(NEVERLAND_KEY_LEADERBOARD_ID);
}

void GameServiceManager::ShowAchievementUI() {
    if (PromptConnect())
        QelGameServiceManager::Instance()->ShowAchievementsUI();
}

bool GameServiceManager::Check(const std::string& id) {
    // The sign-in test comes first, so progress is not queried for a player who is signed out.
    // Progress is in per cent, and 100 means done.
    return LoginManager::IsConnected() && QelGameServiceManager::Instance()->GetAchievementProgress(id) < 100;
}

bool GameServiceManager::SubmitAchievement(long long value, long long achValue, const std::string& achId,
                                           const std::optional<std::string>&) {
    // Reaching the threshold exactly is enough: level 15 qualifies for a value of 15, level 14
    // does not.
    if (value < achValue || !Check(achId))
        return false;
    QelGameServiceManager::Instance()->UnlockAchievement(achId);
    return true;
}

bool GameServiceManager::ReportAllLevelAchievements(int level) {
    if (!LoginManager::IsConnected())
        return false;
    // At level 130 with the 15 row done and the 73 row open, the 73 row is unlocked and the call
    // ends; the 130 row has to wait for a later report.
    for (const auto& [threshold, id] : REGIONS)
        if (SubmitAchievement(level, threshold, id))
            return true;
    return false;
}

bool GameServiceManager::ReportRich(int coins) {
    if (!LoginManager::IsConnected())
        return false;
    // A report of 600 coins passes the rows for 200 and 500 but never the one for 5000; if the
    // first two are done, the result is false.
    for (const auto& [threshold, id] : COINS)
        if (SubmitAchievement(coins, threshold, id))
            return true;
    return false;
}

void GameServiceManager::UnlockIfNotDone(const std::string& id) {
    if (!QelGameServiceManager::HasInstance())
        return;
    const auto services = QelGameServiceManager::Instance();
    // Unlike Check, this does not test the sign-in, only that a manager instance exists and that
    // progress is not 100.
    if (services->GetAchievementProgress(id) != 100)
        services->UnlockAchievement(id);
}

} // namespace zorbel
