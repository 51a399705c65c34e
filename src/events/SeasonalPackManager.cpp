#include "events/SeasonalPackManager.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {

void SeasonalPackManager::Refresh() {
    const ThemeCode theme = GetTestingTheme();
    const auto bundles = QelAssetBundleManager::Instance();
    if (bundles->HasCachedBundle() && theme == season)
        return;
    QelLog::Warn("--SEASON CHANGED : {}", EnumName(theme));
    season = theme;
    bundles->UpdateCachedBundle(QelExtensions::GetBundleName(season));
    onThemeChange.Raise();
}

ThemeCode SeasonalPackManager::GetTestingTheme() const {
    if (AppConfig::TEST_VALENTINE)
        return ThemeCode::Valentines;
    if (AppConfig::TEST_HALLOWEEN)
        return ThemeCode::Halloween;
    if (AppConfig::TEST_XMAS)
        return ThemeCode::Christmas;
    return AppConfig::TEST_EASTER ? ThemeCode::Easter : ThemeCode::Regular;
}

} // namespace zorbel
