#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The map's panel that leads to the village.
// TODO(village): the panel.
class RaidMapUI : public Component {
public:
    void Show() {}
    void Hide() {}
};

} // namespace zorbel
