#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace zorbel {

/// Shows one kind of weather or light at a time.
class EnvironmentEffects : public Component {
public:
    MEMBER_ENUM(EffectName, NONE, RAIN, RAIN_STORM, SNOW, SNOW_STORM, AMBER, AURA, BUBBLES);

    struct Effect {
        EffectName name = EffectName::NONE;
        MaybeRef<SceneObject> obj;
        FIELDS(name, obj)
    };

    std::vector<Effect> effects;
    FIELDS(effects)

    void ShowEffect(EffectName name);
    ACTIONS(ShowEffect)
};

} // namespace zorbel
