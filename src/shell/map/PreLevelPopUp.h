#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The map's pop-up for one level before it is played.
// TODO(shell): the pop-up.
class PreLevelPopUp : public Component {
public:
    void Show() {}
    void Clean() {}
    static float DelayMulti() { return 1; }
};

} // namespace zorbel
