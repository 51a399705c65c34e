#pragma once

#include "gamedata/themes/EnemyTheme.h"
#include "platform/scene/Component.h"
#include "play/IGameplayAnim.h"

#include <vector>

namespace zorbel {

/// The enemy of a boss level.
class DragonItem : public Component, public IGameplayAnim {
public:
    EnemyTheme me = EnemyTheme::None;
};

/// The place of one enemy in the game scene.
class DragonItemSpawner : public Component {
public:
    EnemyTheme me = EnemyTheme::None;
    /// An attacking bird's run-up, the place it strikes, and where it bounces to.
    std::vector<Ref<SceneObject>> dragonPath;
    FIELDS(me, dragonPath)

    /// Makes the enemy once.
    Ref<DragonItem> Spawn();
    void Free();
};

} // namespace zorbel
