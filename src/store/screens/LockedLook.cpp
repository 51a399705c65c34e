/*
 * Puts one of two materials on the images found under the root, without keeping the material they
 * had before.
 */
#include "store/screens/LockedLook.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace zorbel {

void ApplyLockedLook(const SceneObject& root, bool on, const Material& unlockMaterial, const Material& lockMaterial) {
    for (const auto& image : root.GetComponentsInChildren<Image>(Search::All))
        image->material = on ? unlockMaterial : lockMaterial;
}

} // namespace zorbel
