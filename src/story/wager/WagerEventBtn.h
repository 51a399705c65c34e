#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The wager's button on the map.
// TODO(story): making it a map event button, with its countdown and its click.
class WagerEventBtn : public Component {
public:
    void ShowBtn() {}
};

} // namespace zorbel
