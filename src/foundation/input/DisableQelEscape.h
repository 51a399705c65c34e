#pragma once

#include "foundation/input/QelEscape.h"

namespace zorbel {

/// Swallows the back key while it is enabled.
class DisableQelEscape : public Component, public IEscape {
public:
    void Escaped() override {}

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace zorbel
