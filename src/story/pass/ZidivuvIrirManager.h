#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The monthly pass, with its free and its paid track.
class ZidivuvIrirManager : public QelSingleton<ZidivuvIrirManager> {
public:
    // TODO(story): the season and its record. Until then no season runs.
    bool IsEventLive() const { return false; }
    bool IsPassPurchased() const { return false; }
};

} // namespace zorbel
