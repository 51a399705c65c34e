/*
 * Activates the objects listed under the chosen name and deactivates the others, so entries that
 * share a name appear together.
 */
#include "presentation/characters/EnvironmentEffects.h"

#include "platform/scene/ComponentType.h"

namespace zorbel {

COMPONENT(EnvironmentEffects);

void EnvironmentEffects::ShowEffect(EffectName name) {
    for (const Effect& effect : effects)
        if (effect.obj)
            effect.obj->SetActive(effect.name == name);
}

} // namespace zorbel
