#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Shows the rivals and the finish flag on the map.
// TODO(village): the icons and the overlay.
class MR_MapIconCanvas : public QelSingletonScene<MR_MapIconCanvas> {
public:
    void ShowFriendsIcon() {}
    void StartLevelChangeAnimation() {}
    void ShowBlackOverlay() {}
};

} // namespace zorbel
