#include "store/BillingManager.h"

#include "gamedata/config/AppConfig.h"

namespace zorbel {

Currency BillingManager::GetRewardNumber(const std::string& localId, bool /*excludeSale*/) const {
    // TODO(store): add the running sale's coins.
    return AppConfig::GetOrigRewardNumber(localId);
}

} // namespace zorbel
