#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

/// A pair of branches along the map's path.
class BranchPairSetup : public Component {
public:
    static void ResetAllValue();
};

} // namespace zorbel
