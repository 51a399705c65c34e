#pragma once

#include "foundation/QelSingleton.h"
#include "store/sales/DailySale.h"

#include <optional>

namespace zorbel {

/// Starts and stores the sales during which coin packs hold more.
// TODO(store): the sales. Until then none runs.
class SaleManager : public QelSingleton<SaleManager> {
public:
    /// The largest sale that is running.
    std::optional<DailySale::SaleInfo> GetIAPSaleInfo() const { return std::nullopt; }
};

} // namespace zorbel
