#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

namespace zorbel {

class SceneObject;

/// Gives every image of the object and of its children the look of an offer that is on or off.
void ApplyLockedLook(const SceneObject& root, bool on, const Material& unlockMaterial, const Material& lockMaterial);

} // namespace zorbel
