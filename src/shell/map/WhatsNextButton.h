#pragma once

#include "shell/map/CancelAutoPlayButton.h"

namespace zorbel {

/// Points at the next level that unlocks something.
// TODO(shell): the button.
class WhatsNextButton : public CancelAutoPlayButton {
public:
    void SetWhatsNextPosition() {}
    void UpdateWhatsNext() {}
};

} // namespace zorbel
