/*
 * Keeps a running ball count for the level in play and reports the result when it ends.
 * LevelStarted must come first, since it resets the count, the level number and the start time
 * that both finishing methods read. Endless levels report only their start, and their results are
 * dropped.
 */
#include "services/analytics/LevelPlayMonitor.h"

#include "foundation/Constants.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/levels/GlobalData.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/analytics/QelFirebaseAnalytics.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "story/lovetale/LoveTaleHandler.h"

namespace zorbel {

COMPONENT(LevelPlayMonitor);

namespace {

constexpr const char* ENDLESS_NAME = "Neverland";

const char* ResultName(bool won, bool usedLevelUp) {
    using namespace Constants::Firebase::Events::LevelMonitor::ResultValues;
    // A loss is reported as a loss even when the level-up was used.
    if (!won)
        return LOSE;
    return usedLevelUp ? LEVEL_UP : WIN;
}

} // namespace

void LevelPlayMonitor::LevelStarted(int level, int /*bubbles*/) {
    startTime = Time::Scaled();
    myBallCount = 0;
    myLevelNum = level;
    // ValidateLevel answers 0 for a number outside the map, so such levels are left out of the
    // play statistics; the endless mode then gets its own event.
    if (LocalAnalytics::ValidateLevel(level) != 0) {
        LocalAnalytics::Instance()->ReportLevelPlay(level);
        QelGoogleAnalytics::Instance()->SetScreen(GetCurrentScreenName());
    } else if (GlobalData::IsNeverlandLevel(level)) {
        QelGoogleAnalytics::Instance()->SendEventHit(ENDLESS_NAME, "Started", {}, QelGoogleAnalytics::NO_VALUE, {},
                                                     ENDLESS_NAME);
    }
}

void LevelPlayMonitor::LevelFinished(bool won, bool usedLevelUp, int /*score*/) {
    if (GlobalData::IsNeverlandLevel(myLevelNum))
        return;
    const auto analytics = QelGoogleAnalytics::Instance();
    const std::string screen = GetCurrentScreenName();
    // With the level-up the balls are unlimited, so their count says nothing.
    const int balls = won && usedLevelUp ? QelGoogleAnalytics::NO_VALUE : myBallCount;
    analytics->SetScreen(screen);
    analytics->SendEventHit(CATEGORY, ResultName(won, usedLevelUp), QelExtensions::ToLevelString(myLevelNum), balls, {},
                            screen);
}

void LevelPlayMonitor::LoveTaleLevelFinished(bool won, bool usedLevelUp, int score) {
    // Sends the raw count even after a level-up, together with the score and the game time since
    // LevelStarted.
    if (!GlobalData::IsNeverlandLevel(myLevelNum))
        LoveTaleHandler::Instance()->SendLoveTalesLevelHitEvent(myBallCount, score, ResultName(won, usedLevelUp),
                                                                static_cast<float>(Time::Scaled() - startTime));
}

// Gives the balls a boost adds to the count. Ten shots and a Bomb make 10 + 3 = 13; with a
// Fireball instead they make 10 + 4 = 14. Boosts not listed add nothing.
int LevelPlayMonitor::GetBoostEquivalentBalls(BoostType boost) {
    switch (boost) {
    case BoostType::Bomb:
    case BoostType::Magic: return BOOST_BALLS_ADDITION;
    case BoostType::Fireball:
    case BoostType::Snake: return BOOST_BALLS_ADDITION + 1;
    default: return 0;
    }
}

std::string LevelPlayMonitor::GetScreenName(int level) {
    return GlobalData::IsNeverlandLevel(level) ? ENDLESS_NAME : "Game-" + std::to_string(level);
}

std::string LevelPlayMonitor::GetCurrentScreenName() {
    // Reads the global level, not the number given to LevelStarted, so the screen name follows
    // whatever level is set globally at the time of the call.
    return GetScreenName(GlobalData::Level);
}
std::string LevelPlayMonitor::Game_Type() {
    return QelFirebaseAnalytics::Game_Type();
}

} // namespace zorbel
