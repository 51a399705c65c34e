/*
 * Looks up a product's configured reward and, unless the caller excludes it, applies the sale
 * manager's current sale to it.
 */
#include "store/BillingManager.h"

#include "gamedata/config/AppConfig.h"
#include "store/sales/SaleManager.h"

namespace zorbel {

Currency BillingManager::GetRewardNumber(const std::string& localId, bool excludeSale) const {
    auto reward = AppConfig::GetOrigRewardNumber(localId);
    if (!excludeSale)
        reward.AddGoldSale(SaleManager::Instance()->GetIAPSale());
    return reward;
}

} // namespace zorbel
