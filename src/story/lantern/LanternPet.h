#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The pet on the lantern beside the cannon.
// TODO(story): the character.
class LanternPet : public Component {
public:
    bool IsPointerOverPet = false;
};

} // namespace zorbel
