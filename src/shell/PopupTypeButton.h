#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "shell/PopupCanvas.h"

namespace zorbel {

/// A button that opens one of the general pop-ups, unless the map or a tutorial is busy with the player.
class PopupTypeButton : public QelButtonInteractable {
public:
    PopupCanvas::PopupType myType = PopupCanvas::PopupType::DIAMOND_SHOP;
    /// The corner that the pop-up opens from.
    QelPivot pivot = QelPivot::None;
    FIELDS(myType, pivot)

    void OnClick() override;

private:
    bool IsTapDisabled() const;
};

} // namespace zorbel
