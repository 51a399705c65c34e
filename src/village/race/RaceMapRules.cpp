/*
 * Works out where rivals' icons hop and stand on the map, as plain numbers without touching the
 * scene.
 */
#include "village/race/RaceMapRules.h"

#include <algorithm>
#include <map>

namespace zorbel::RaceMapRules {

std::vector<int> HopLevels(int from, int to) {
    std::vector<int> hops;
    // The step is fixed once: from 1 to 10 it is 4, giving 5, 9 and then 10, cut from 13. It is at
    // least 1, so the loop ends; a target not above the start gives no hops.
    const int step = to - from > 1 ? (to - from) / 2 : 1;
    for (int next = from + step, current = from; current < to; next += step) {
        current = std::min(next, to);
        hops.push_back(current);
    }
    return hops;
}

Tidying TidyRivals(const std::vector<int>& levels, int highestLevel) {
    struct Seen {
        int count = 0, shownIcon = 0;
    };
    std::map<int, Seen> seen;
    Tidying result;
    const auto place = [&](int icon, int level, bool shifted) {
        result.placements.push_back({icon, level, shifted, level == highestLevel - 1});
    };
    for (int icon = 0; icon < static_cast<int>(levels.size()); ++icon) {
        const int level = levels[static_cast<std::size_t>(icon)];
        const auto found = seen.find(level);
        if (found == seen.end()) {
            place(icon, level, level == highestLevel);
            seen[level] = {1, icon};
            continue;
        }
        Seen& onLevel = found->second;
        ++onLevel.count;
        if (level == highestLevel) {
            result.counters.push_back({onLevel.shownIcon, onLevel.count - 1});
            continue;
        }
        place(icon, level, true);
        onLevel.shownIcon = icon;
        // Two icons are in view, the first and this one. Three rivals on level 5 give counters 0
        // for the second and 1 for the third.
        result.counters.push_back({icon, onLevel.count - 2});
    }
    return result;
}

} // namespace zorbel::RaceMapRules
