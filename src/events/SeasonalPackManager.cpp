/*
 * Holds the theme that dresses the game and reads and writes the stored flags of the packs.
 * Refresh takes the theme from GetTestingTheme and, on a change or while no bundle is cached, sets
 * the season, has its bundle cached and raises onThemeChange. The date tests, built on intervals
 * set in OnCreate, stand apart from that path: Refresh asks neither them nor the stored seasons
 * switch. Pack flags live in Prefs, under keys that KeysOf looks up.
 */
#include "events/SeasonalPackManager.h"

#include "events/EasterDetector.h"
#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "gamedata/config/QelFireConfig.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "shell/assets/QelAssetBundleManager.h"
#include "store/packs/WelcomePackManager.h"

namespace zorbel {

COMPONENT(SeasonalPackManager);

namespace {

struct PackKeys {
    const char *seen, *purchased;
};

/// The stored flags of a pack; their spelling is kept as players' saves have it.
std::optional<PackKeys> KeysOf(PackType pack) {
    switch (pack) {
    case PackType::WELCOME: return PackKeys{"WelcomeSeen", "WelcomePurchased"};
    case PackType::PREMIUM: return PackKeys{"PremiumSeen", "PremiumPurchased"};
    case PackType::INDEPENDENCE: return PackKeys{"IndependenceSeen", "IndependencePurchased"};
    case PackType::CHRISTMAS: return PackKeys{"ChristmasSeen", "ChristmasPurchased"};
    case PackType::VALENTINES: return PackKeys{"ValenTinesSeen", "ValenTinesPurchased"};
    case PackType::EASTER: return PackKeys{"EasterSeen", "EasterPurchased"};
    case PackType::ENVIRONMENTDAY: return PackKeys{"EnvironmentSeen", "EnvironmentPurchased"};
    case PackType::HALLOWEEN: return PackKeys{"HalloweenSeen", "HalloweenPurchased"};
    // NONE, like a value outside the enum, leaves the switch and gives nullopt, on which the key
    // getters log an error and fall back to a shared key. With no default label, the compiler can
    // warn about a new pack that has no case.
    case PackType::NONE: break;
    }
    return std::nullopt;
}

} // namespace

void SeasonalPackManager::OnCreate() {
    QelSingleton::OnCreate();
    // The year is read once, so the three intervals belong to the year in which the manager was
    // created.
    const int year = Clock::Now().Year();
    ChristmasTime = DateInterval(year, 12, 16, year, 12, 31);
    ValentinesTime = DateInterval(year, 2, 7, year, 2, 15);
    HalloWeenTime = DateInterval(year, 10, 24, year, 11, 1);
}

std::string SeasonalPackManager::GetSeenPPKey(PackType pack) {
    if (const auto keys = KeysOf(pack))
        return keys->seen;
    QelLog::Error("SeasonalPackManager.GetSeenPPKey : Unknown pack: " + EnumName(pack));
    return "PackSeen";
}

std::string SeasonalPackManager::GetPPKey(PackType pack) {
    if (const auto keys = KeysOf(pack))
        return keys->purchased;
    QelLog::Error("SeasonalPackManager.GetPPKey : Unknown pack: " + EnumName(pack));
    return "PackPurchased";
}

bool SeasonalPackManager::IsPackSeen(PackType pack) const {
    return Prefs::GetBool(GetSeenPPKey(pack), false);
}

void SeasonalPackManager::SetPackSeen(PackType pack) {
    Prefs::SetBool(GetSeenPPKey(pack), true);
}

bool SeasonalPackManager::IsPackPurchased(PackType pack) const {
    return Prefs::GetBool(GetPPKey(pack), false);
}

void SeasonalPackManager::SetPackPurchased(PackType pack) {
    WelcomePackManager::SetDressPurchased(true);
    Prefs::SetBool(GetPPKey(pack), true);
}

TimeSpan SeasonalPackManager::GetChristmasSaleTimeRemaining() const {
    return ChristmasTime.end - Clock::Now();
}

std::string SeasonalPackManager::GetSaleTimeRemaining(PackType pack) const {
    if (pack == PackType::CHRISTMAS && season == ThemeCode::Christmas)
        return QelExtensions::ToQelString(GetChristmasSaleTimeRemaining());
    return "";
}

bool SeasonalPackManager::IsValenTinesFunc() const {
    // A tester's switch answers by itself; the interval is asked only when the switch is off. The
    // three tests below work alike.
    return AppConfig::TEST_VALENTINE || ValentinesTime.IsLive();
}

bool SeasonalPackManager::IsChristmasFunc() const {
    return AppConfig::TEST_XMAS || ChristmasTime.IsLive();
}

bool SeasonalPackManager::IsHalloweenFunc() const {
    return AppConfig::TEST_HALLOWEEN || HalloWeenTime.IsLive();
}

bool SeasonalPackManager::IsEasterFunc() const {
    return AppConfig::TEST_EASTER || EasterDetector::IsEaster();
}

bool SeasonalPackManager::IsEnableSeasons() const {
    return Prefs::GetBool(PP_IS_ENABLE_SEASONS, false);
}

void SeasonalPackManager::SetEnableSeasons(bool enable) {
    Prefs::SetBool(PP_IS_ENABLE_SEASONS, enable);
}

void SeasonalPackManager::UpdateSeasonalPreferences() {
    // IsEnableSeasons reads the stored copy, so a new remote value counts only once this has run.
    SetEnableSeasons(QelFireConfig::ENABLE_SEASONS());
}

void SeasonalPackManager::Refresh() {
    const ThemeCode theme = GetTestingTheme();
    const auto bundles = QelAssetBundleManager::Instance();
    // Both halves are needed: at first the season is already Regular, so comparing themes alone
    // would return without ever asking for the regular bundle.
    if (bundles->HasCachedBundle() && theme == season)
        return;
    QelLog::Warn("--SEASON CHANGED : {}", EnumName(theme));
    // The season is set before the event is raised, so that a listener calling GetThemeCode gets
    // the new theme.
    season = theme;
    bundles->UpdateCachedBundle(QelExtensions::GetBundleName(season));
    onThemeChange.Raise();
}

ThemeCode SeasonalPackManager::GetTestingTheme() const {
    // The order decides when several switches are on: with Halloween and Easter both set, the
    // result is Halloween.
    if (AppConfig::TEST_VALENTINE)
        return ThemeCode::Valentines;
    if (AppConfig::TEST_HALLOWEEN)
        return ThemeCode::Halloween;
    if (AppConfig::TEST_XMAS)
        return ThemeCode::Christmas;
    return AppConfig::TEST_EASTER ? ThemeCode::Easter : ThemeCode::Regular;
}

} // namespace zorbel

namespace zorbel::QelExtensions {

std::string GetBundleName(ThemeCode theme) {
    // Halloween gives "halloween", while Christmas is swapped for Regular first and gives
    // "regular".
    return Strings::ToLower(EnumName(theme == ThemeCode::Christmas ? ThemeCode::Regular : theme));
}

} // namespace zorbel::QelExtensions
