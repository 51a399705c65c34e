#pragma once

#include "events/PackType.h"
#include "foundation/QelSingleton.h"
#include "platform/core/Enum.h"

#include <string>

namespace zorbel {

ENUM(ThemeCode, Regular, Valentines, Easter, Halloween, Christmas);

/// Knows the season of the year, which themes the game.
// TODO(events): the seasons' dates and the packs' flags.
class SeasonalPackManager : public QelSingleton<SeasonalPackManager> {
public:
    using PackType = zorbel::PackType;

    static inline Event<> onThemeChange;

    ThemeCode season = ThemeCode::Regular;

    ThemeCode GetThemeCode() const { return season; }
    std::string GetThemeName() const { return EnumName(season); }
    bool IsChristmas() const { return season == ThemeCode::Christmas; }
    bool IsValenTines() const { return season == ThemeCode::Valentines; }
    bool IsEaster() const { return season == ThemeCode::Easter; }
    bool IsHalloWeenDay() const { return season == ThemeCode::Halloween; }
    /// No season of the year sells the Independence pack.
    bool IsIndependence() const { return false; }

    /// Chooses the season and has its bundle cached.
    void Refresh();
    void RefreshPause() override { Refresh(); }
    /// The season that a tester has switched on, else the regular one.
    ThemeCode GetTestingTheme() const;
    bool IsPackPurchased(PackType /*pack*/) const { return false; }
    /// The pack was bought.
    // TODO(events): store the pack's purchased flag.
    void SetPackPurchased(PackType /*pack*/) {}
};

} // namespace zorbel
