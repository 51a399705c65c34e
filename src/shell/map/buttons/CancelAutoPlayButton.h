#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// The base of map buttons that open something: a tap keeps the queued pre-level pop-up from opening over it.
class CancelAutoPlayButton : public QelButtonInteractable {
public:
    void OnClick() override;
};

} // namespace zorbel
