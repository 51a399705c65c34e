/*
 * At scene start, turns the current season into a bundle name and copies that bundle's gift box
 * data and, on the map, two sprites into the fields.
 */
#include "events/SeasonEventUIData.h"

#include "events/SeasonalPackManager.h"
#include "foundation/Constants.h"
#include "foundation/utility/QelExtensions.h"
#include "shell/assets/QelAssetBundleManager.h"

namespace zorbel {

COMPONENT(SeasonEventUIData);

void SeasonEventUIData::OnStart() {
    const ThemeCode season = SeasonalPackManager::Instance()->GetThemeCode();
    // GetBundleName maps Christmas to the regular bundle, so both codes leave before any lookup
    // and the fields keep their defaults.
    if (season == ThemeCode::Regular || season == ThemeCode::Christmas)
        return;
    const std::string bundle = QelExtensions::GetBundleName(season);
    const auto bundles = QelAssetBundleManager::Instance();
    if (const auto record = bundles->GetGiftBoxData(GIFT_BOX_DATA, bundle))
        FromValue(*record, giftBoxData);
    if (!Constants::Levels::IsMap())
        return;
    playPopUpEventSprite = bundles->GetSprite(PLAY_POPUP_SPRITE, bundle);
    eventLaunchSprite = bundles->GetSprite(EVENT_LAUNCH_SPRITE, bundle);
}

} // namespace zorbel
