#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/progress/LevelPlayerPrefs.h"

#include <cstdint>
#include <optional>

namespace zorbel {

struct LeaderboardScore;

/// Keeps the highest level won, posts it to the leaderboard, and takes a higher one back from there.
class ScoreManager : public QelSingleton<ScoreManager> {
public:
    static constexpr const char* HIGH_SCORE_PP = LevelPlayerPrefs::PP_REPORTED_LEVEL;
    static constexpr const char* EVENT_HIGH_SCORE = "EventFetchScore";
    static constexpr float FETCH_HOURS = 48;
    static constexpr int MAX_LEVELS = 50000;
    /// Levels from here on are the testers' and are not posted.
    static constexpr int FIRST_TEST_LEVEL = 49900;

    std::int64_t HighScore = 0;

    void Init() override;
    void RefreshPause() override;
    void ReadScore();
    /// A level is reported once it is won, so a reported level past every level that the save knows of is damage,
    /// unless the last good copy held it too, as it does one that came from the leaderboard before it unlocked
    /// anything.
    void RepairPastTheKnownLevels();
    void SaveScores();
    void SubmitScore(int level);
    void GameServiceDataLoaded();
    void CheckLevelsAreUnlocked(std::int64_t level);

private:
    void OnCloudScore(const std::optional<LeaderboardScore>& score);
};

} // namespace zorbel
