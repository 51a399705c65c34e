#pragma once

#include "platform/core/Format.h"

#include <string>

namespace zorbel {

/// Which veteran crowns have been collected.
struct VeteranGiftRecord {
    bool isSilverRewardTaken = false;
    bool isBronzeRewardTaken = false;
    int isGoldRewardTaken = 0; ///< The last year for which it was.

    std::string ToString() const {
        return Format("Values\nSilver  : {0} Gold : {1} Bronze : {2}", isSilverRewardTaken, isGoldRewardTaken,
                      isBronzeRewardTaken);
    }
};

} // namespace zorbel
