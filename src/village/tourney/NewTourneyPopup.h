#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The tourney's panel, with the standings.
// TODO(village): the panel.
class NewTourneyPopup : public Component {
public:
    void HideUI() {}
};

} // namespace zorbel
