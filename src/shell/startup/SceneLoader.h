#pragma once

#include "foundation/Constants.h"
#include "platform/scene/Component.h"

namespace zorbel {

class Image;

/// For a scene that has nothing to do but load the menu, filling an image meanwhile.
class SceneLoader : public Component {
public:
    static constexpr int LEVEL_INDEX = Constants::Levels::MENU;

    MaybeRef<Image> progressImg;
    FIELDS(progressImg)

private:
    void OnStart() override;
    Routine Load();
};

} // namespace zorbel
