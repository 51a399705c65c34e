/*
 * Gives each new reward its own identifier and turns its count into display text, both text
 * variants sharing one helper.
 */
#include "gamedata/inventory/GiftReward.h"

#include "platform/core/Format.h"
#include "platform/services/Identity.h"

namespace zorbel {
namespace {

// For a quantity of 1, a threshold of 2 gives an empty string and a threshold of 1 gives "1".
// Timed gifts give an empty string whatever their quantity.
std::string CountText(const GiftReward& gift, int smallestShown) {
    const bool isShown = gift.quantity >= smallestShown && !QelGiftExtensions::IsInfiniteTypeGift(gift.type);
    return isShown ? std::to_string(gift.quantity) : std::string();
}

} // namespace

GiftReward::GiftReward() : GiftReward(GiftType::UNKNOWN) {}

GiftReward::GiftReward(GiftType type, int quantity, ReasonLabel reason)
    : Id(Identity::NewGuid()), type(type), quantity(quantity), reason(reason) {}

std::string GiftReward::ToString() const {
    return Format("[{0}:{1}:{2}]", type, quantity, reason);
}
std::string GiftReward::GetRewardText() const {
    return CountText(*this, 2);
}
std::string GiftReward::GetRewardText(bool /*isPassEffect*/) const {
    return CountText(*this, 1);
}

} // namespace zorbel
