#pragma once

#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// One way to the sprite of whichever its object has: a UI image, a sprite renderer or both.
class QelImage : public Component {
public:
    void Set(const Sprite& sprite);
    Sprite Get() const;
    ACTIONS(Set)

protected:
    void OnCreate() override;
};

} // namespace zorbel
