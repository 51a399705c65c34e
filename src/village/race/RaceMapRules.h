#pragma once

#include <vector>

namespace zorbel::RaceMapRules {

/// The levels on which a rival's icon lands when it hops from one level to a higher one: half the way at a time in
/// whole levels, one level at a time over short ways, and always the target last.
std::vector<int> HopLevels(int from, int to);

/// Where the tidying puts one rival's icon.
struct Placement {
    /// The icon, in the order of the rivals.
    int icon = 0;
    int level = 0;
    /// Moved to the right of the button, so that the icon below stays in view.
    bool shifted = false;
    /// Drawn behind the level's button.
    bool behind = false;
    bool operator==(const Placement&) const = default;
};

/// A counter on an icon: how many more rivals stand on its level than the icons show.
struct Counter {
    int icon = 0;
    int count = 0;
    bool operator==(const Counter&) const = default;
};

struct Tidying {
    std::vector<Placement> placements;
    std::vector<Counter> counters;
};

/// Sorts the rivals' icons on their levels, M being the player's highest unlocked level. The first rival on a level
/// stands on its button, shifted right on M, where the player's marker stands. On M the others are not placed and the
/// first one counts them; elsewhere each next one stands shifted right and counts those left hidden below it. An icon
/// one level below M is drawn behind its button, under the marker's road.
Tidying TidyRivals(const std::vector<int>& levels, int highestLevel);

} // namespace zorbel::RaceMapRules
