#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

#include <string>

namespace zorbel {

/// Follows the level being played and reports its result with the balls it took. A boost counts as the balls it saves.
class LevelPlayMonitor : public QelSingleton<LevelPlayMonitor> {
public:
    static constexpr const char* CATEGORY = "LevelMonitor";
    static constexpr int BOOST_BALLS_ADDITION = 3;

    /// `level` is the reporting level.
    void LevelStarted(int level, int bubbles);
    void LevelFinished(bool won, bool usedLevelUp, int score);
    void LoveTaleLevelFinished(bool won, bool usedLevelUp, int score);
    void WagerLevelFinished(bool /*won*/, bool /*usedLevelUp*/, int /*score*/) {}

    void BallShooted() { ++myBallCount; }
    void NegativeBubblePop() { ++myBallCount; }
    void PositiveBubblePop() { --myBallCount; }
    void BoostUsed(BoostType boost) { myBallCount += GetBoostEquivalentBalls(boost); }
    static int GetBoostEquivalentBalls(BoostType boost);

    static std::string GetScreenName(int level);
    static std::string GetCurrentScreenName();
    static std::string Game_Type();

    // The continue pop-up and the store send their own hits for these.
    void LevelUpUsed(float /*actualPrice*/) {}
    void ContinueShown(int /*coinPrice*/) {}
    void ContinueDeclined(int /*coinPrice*/) {}
    void ContinuePurchased(int /*coinPrice*/) {}
    void ContinuedByVideo(int /*balls*/) {}
    void ContinuedByStarterPack(int /*numberOfContinues*/) {}
    void SendContinueEvent(const std::string& /*action*/, int /*value*/) {}

private:
    int myLevelNum = 0;
    int myBallCount = 0;
    double startTime = 0;
};

} // namespace zorbel
