/*
 * Grants extra balls by the whole hours since `dateTime`: 24.9 counts as 24 and gives 0, 25 gives
 * 5, 48 gives 10.
 */
#include "play/LastPlayedLevelData.h"

namespace zorbel {

int LastPlayedLevelData::ExtraBalls(DateTime utcNow) const {
    constexpr int AFTER_ONE_DAY = 5, AFTER_TWO_DAYS = 10;
    if (playedCount <= 1)
        return 0;
    const int hours = static_cast<int>((utcNow - dateTime).TotalHours());
    return hours >= 48 ? AFTER_TWO_DAYS : hours > 24 ? AFTER_ONE_DAY : 0;
}

} // namespace zorbel
