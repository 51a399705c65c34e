#pragma once

#include "gamedata/themes/EnemyTheme.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

class Skeleton;

/// An enemy in the gallery. Its figure is loaded from the resources the first time it is shown.
class DragonThemeDisplayItem : public Component {
public:
    static constexpr const char* MODEL_FOLDER = "CharacterUI/Enemies/";

    EnemyTheme me = EnemyTheme::None;
    /// Hides itself while the enemy is locked.
    bool unlockedOnly = false;
    /// Shown only while the enemy is locked.
    MaybeRef<SceneObject> lockOnlyObj;
    MaybeRef<Skeleton> item;
    FIELDS(me, unlockedOnly, lockOnlyObj, item)

    void Validate();
    static std::string GetName(EnemyTheme enemy);
    std::string GetPath() const { return MODEL_FOLDER + std::string(EnumName(me)); }

private:
    void OnEnable() override;

    bool validated = false;
};

} // namespace zorbel
