#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

namespace zorbel {

/// The sales that are running or planned.
// TODO(store): the list and its upkeep.
class DailySale {
public:
    MEMBER_ENUM(SaleType, NONE, BONUS_MULTIPLIER, IN_APP_BONUS);

    struct SaleInfo {
        float sale = 0;
        SaleType saleType = SaleType::NONE;
        DateTime start;
        DateTime end;
    };
};

} // namespace zorbel
