#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// The tourney's tab in the map's bottom bar.
// TODO(village): making it a panel button, with the rank and the choice of what it opens.
class TourneyButton : public Component {
public:
    void FireClick(bool /*forced*/ = false) {}
};

} // namespace zorbel
