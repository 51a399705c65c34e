/*
 * Holds the best score, the longest time and the running total of gold keys, saves them to `Prefs`
 * and sends them to the leaderboards. A submit changes the field, saves it and then sends it if
 * the game service is connected. In the other direction, a connection can fetch the player's
 * leaderboard values, and a higher one lifts the local record.
 */
#include "play/endless/NScoreManager.h"

#include "accounts/gameservices/QelGameServiceManager.h"
#include "foundation/QelLog.h"
#include "foundation/time/QelEventManager.h"
#include "platform/device/Device.h"
#include "platform/storage/Prefs.h"

#include <algorithm>
#include <limits>

namespace zorbel {

COMPONENT(NScoreManager);

namespace {

constexpr const char* SCORE_BOARD = "NeverlandScore";
constexpr const char* TIME_BOARD = "NeverlandSurvivalTime";
constexpr const char* KEY_BOARD = "NeverlandKey";
/// What a second of survival counts on the time board: Android's leaderboards hold milliseconds.
int64_t TimeUnit() {
    return Device::IsAndroid() ? 1000 : 1;
}
constexpr float FETCH_HOURS = 48;

} // namespace

void NScoreManager::OnStart() {
    QelGameServiceManager::OnPlayerConnected.Add(this, &NScoreManager::GameServiceDataLoaded);
}

// A record is never below 0: one that is was damaged.
void NScoreManager::ReadScore() {
    constexpr int64_t MOST = std::numeric_limits<int64_t>::max();
    // Replaces the values in memory, also on `RefreshPause`. Nothing is lost by that, as each
    // change to a record is saved right away.
    highScore = Prefs::GetLongWithin(HIGH_SCORE_PP, 0, MOST);
    highTime = Prefs::GetLongWithin(HIGH_TIME_PP, 0, MOST);
    highKeyCount = Prefs::GetLongWithin(HIGH_KEY_COUNT_PP, 0, MOST);
}

void NScoreManager::SubmitScore(int64_t score) {
    if (score <= highScore)
        return;
    highScore = score;
    SaveScores();
    SubmitToLeaderboard(SCORE_BOARD, highScore);
}

void NScoreManager::SubmitTime(int64_t seconds) {
    if (seconds <= highTime)
        return;
    highTime = seconds;
    SaveScores();
    // The record stays in seconds and only the sent value is converted: 90 seconds go out as 90000
    // on Android and as 90 elsewhere.
    SubmitToLeaderboard(TIME_BOARD, highTime * TimeUnit());
}

void NScoreManager::SubmitKey(int64_t keys) {
    // Adds without comparing, and sends the new total rather than the run's share: 300 keys plus
    // 12 send 312.
    highKeyCount += keys;
    SaveScores();
    SubmitToLeaderboard(KEY_BOARD, highKeyCount);
}

void NScoreManager::SaveScores() const {
    SaveScore(HIGH_SCORE_PP, highScore);
    SaveScore(HIGH_TIME_PP, highTime);
    SaveScore(HIGH_KEY_COUNT_PP, highKeyCount);
}

void NScoreManager::SaveScore(const char* key, int64_t value) {
    Prefs::SetLong(key, value);
}

void NScoreManager::SaveRank(const char* key, int64_t rank) {
    Prefs::SetLong(key, rank);
}

void NScoreManager::SubmitToLeaderboard(const std::string& leaderboardId, int64_t value) {
    if (const auto services = QelGameServiceManager::Instance(); services->IsConnected())
        services->SubmitScore(leaderboardId, value);
}

void NScoreManager::GameServiceDataLoaded() {
    // Unsubscribes before the readiness check, so later connections do not come back here, even if
    // the fetch was not due this time.
    QelGameServiceManager::OnPlayerConnected.Remove(this, &NScoreManager::GameServiceDataLoaded);
    if (!QelEventManager::Instance()->IsReady(EVENT_HIGH_SCORE, false))
        return;
    Fetch(SCORE_BOARD, &NScoreManager::highScore, HIGH_SCORE_PP, HIGH_SCORE_PP_RANK, 1);
    Fetch(TIME_BOARD, &NScoreManager::highTime, HIGH_TIME_PP, HIGH_TIME_PP_RANK, TimeUnit());
    Fetch(KEY_BOARD, &NScoreManager::highKeyCount, HIGH_KEY_COUNT_PP, HIGH_KEY_COUNT_PP_RANK, 1);
    // The hours run from the requests, not from their answers.
    QelEventManager::Instance()->ResetRegisterEventHours(EVENT_HIGH_SCORE, FETCH_HOURS);
}

void NScoreManager::Fetch(const std::string& leaderboardId, int64_t NScoreManager::* record, const char* key,
                          const char* rankKey, int64_t unit) {
    const auto merge = [=, self = Ref(this)](const std::optional<LeaderboardScore>& score) {
        if (!self)
            return;
        // The answer may come after this object is gone, so the record is passed as a pointer to
        // member and looked up only once `self` is known to exist.
        int64_t& mine = (*self).*record;
        if (score) {
            QelLog::Info("{}: {}", leaderboardId, score->value);
            // The division keeps whole units: 95500 at a `unit` of 1000 gives 95. A higher local
            // record stays, and without a score the record is saved unchanged and the rank is left
            // alone.
            mine = std::max(mine, score->value / unit);
            SaveRank(rankKey, score->rank);
        }
        SaveScore(key, mine);
    };
    QelGameServiceManager::Instance()->GetCurrentPlayerScore(leaderboardId, LeaderboardTimeSpan::AllTime,
                                                             LeaderboardCollection::Public, merge);
}

} // namespace zorbel
