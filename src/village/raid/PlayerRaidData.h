#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <array>

namespace zorbel {

/// The player's raid statistics, which decide the outcome of the next raid before it starts: a losing run is ended by
/// a won raid, a long winning run by a lost one, and a player back after days away is treated kindly.
struct PlayerRaidData {
    /// The result of one attack: the player's attack wins, it is a draw, or it is blocked.
    static constexpr int WON = -1, DRAW = 0, BLOCKED = 1;
    /// Chances in percent that the second and third attack win, by [situation][days away][attack].
    using WinTable = std::array<std::array<std::array<int, 2>, 4>, 3>;
    static constexpr WinTable WIN_PERCENTAGE{{
        {{{50, 50}, {60, 60}, {50, 75}, {100, 75}}},    // losing run of 2 or 3 raids
        {{{100, 50}, {100, 50}, {100, 50}, {100, 50}}}, // losing run of 4 or 5 raids
        {{{50, 50}, {50, 75}, {100, 50}, {100, 50}}},   // every other case
    }};

    /// -1 raids won, 1 raids lost, 0 no raid yet.
    int streakType = 0;
    int streak = 0;
    DateTime LastVillageVisit = DateTime::MinValue();
    DateTime LastRaidAt = DateTime::MinValue();
    int totalRaids = 0;
    /// Away more than a week; cleared by the next raid.
    bool isReturningPlayer = false;
    /// Written with the record for those who read it, never read back.
    WinTable WinPercentage = WIN_PERCENTAGE;
    /// 0 to 3 by the days since the previous visit; set on each visit, not stored.
    int hourGapIndex = 0;
    FIELDS(streakType, streak, LastVillageVisit, LastRaidAt, totalRaids, isReturningPlayer, WinPercentage)

    /// Measures the time since the previous visit, stamps this one and writes the record.
    void SetUpPlayerType();
    /// The three results of the next raid, the first of which always wins.
    std::array<int, 3> GetRaidAttackResults() const;
    /// Counts a finished raid with the sum of its results and writes the record.
    void UpdateRaidResult(int result);
};

/// The gap index of a visit that many days after the previous one.
int HourGapIndex(double days);

} // namespace zorbel
