#pragma once

#include "foundation/input/QelEscapeButton.h"

namespace zorbel {

/// Brings the player back from another page of the map to the level map; the back key presses it too.
class GoToMapBtn : public QelEscapeButton {
public:
    void OnClick() override;
    /// The side pages keep their back buttons while the map page is shown; there the key asks to leave the game.
    void Escaped() override;
    /// On the map page, only where asking to leave could be reached: not while a pop-up is open over the map, which
    /// keeps the key even when it has no way out. Its own button lies off the screen there, which nothing covers.
    bool IsReachable() const override;
};

} // namespace zorbel
