#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

ENUM(ThemeCode, Regular, Valentines, Easter, Halloween, Christmas);

/// Knows the season of the year, which themes the game.
// TODO(events): the seasons' dates, `Refresh` and the packs' flags. Until then the season stays regular.
class SeasonalPackManager : public QelSingleton<SeasonalPackManager> {
public:
    static inline Event<> onThemeChange;

    ThemeCode season = ThemeCode::Regular;

    bool IsChristmas() const { return season == ThemeCode::Christmas; }
    bool IsValenTines() const { return season == ThemeCode::Valentines; }
    bool IsEaster() const { return season == ThemeCode::Easter; }
    bool IsHalloWeenDay() const { return season == ThemeCode::Halloween; }
};

} // namespace zorbel
