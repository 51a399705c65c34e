/*
 * Declares the link between the player's progress and the game services: leaderboard ids,
 * achievement ids, and the thresholds at which some of them are earned. Progress reports come in
 * through ReportAllLevelAchievements and ReportRich, which pair a threshold with an id and pass
 * both to SubmitAchievement. Achievements without a threshold can go through UnlockIfNotDone
 * instead. The Show methods share PromptConnect, so a signed-out player gets a sign-in in place of
 * the screen.
 */
#pragma once

#include "foundation/QelSingleton.h"

#include <optional>
#include <string>

namespace zorbel {

/// Turns the player's progress into game-services achievements, and opens the leaderboards.
class GameServiceManager : public QelSingleton<GameServiceManager> {
public:
    // These ids are handed to QelGameServiceManager as they are, so a changed text names a
    // different leaderboard there.
    static constexpr const char* SCORE_LEADERBOARD_ID = "LevelScore";
    static constexpr const char* NEVERLAND_SCORE_LEADERBOARD_ID = "NeverlandScore";
    static constexpr const char* NEVERLAND_TIME_LEADERBOARD_ID = "NeverlandSurvivalTime";
    static constexpr const char* NEVERLAND_KEY_LEADERBOARD_ID = "NeverlandKey";

    // The ids from HIGHSCHOOL to RICHEST have a threshold of the same name in AchievementValues,
    // and the two are paired row by row in the tables of the source file. A new threshold
    // achievement needs an entry in both structs and a row in a table.
    struct AchievementIds {
        static constexpr const char* HIGHSCHOOL = "HighSchool";
        static constexpr const char* CABLECARLAND = "CableCarLand";
        static constexpr const char* CAVES = "Caves";
        static constexpr const char* ICESTATUES = "IceStatues";
        static constexpr const char* ICEBERGSLAND = "IcebergsLand";
        static constexpr const char* LODGE = "Lodge";
        static constexpr const char* WINTERSPORTS = "WinterSports";
        static constexpr const char* IGLOOLAND = "IglooLand";
        static constexpr const char* ICECREAMLAND = "IcecreamLand";
        static constexpr const char* RICH = "Rich";
        static constexpr const char* RICHER = "Richer";
        static constexpr const char* RICHEST = "Richest";
        // From here on the ids have no threshold, so neither table report unlocks them.
        static constexpr const char* DUCKHUNT = "DuckHunt";
        static constexpr const char* ROADTOGLORY = "RoadtoGlory";
        static constexpr const char* SILVERLINE = "SilverLine";
        static constexpr const char* BRONZECROWN = "BronzeCrown";
        static constexpr const char* GLOBALCHAMP = "GlobalChamp";
        static constexpr const char* SHININGKNIGHT = "ShiningKnight";
        static constexpr const char* CROWNJEWEL = "CrownJewel";
        static constexpr const char* HIGHROLLER = "HighRoller";
        static constexpr const char* RICHERTHANTHERICHEST = "RicherThanTheRichest";
        static constexpr const char* KEYMASTER = "KeyMaster";
        static constexpr const char* KEYCOLLECTOR = "KeyCollector";
        static constexpr const char* KEYSIGNATURE = "KeySignature";
        static constexpr const char* TIMETRAVLLER = "TimeTraveller";
        static constexpr const char* TIMETRACKER = "TimeTracker";
        static constexpr const char* JUSTINTIME = "JustInTime";
        static constexpr const char* ACHIEVEMENT_FB_ID = "Facebook";
    };

    // The least value that earns each achievement. Two units are mixed here: the regions count
    // levels, the last three count coins.
    struct AchievementValues {
        static constexpr int HIGHSCHOOL = 15;
        static constexpr int CABLECARLAND = 73;
        static constexpr int CAVES = 130;
        static constexpr int ICESTATUES = 190;
        static constexpr int ICEBERGSLAND = 235;
        static constexpr int LODGE = 290;
        static constexpr int WINTERSPORTS = 356;
        static constexpr int IGLOOLAND = 405;
        static constexpr int ICECREAMLAND = 496;
        // Compared with the coins of a single ReportRich call, with no sum kept here: two reports
        // of 100 do not reach 200.
        static constexpr int RICH = 200;
        static constexpr int RICHER = 500;
        static constexpr int RICHEST = 5000;
    };

    /// True when signed in; otherwise starts a sign-in.
    bool PromptConnect();
    void ShowLeaderboardsUI();
    void ShowLeaderboardHighScoreUI();
    void ShowNeverlandScoreLeaderboard();
    void ShowNeverlandTimeLeaderboard();
    void ShowNeverlandKeyLeaderboard();
    void ShowAchievementUI();

    /// At most one region achievement for a won level.
    bool ReportAllLevelAchievements(int level);
    /// At most one coin achievement for a gain.
    bool ReportRich(int coins);
    // Returns true only when this call asked for the unlock. It is false below the threshold, when
    // signed out, and when the achievement is already done, which lets the table walks move on to
    // their next row.
    bool SubmitAchievement(long long value, long long achValue, const std::string& achId,
                           const std::optional<std::string>& nextId = std::nullopt);
    /// Signed in, and the achievement is not yet done.
    bool Check(const std::string& id);
    /// Unlocks an achievement that is not yet done, for the reports that go by a single event.
    static void UnlockIfNotDone(const std::string& id);

private:
    // The common path of the four single-board methods; the id is used only if the player is
    // already signed in.
    void ShowLeaderboard(const char* id);
};

} // namespace zorbel
