#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"

namespace zorbel {

/// The sales that are running or planned.
// TODO(store): the list and its upkeep.
class DailySale {
public:
    struct SaleInfo {
        MEMBER_ENUM(Type, NONE, BONUS_MULTIPLIER, IN_APP_BONUS);

        float sale = 0;
        Type saleType = Type::NONE;
        DateTime start;
        DateTime end;
    };
};

} // namespace zorbel
