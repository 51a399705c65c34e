/*
 * Passes each purchase and each paid advert on to two services, the event analytics first and the
 * app events second, with the same amount and currency.
 */
#include "services/analytics/GoalManager.h"

#include "platform/services/Analytics.h"
#include "services/analytics/QelFirebaseAnalytics.h"

namespace zorbel {

COMPONENT(GoalManager);

namespace {

constexpr const char* DOLLARS = "USD";

} // namespace

void GoalManager::IapPaid(const std::string& transactionId, const std::string& productId,
                          const std::string& productName, const std::string& purchaseSource, double revShare,
                          int /*priceTier*/, bool /*isFirstPurchase*/) {
    // The share is passed on unconverted and labelled as dollars, so the caller must supply it in
    // dollars. The price tier and the first-purchase flag are not reported.
    QelFirebaseAnalytics::SendInAppPaidHit(transactionId, productId, productName, purchaseSource, revShare, DOLLARS);
    AppEvents::Get().LogPurchase(
        revShare, DOLLARS,
        {{"fb_content_id", transactionId}, {"fb_content_type", productId}, {"fb_location", purchaseSource}});
}

void GoalManager::AdPaid(const std::string& adFormat, const std::string& adNetwork, const std::string& location,
                         double revenue, const std::string& /*currency*/) {
    // The currency argument is ignored: the revenue must already be in dollars here too.
    QelFirebaseAnalytics::SendAdPaidHit(adFormat, adNetwork, location, revenue, DOLLARS);
    AppEvents::Get().LogPurchase(revenue, DOLLARS,
                                 {{"fb_ad_type", adFormat}, {"fb_ad_network", adNetwork}, {"fb_location", location}});
}

} // namespace zorbel
