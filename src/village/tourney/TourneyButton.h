#pragma once

#include "shell/map/PanelButton.h"

namespace zorbel {

/// The tourney's tab in the map's bottom bar.
// TODO(village): the rank on the tab, and the choice of what it opens.
class TourneyButton : public PanelButton {
public:
    void FireClick(bool /*forced*/ = false) {}
};

} // namespace zorbel
