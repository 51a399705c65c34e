#pragma once

#include "gamedata/inventory/GiftType.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "platform/core/Fields.h"

#include <string>

namespace zorbel {

/// One reward, whichever feature grants it. Each record that is constructed is a new grant with an `Id` of its own; a
/// copy is the same grant.
struct GiftReward {
    GiftReward();
    explicit GiftReward(GiftType type, int quantity = 1, ReasonLabel reason = ReasonLabel::Unknown);

    std::string Id;
    GiftType type;
    int quantity; ///< Minutes for the infinite kinds.
    ReasonLabel reason;
    FIELDS(Id, type, quantity, reason)

    std::string ToString() const;
    /// The count on a flying icon: none for a single item or a timed gift.
    std::string GetRewardText() const;
    /// The count as the pass shows it, where a single item reads "1".
    std::string GetRewardText(bool isPassEffect) const;
    bool IsSameValue(const GiftReward& gift) const { return type == gift.type && quantity == gift.quantity; }

    bool operator==(const GiftReward&) const = default;
};

} // namespace zorbel
