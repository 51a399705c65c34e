/*
 * Restores the player's high score at start, makes sure the levels it covers are unlocked, and
 * then exchanges it with the leaderboard. Init reads, repairs and applies the stored value, then
 * waits for the game services to connect. A win comes in through SubmitScore, a cloud value
 * through OnCloudScore, and both end in SaveScores, so HighScore and its stored value move
 * together.
 */
#include "accounts/gameservices/ScoreManager.h"

#include "accounts/gameservices/GameServiceManager.h"
#include "accounts/gameservices/LoginManager.h"
#include "accounts/gameservices/QelGameServiceManager.h"
#include "foundation/QelLog.h"
#include "foundation/time/QelEventManager.h"
#include "gamedata/progress/LevelPlayerPrefs.h"
#include "gamedata/progress/UnlockManager.h"
#include "platform/core/Value.h"
#include "platform/storage/Prefs.h"

#include <algorithm>

namespace zorbel {

COMPONENT(ScoreManager);

// The repair has to come before the unlock check, otherwise a damaged score would unlock levels.
void ScoreManager::Init() {
    QelSingleton::Init();
    ReadScore();
    RepairPastTheKnownLevels();
    QelLog::Info("ScoreManager : Local HighScore = {}", HighScore);
    CheckLevelsAreUnlocked(HighScore);
    QelGameServiceManager::OnPlayerConnected.AddOnce(this, &ScoreManager::GameServiceDataLoaded);
}

void ScoreManager::RefreshPause() {
    QelSingleton::RefreshPause();
    ReadScore();
}

void ScoreManager::ReadScore() {
    HighScore = Prefs::GetLongWithin(HIGH_SCORE_PP, 0, MAX_LEVELS);
}

// With 120 levels known, a score of 4000 is replaced by a copied 118, or by 0 when no copy fits. A
// copy that also says 4000 leaves the score alone.
void ScoreManager::RepairPastTheKnownLevels() {
    const int known = LevelPlayerPrefs::HighestLevelKnown();
    if (HighScore <= known || Prefs::Copied(HIGH_SCORE_PP) == Value(HighScore))
        return;
    const bool taken = Prefs::Repair(
        HIGH_SCORE_PP, fmt::format("is past the levels that the save knows of ({})", known),
        [&](const Value& copied) { return copied.IsInt() && copied.AsInt() >= 0 && copied.AsInt() <= known; });
    HighScore = taken ? Prefs::GetLong(HIGH_SCORE_PP) : 0;
    SaveScores();
}

void ScoreManager::SaveScores() {
    Prefs::SetLong(HIGH_SCORE_PP, HighScore);
}

void ScoreManager::CheckLevelsAreUnlocked(std::int64_t level) {
    QelLog::Warn("ScoreManager: Default setting score: {}", level);
    // The limit is applied before the narrowing, so the value cannot overflow an int. The test
    // below only ever raises the unlocked level.
    const int clamped = static_cast<int>(std::min<std::int64_t>(level, MAX_LEVELS));
    if (UnlockManager::MaxLevelUnlocked() < clamped)
        LevelPlayerPrefs::SetUnlock(clamped);
}

void ScoreManager::SubmitScore(int level) {
    if (HighScore >= level)
        return;
    HighScore = level;
    // Saved before the connection is tested, so a win made offline still counts locally.
    SaveScores();
    if (!LoginManager::IsConnected())
        return;
    if (level < FIRST_TEST_LEVEL)
        QelGameServiceManager::Instance()->SubmitScore(GameServiceManager::SCORE_LEADERBOARD_ID, level, 0);
    else
        QelLog::Warn("Not submitting Testing score : {}", level);
}

void ScoreManager::GameServiceDataLoaded() {
    QelGameServiceManager::OnPlayerConnected.Remove(this, &ScoreManager::GameServiceDataLoaded);
    if (!QelEventManager::Instance()->IsReady(EVENT_HIGH_SCORE, true))
        return;
    QelGameServiceManager::Instance()->GetCurrentPlayerScore(
        GameServiceManager::SCORE_LEADERBOARD_ID, LeaderboardTimeSpan::AllTime, LeaderboardCollection::Public,
        [self = Ref(this)](const std::optional<LeaderboardScore>& score) {
            if (self)
                self->OnCloudScore(score);
        });
}

void ScoreManager::OnCloudScore(const std::optional<LeaderboardScore>& score) {
    // A fetch without a score leaves the 48-hour wait unset here. A higher cloud score is only
    // stored; its levels are unlocked by the next Init.
    if (score) {
        QelLog::Info("ScoreManager highScoreCloud = {}", score->value);
        HighScore = std::max(HighScore, score->value);
        QelEventManager::Instance()->ResetRegisterEventHours(EVENT_HIGH_SCORE, FETCH_HOURS);
    }
    SaveScores();
}

} // namespace zorbel
