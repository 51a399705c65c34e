#pragma once

#include "foundation/QelSingleton.h"

#include <cstdint>
#include <string>

namespace zorbel {

/// The player's records of the endless mode. They go to three leaderboards, and rise to what those know.
class NScoreManager : public QelSingleton<NScoreManager> {
public:
    static constexpr const char* HIGH_SCORE_PP = "NeverlandHighScorePP";
    static constexpr const char* HIGH_TIME_PP = "NeverlandHighTimePP";
    static constexpr const char* HIGH_KEY_COUNT_PP = "NeverlandKeyCountPP";
    static constexpr const char* HIGH_SCORE_PP_RANK = "NScoreManger.NeverlandHighScoreRank";
    static constexpr const char* HIGH_TIME_PP_RANK = "NScoreManger.NeverlandHighTimeRank";
    static constexpr const char* HIGH_KEY_COUNT_PP_RANK = "NScoreManger.NeverlandKeyCountRank";
    static constexpr const char* EVENT_HIGH_SCORE = "EventFetchScore";

    void SubmitScore(int64_t score);
    void SubmitTime(int64_t seconds);
    /// Gold keys, which add up over all runs.
    void SubmitKey(int64_t keys);
    void GameServiceDataLoaded();

    void Init() override { ReadScore(); }
    void RefreshPause() override { ReadScore(); }

private:
    void OnStart() override;

    void ReadScore();
    void SaveScores() const;
    static void SaveScore(const char* key, int64_t value);
    static void SaveRank(const char* key, int64_t rank);
    static void SubmitToLeaderboard(const std::string& leaderboardId, int64_t value);
    /// `unit` is what 1 of the record counts on the leaderboard.
    void Fetch(const std::string& leaderboardId, int64_t NScoreManager::* record, const char* key, const char* rankKey,
               int64_t unit);

    int64_t highScore = 0, highTime = 0, highKeyCount = 0;
};

} // namespace zorbel
