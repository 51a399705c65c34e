#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The pop-up in which the player chooses a pet.
// TODO(story): the pop-up and its template.
class LanternPetSelectUI : public Component {
public:
    void Show() {}
};

} // namespace zorbel
