#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// Lets the player choose a name.
// TODO(accounts): the pop-up and its template.
class NameChangeView : public Component {
public:
    void Show() {}
};

} // namespace zorbel
