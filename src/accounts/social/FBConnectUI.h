#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Invites the player to connect an account.
// TODO(accounts): the pop-up and its template.
class FBConnectUI : public Component {
public:
    void Show() {}
};

} // namespace zorbel
