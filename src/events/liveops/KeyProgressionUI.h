#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The strip that shows a live event's progress inside a level.
// TODO(events): the strip.
class KeyProgressionUI : public Component {
public:
    void UpdateHUD() {}
    void Show() {}
    void Close() {}
};

} // namespace zorbel
