#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Decides whether an advert is shown, and which kind.
class AdvManager : public QelSingleton<AdvManager> {
public:
    // TODO(services): interstitials and rewarded videos.
    static float GlobalTierValue() { return 0; }
};

} // namespace zorbel
