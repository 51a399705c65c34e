#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Shows the player's place and reward at the end of a race.
// TODO(village): the pop-up and its template.
class MR_EndPopUp : public Component {
public:
    void Show() {}
};

} // namespace zorbel
