#pragma once

#include "foundation/input/QelEscape.h"
#include "platform/scene/Component.h"

namespace zorbel {

/// Lets the back key press the button on its object, as a tap would, while the button takes taps and nothing joined
/// the back-key chain after it. For a button that already has a component of its own, such as one that opens a
/// pop-up; a button of nothing else is a `QelEscapeButton`.
class BackKeyButton : public Component, public IEscape {
public:
    void Escaped() override;
    bool IsReachable() const override { return IsUncovered(*this); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorbel
