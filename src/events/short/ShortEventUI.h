#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The pre-level pop-up's tag for the short event that is live.
// TODO(events): the tag.
class ShortEventUI : public Component {
public:
    void Show() {}
};

} // namespace zorbel
