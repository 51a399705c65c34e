#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// Reports revenue, always in US dollars, to the event analytics and to the social network's app events.
class GoalManager : public QelSingleton<GoalManager> {
public:
    void IapPaid(const std::string& transactionId, const std::string& productId, const std::string& productName,
                 const std::string& purchaseSource, double revShare, int priceTier, bool isFirstPurchase);
    void AdPaid(const std::string& adFormat, const std::string& adNetwork, const std::string& location, double revenue,
                const std::string& currency);
};

} // namespace zorbel
