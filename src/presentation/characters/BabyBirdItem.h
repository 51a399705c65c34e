#pragma once

#include "board/creatures/FaceDirection.h"
#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// The art of a freed chick.
class BabyBirdItem : public Component {
public:
    RescueBirdTheme me = RescueBirdTheme::None;
    FaceDirection faceFlyDirection = FaceDirection::NONE;
    /// It leaves the screen rather than landing.
    bool flyAwayBird = false;
    FIELDS(me, faceFlyDirection, flyAwayBird)
};

} // namespace zorbel
