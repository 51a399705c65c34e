/*
 * Turns the player's run of won or lost raids into the three attack results of the next one, so
 * that long runs get broken. A village visit measures the days away, which pick the column of
 * odds, and a finished raid feeds its result back into the run. Both steps write the record
 * through RaidManager.
 */
#include "village/raid/PlayerRaidData.h"

#include "foundation/utility/QelExtensions.h"
#include "platform/core/Random.h"
#include "village/raid/RaidManager.h"

#include <algorithm>

namespace zorbel {

namespace {

constexpr int LOSING_SHORT = 0, LOSING_LONG = 1, USUAL = 2;

int Roll(int percent) {
    return Random::Value() <= static_cast<float>(percent) / 100 ? PlayerRaidData::WON : PlayerRaidData::BLOCKED;
}

int Coin() {
    return Random::Value() < 0.5f ? PlayerRaidData::BLOCKED : PlayerRaidData::WON;
}

std::array<int, 3> Rolled(int situation, int gap) {
    const auto& odds = PlayerRaidData::WIN_PERCENTAGE[situation][gap];
    return {PlayerRaidData::WON, Roll(odds[0]), Roll(odds[1])};
}

} // namespace

int HourGapIndex(double days) {
    return days < 2 ? 0 : days < 4 ? 1 : days < 7 ? 2 : 3;
}

void PlayerRaidData::SetUpPlayerType() {
    const DateTime now = RaidManager::UtcNow();
    if (LastVillageVisit != DateTime::MinValue()) {
        const double days = (now - LastVillageVisit).TotalDays();
        isReturningPlayer = days > 7;
        hourGapIndex = HourGapIndex(days);
    }
    // Stamped only after the gap is measured, or each visit would count as zero days away.
    LastVillageVisit = now;
    RaidManager::UpdatePlayerRaidData(*this);
}

std::array<int, 3> PlayerRaidData::GetRaidAttackResults() const {
    if (totalRaids < 1)
        return {WON, WON, WON};
    const int gap = std::clamp(hourGapIndex, 0, 3);
    std::array<int, 3> results{};
    // A run of draws lands here too, as everything but WON does.
    if (streakType != WON) {
        if (streak >= 6)
            results = {WON, WON, Coin()};
        else if (streak >= 4)
            results = Rolled(LOSING_LONG, gap);
        else if (streak >= 2)
            results = Rolled(LOSING_SHORT, gap);
        else
            results = Rolled(USUAL, gap);
    } else if (streak == 7 || streak == 8) {
        results = {WON, Coin(), Coin()};
    } else if (streak >= 10) {
        // One win against two blocks sums to 1, a lost raid, which ends the run. A run of 9 still
        // gets the usual odds below.
        results = {WON, BLOCKED, BLOCKED};
    } else {
        results = Rolled(USUAL, gap);
    }
    QelExtensions::Shuffle(results);
    return results;
}

void PlayerRaidData::UpdateRaidResult(int result) {
    ++totalRaids;
    // Cuts the sum to its sign: two wins and a block give -1 - 1 + 1 = -1, a won raid.
    const int outcome = std::clamp(result, WON, BLOCKED);
    if (streakType != outcome)
        streak = 0;
    isReturningPlayer = false;
    streakType = outcome;
    ++streak;
    LastRaidAt = RaidManager::UtcNow();
    RaidManager::UpdatePlayerRaidData(*this);
}

} // namespace zorbel
