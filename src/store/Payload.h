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
    std::string purchaseToken;
    FIELDS(orderId, packageName, productId, purchaseTime, purchaseToken)
};

} // namespace zorbel
