#pragma once

#include "platform/core/Fields.h"

#include <cstdint>
#include <string>

namespace zorbel {

/// What the store's receipt says of a purchase.
struct Payload {
    std::string orderId;
    std::string packageName;
    std::string productId;
    std::int64_t purchaseTime = 0;
    int purchaseState = 0;
    /// The store's proof of the purchase: never logged.
    std::string purchaseToken;
    int quantity = 0;
    bool acknowledged = false;
    FIELDS(orderId, packageName, productId, purchaseTime, purchaseState, purchaseToken, quantity, acknowledged)
};

} // namespace zorbel
