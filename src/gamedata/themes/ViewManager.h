#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/themes/LevelButtonThemeSet.h"

#include <string>
#include <vector>

namespace zorbel {

/// How the levels of one region of the map are dressed.
struct GameViewLoop {
    std::string name;
    LevelButtonTheme levelButton = LevelButtonTheme::Blue_Button;
    std::string bgSprite;
    /// Plays only where the numbered tracks are switched off.
    std::string bgMusic;
    Sprite lanternPlatformSprite;
    FIELDS(name, levelButton, bgSprite, bgMusic, lanternPlatformSprite)
};

/// Holds the level views, which repeat from region to region, and the names of the levels' music.
class ViewManager : public QelSingletonSafe<ViewManager> {
public:
    std::vector<LevelButtonThemeSet> mapButtonThemeSet;
    /// At least 1.
    int bgMusicCount = 4;
    std::string bgMusicPrefix = "InGame_";
    /// At least one.
    std::vector<GameViewLoop> gameViewsLoop;
    FIELDS(mapButtonThemeSet, bgMusicCount, bgMusicPrefix, gameViewsLoop)
};

} // namespace zorbel
