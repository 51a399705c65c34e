#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "story/lovetale/LoveTaleLevel.h"

#include <optional>
#include <vector>

namespace zorbel {

/// Dresses the level buttons of the love tale's world by the stages cleared, and marks the level to play next.
class LoveTaleMapButtonsDecorator : public QelSingletonScene<LoveTaleMapButtonsDecorator> {
public:
    static constexpr int TOTAL_LEVELS = 12;

    /// In level order.
    std::vector<Ref<LoveTaleLevel>> loveTaleLevels;
    Sprite bronzeLevel, silverLevel, goldLevel, lockedLevel;
    Ref<SceneObject> indicator;
    FIELDS(loveTaleLevels, bronzeLevel, silverLevel, goldLevel, lockedLevel, indicator)

    int stagesClear = -1;
    bool isTextNeeded = false;

    void Refresh();
    void SetupMapButtons() { Refresh(); }
    void PlayCurrentLevel();
    Vec3 GetButtonPosition(int index) const;
    /// The sprite of a button, and whether it shows its number.
    Sprite GetSprite(int index);

protected:
    /// The world is made inactive once loaded, and placed later: it subscribes each time it is shown.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::optional<int> tweenID;
};

} // namespace zorbel
