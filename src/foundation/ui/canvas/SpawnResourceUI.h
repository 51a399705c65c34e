#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

#include <string>

namespace zorbel {

/// A button that makes a panel at its first press and shows the same one again after that.
class SpawnResourceUI : public QelButtonInteractable {
public:
    Ref<SceneObject> parent;
    std::string resourcePath;
    FIELDS(parent, resourcePath)

    void OnClick() override;

private:
    Ref<SceneObject> spawnedObj;
};

} // namespace zorbel
