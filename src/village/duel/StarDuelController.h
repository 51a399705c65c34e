#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The star duel, a day's contest against one generated opponent.
// TODO(village): the duel. Until then none starts.
class StarDuelController : public QelSingleton<StarDuelController> {
public:
    bool CanShowEventEndPopUp = false;

    bool IsEventLive() const { return false; }
    bool CanShowEventStartPopUp() const { return false; }
    void ShowEventInfoPopUp() {}
    void ShowEventEndPopUp() {}
    void AddMyStars(int /*level*/, int /*stars*/) {}
    void AddMyGoldPins(int /*level*/) {}
};

} // namespace zorbel
