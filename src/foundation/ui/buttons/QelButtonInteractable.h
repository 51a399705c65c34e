#pragma once

#include "foundation/ui/buttons/QelButtonBase.h"

namespace zorbel {

/// The base of the game's buttons. After each click it is locked for a moment, so that a double tap acts once.
class QelButtonInteractable : public QelButtonBase {
public:
    /// Real seconds for which a click locks it. Enabling it unlocks it.
    float time = 0.5f;
    FIELDS(time)

    void OnClick() override;

    bool IsInteractable() const;
    void SetInteractable(bool value);
    /// Clicks as a tap would, also while it is locked.
    void FireClick();
    ACTIONS(FireClick, SetInteractable)

protected:
    void OnEnable() override;
};

} // namespace zorbel
