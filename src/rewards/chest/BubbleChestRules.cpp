/*
 * Turns a chest step and a bubble count into thresholds, whole chests and leftovers, clamping
 * steps beyond the table.
 */
#include "rewards/chest/BubbleChestRules.h"

#include <algorithm>

namespace zorbel::BubbleChestRules {

int Threshold(int step) {
    return BubbleCount[std::clamp(step, 0, LAST_STEP)];
}

int NextThreshold(int step, bool resetToday) {
    // Step 1 leads to 500, or to 100 after a reset.
    return resetToday ? BubbleCount[0] : BubbleCount[std::clamp(step + 1, 0, LAST_STEP)];
}

int Remainder(int count, int threshold) {
    return threshold > 0 ? count % threshold : count;
}

int Chests(int count, int threshold) {
    return threshold > 0 ? count / threshold : 0;
}

} // namespace zorbel::BubbleChestRules
