/*
 * Maps gift kinds to wheel sections and back through one table, and prices a bought spin.
 */
#include "rewards/wheel/SpinWheelPrizes.h"

#include "foundation/QelLog.h"
#include "gamedata/config/AppConfig.h"

#include <algorithm>

namespace zorbel::SpinWheelPrizes {

int GetSection(GiftType kind) {
    const auto found = std::ranges::find(SECTIONS, kind);
    if (found == SECTIONS.end()) {
        QelLog::Error("SpinWheelUI.GetSection : Invalid GiftType: {}", EnumName(kind));
        return 0;
    }
    return static_cast<int>(found - SECTIONS.begin());
}

GiftType GetPrize(int section) {
    if (section < 0 || section >= static_cast<int>(SECTIONS.size())) {
        QelLog::Error("SpinWheelUI.GetPrize : Invalid section: {}", section);
        return GiftType::GEMS;
    }
    return SECTIONS[section];
}

// An index past the end is lowered in the caller's variable too: with four prices, 6 becomes 3. A
// negative index is priced as 0 but left as it is. The cast drops any fraction of the adjusted
// price.
int GetSpinPrice(int& buyIndex, float configAdjustFactor) {
    const int last = static_cast<int>(AppConfig::SPIN_WHEEL_COST.size()) - 1;
    if (buyIndex > last)
        buyIndex = last;
    return static_cast<int>(configAdjustFactor * static_cast<float>(AppConfig::SPIN_WHEEL_COST[std::max(buyIndex, 0)]));
}

} // namespace zorbel::SpinWheelPrizes
