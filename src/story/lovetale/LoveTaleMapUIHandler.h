#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The love tale's layer over the map, and its pop-ups there.
// TODO(story): the layer and the pop-ups.
class LoveTaleMapUIHandler : public QelSingletonScene<LoveTaleMapUIHandler> {
public:
    void ShowPlayPopup(int /*levelNumber*/) {}
    void RayCastBlocker(bool /*on*/) {}
    void ShowInfoPopup() {}
    void LaunchLoveTale() {}
};

} // namespace zorbel
