#pragma once

#include "foundation/input/QelEscape.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"

namespace zorbel {

/// A button that the back key presses as well, while it is the last one shown.
class QelEscapeButton : public QelButtonInteractable, public IEscape {
public:
    void Escaped() override;
    bool IsReachable() const override { return IsUncovered(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorbel
