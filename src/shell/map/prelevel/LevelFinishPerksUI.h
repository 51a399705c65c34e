#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The row of the pre-level pop-up that shows what else winning the level brings.
class LevelFinishPerksUI : public Component {
public:
    Ref<SceneObject> RaidGems, GoldPin, Piggy;
    FIELDS(RaidGems, GoldPin, Piggy)

    void Show(bool showRaidGems, bool showGoldPin, bool showPiggy);
};

} // namespace zorbel
