#pragma once

#include "events/PackType.h"
#include "foundation/QelSingleton.h"
#include "foundation/time/Interval.h"
#include "platform/core/Enum.h"

#include <string>

namespace zorbel {

ENUM(ThemeCode, Regular, Valentines, Easter, Halloween, Christmas);

/// Knows the season, which dresses the game: the theme code chooses the bundle that the screens take their art from.
/// It follows the tester's switches. It also keeps whether each pack has been seen and bought.
class SeasonalPackManager : public QelSingleton<SeasonalPackManager> {
public:
    using PackType = zorbel::PackType;

    static constexpr const char* PP_IS_ENABLE_SEASONS = "IsEnableSeasons";

    static inline Event<> onThemeChange;

    ThemeCode season = ThemeCode::Regular;
    /// The seasons of this calendar year, by the device's clock.
    DateInterval ChristmasTime, ValentinesTime, HalloWeenTime;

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
    void Initialize() { Refresh(); }
    /// The season that a tester has switched on, else the regular one.
    ThemeCode GetTestingTheme() const;
    ThemeCode Season() const { return season; }

    TimeSpan GetChristmasSaleTimeRemaining() const;
    /// The time left of a season's sale, while its season lasts; empty otherwise.
    std::string GetSaleTimeRemaining(PackType pack) const;

    bool IsPackSeen(PackType pack) const;
    void SetPackSeen(PackType pack);
    bool IsPackPurchased(PackType pack) const;
    /// The pack was bought; the welcome dress comes with any.
    void SetPackPurchased(PackType pack);

    // The calendar's seasons: a tester's switch, or the device's date.
    bool IsValenTinesFunc() const;
    bool IsChristmasFunc() const;
    bool IsHalloweenFunc() const;
    bool IsEasterFunc() const;
    bool IsEnableSeasons() const;
    void SetEnableSeasons(bool enable);
    /// Takes the remote switch of the seasons.
    void UpdateSeasonalPreferences();

    static std::string GetSeenPPKey(PackType pack);
    static std::string GetPPKey(PackType pack);

protected:
    void OnCreate() override;
};

} // namespace zorbel

namespace zorbel::QelExtensions {

/// The asset bundle of a season's looks. Christmas has no bundle of its own and uses the regular one.
std::string GetBundleName(ThemeCode theme);

} // namespace zorbel::QelExtensions
