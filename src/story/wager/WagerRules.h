#pragma once

#include "platform/core/DateTime.h"

#include <optional>

namespace zorbel {

/// The rules of the weekend wager, as plain functions of its values.
namespace WagerRules {

inline constexpr int MIN_STAKE = 15;
inline constexpr int MAX_STAKE = 500;
/// On a Sunday a run may start until this hour.
inline constexpr int LAST_SUNDAY_HOUR = 21;
inline constexpr int DAYS_BETWEEN_RUNS = 14;

/// The weekend's start and end around `now`: its Saturday at midnight and its Sunday at 23:59:59. Any other day starts
/// a run of today and tomorrow, as the tester's runs do.
struct Window {
    DateTime start, end;
};
Window RunWindow(DateTime now);
/// Half the coins earned in the last levels, within 15 to 500.
int Stake(int earned);
/// Whether a new run may start now, given when the next may start (none without an earlier run).
bool MayStart(DateTime now, std::optional<DateTime> nextEventTime);
/// The bar's share for a position in the series: 0, 1/4, 1/2 for three levels, full once all are won.
float Progress(int currentLevel, int maxLevel);

} // namespace WagerRules

} // namespace zorbel
