#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// Pays the daily coins of the welcome pack and of the premium pack.
// TODO(rewards): the packs' records. Until then nothing is due.
class DailyRewardManager : public QelSingletonScene<DailyRewardManager> {
public:
    bool IsAnyRewardAvailable() const { return false; }
    void GiveReward() {}
};

} // namespace zorbel
