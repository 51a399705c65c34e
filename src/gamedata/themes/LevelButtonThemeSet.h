#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Links.h"
#include "platform/scene/SceneObject.h"

namespace zorbel {

/// The colour of a region's level buttons.
ENUM(LevelButtonTheme, Blue_Button, Red_Button, Pink_Button, Cyan_Button, Green_Button, Purple_Button, Yellow_Button);

/// The template and the faces of the level buttons of one colour.
struct LevelButtonThemeSet {
    LevelButtonTheme theme = LevelButtonTheme::Blue_Button;
    MaybeRef<SceneObject> buttonPrefab;
    Sprite currentLevel, lockedLevel, unlockedLevel, firstTimePin;
    Sprite sweetRush, penguinTreat, babyRescue, rescueVovudo, flyAwayBirds, leadButterfly, snowMan, iceCream;
    FIELDS(theme, buttonPrefab, currentLevel, lockedLevel, unlockedLevel, firstTimePin, sweetRush, penguinTreat,
           babyRescue, rescueVovudo, flyAwayBirds, leadButterfly, snowMan, iceCream)
};

} // namespace zorbel
