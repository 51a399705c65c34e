#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Shows the player's profile.
// TODO(accounts): the pop-up and its template.
class PlayerProfileUI : public Component {
public:
    void Show() {}
    void Close() {}
};

} // namespace zorbel
