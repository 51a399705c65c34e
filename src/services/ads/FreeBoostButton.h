#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// The offer of a boost for a video, shown in a level after a run of misses.
// TODO(services): the offer. Until then it stays hidden.
class FreeBoostButton : public QelButtonInteractable {
public:
    bool isActive = false;

    void Show() {}
    void ForcedDisableButton() {}
};

} // namespace zorbel
