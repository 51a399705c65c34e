#pragma once

#include "gamedata/themes/RescueBirdTheme.h"
#include "platform/scene/Component.h"

#include <optional>

namespace zorbel {

/// A rescued bird in the gallery. While shown it plays one of its animator's states at random every few seconds.
class BabyBirdThemeDisplayItem : public Component {
public:
    static constexpr float MIN_ANIM_GAP = 3, MAX_ANIM_GAP = 10;

    RescueBirdTheme me = RescueBirdTheme::None;
    bool unlockedOnly = false;
    MaybeRef<SceneObject> lockOnlyObj;
    bool playDisplayAnim = false;
    FIELDS(me, unlockedOnly, lockOnlyObj, playDisplayAnim)

    void PlayRandomAnim();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::optional<int> nextAnim;
};

} // namespace zorbel
