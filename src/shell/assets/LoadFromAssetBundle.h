#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <string>

namespace zorbel {

/// Fills the image on its object from the season's bundle.
class LoadFromAssetBundle : public Component {
public:
    std::string fileName;
    FIELDS(fileName)

    /// Logs an error, and leaves the image as it is, when there is no sprite.
    void UpdateSprite(const Sprite& sprite);

private:
    void OnStart() override;
};

} // namespace zorbel
