/*
 * Chooses the button art for a level: its region picks a view, and the view's button theme picks
 * the set from `levelSprites`.
 */
#include "shell/map/worlds/MapSpriteLoader.h"

#include "foundation/QelLog.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/progress/UnlockManager.h"
#include "gamedata/themes/ViewManager.h"

#include <algorithm>

namespace zorbel {

COMPONENT(MapSpriteLoader);

const LevelButtonThemeSet& MapSpriteLoader::GetLevel(int level) const {
    int region = UnlockManager::GetMyRegion(level);
    if (region < 0) {
        QelLog::Error("Invalid Index: {} for level : {}", region, level);
        region = 0;
    }
    const auto& views = ViewManager::Instance()->gameViewsLoop;
    // The views repeat when the regions outnumber them: with 5 views, region 7 takes views[7 % 5],
    // the third. A theme without a set gets a random one.
    const auto found =
        std::ranges::find(levelSprites, views[region % views.size()].levelButton, &LevelButtonThemeSet::theme);
    return found != levelSprites.end() ? *found : levelSprites.at(QelRandom::getRandomIndex(levelSprites));
}

const LevelButtonThemeSet& MapSpriteLoader::GetYellowThemeSet() const {
    return levelSprites.at(static_cast<std::size_t>(LevelButtonTheme::Yellow_Button));
}

} // namespace zorbel
