#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// A button that clicks another one.
class DuplicateButton : public QelButtonInteractable {
public:
    MaybeRef<QelButtonInteractable> dupButton;
    bool addDelay = false;
    bool timeIndependent = false;
    float delayTime = 0.5f;
    FIELDS(dupButton, addDelay, timeIndependent, delayTime)

    void OnClick() override;
    /// Does nothing while the other is locked.
    void Fire();
};

} // namespace zorbel
