#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/BoostType.h"

namespace zorbel {

/// Where every press of a boost goes: it selects, loads or activates the boost, or offers it for sale.
class BoostDialogUI : public QelSingletonSafe<BoostDialogUI> {
public:
    void BoostButtonPressed(BoostType boost, Ref<SceneObject> spawnPos = nullptr);
    /// Activates a pre-level or endless-mode boost in the running level.
    void AwardBoost(BoostType boost, bool showToast = false);
};

} // namespace zorbel
