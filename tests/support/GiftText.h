#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "platform/core/Enum.h"

#include <string>
#include <vector>

namespace zorbel::test {

/// Gifts as "KIND count", joined by " + ", so that a table test compares a whole list in one line.
inline std::string GiftText(const std::vector<GiftReward>& gifts) {
    std::string text;
    for (const GiftReward& gift : gifts)
        text += (text.empty() ? "" : " + ") + EnumName(gift.type) + " " + std::to_string(gift.quantity);
    return text;
}

} // namespace zorbel::test
