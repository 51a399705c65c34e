#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The screen on which the pass's rewards are collected.
// TODO(story): the screen.
class Pass_TiersPopUp : public Component {
public:
    void Show() {}
};

} // namespace zorbel
