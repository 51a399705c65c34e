#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Lets the player choose an avatar.
// TODO(presentation): the chooser.
class AvtaarSelectionPopUp : public Component {
public:
    void Show(int /*savedAvtaarId*/) {}
};

} // namespace zorbel
