/*
 * Sends custom events and purchases to the attribution service and logs each one. The caller
 * passes the token, usually from one of the two settings lookups, and the rest is packed as named
 * parameters. The two purchase reports differ in their source: one reads a store payload, the
 * other an iOS product and the device's clock.
 */
#include "services/analytics/AdjustEventsManager.h"

#include "foundation/QelLog.h"
#include "platform/core/Clock.h"
#include "platform/device/AppInfo.h"
#include "platform/services/Analytics.h"
#include "platform/storage/SettingsFile.h"
#include "store/billing/Payload.h"

namespace zorbel {
namespace {

constexpr const char* PURCHASE_MARK = "in_apps_purchase";

} // namespace

std::string AdjustEventsManager::adjustIAPEvent() {
    // The second argument is the token used when the setting is absent.
    return SettingsFile::Get("attributionPurchaseEvent", "bought");
}
std::string AdjustEventsManager::adjustEventReachLv10() {
    return SettingsFile::Get("attributionLevel10Event", "lvl010");
}

void AdjustEventsManager::CallCustomEvent(const std::string& eventToken, const std::string& eventName,
                                          const std::string& message) {
    // A custom event carries no revenue, hence the empty optional and the blank currency; its name
    // and message travel as a single parameter pair.
    Attribution::Get().Track({eventToken, std::nullopt, "", {{eventName, message}}});
    QelLog::Info("Custom event sent: {}: {}", eventName, message);
}

void AdjustEventsManager::CallRevenueEvent(const std::string& eventToken, double revenue, const std::string& currency,
                                           const Payload& payload) {
    Attribution::Get().Track({eventToken,
                              revenue,
                              currency,
                              {{PURCHASE_MARK, ""},
                               {"orderId", payload.orderId},
                               {"productName", payload.packageName},
                               {"productId", payload.productId},
                               {"purchaseToken", payload.purchaseToken},
                               {"dateTime", std::to_string(payload.purchaseTime)}}});
    // The purchase token goes to the service but is left out of the log.
    QelLog::Info("Revenue event sent: {} {}, order {}, {} {}, at {}", revenue, currency, payload.orderId,
                 payload.packageName, payload.productId, payload.purchaseTime);
}

void AdjustEventsManager::CallRevenueEventiOS(const std::string& eventToken, double revenue,
                                              const std::string& currency, const IosProduct& product) {
    // The iOS product brings no purchase time, so the moment of reporting is used. The cast drops
    // the fraction before the multiplication, so 1000.9 s after the epoch becomes 1000 and is sent
    // as "1000000": milliseconds, but exact only to the second.
    const auto unixSeconds = static_cast<std::int64_t>((Clock::UtcNow() - DateTime::UnixEpoch()).TotalSeconds());
    const std::string unixMilliseconds = std::to_string(unixSeconds * 1000);
    Attribution::Get().Track({eventToken,
                              revenue,
                              currency,
                              {{PURCHASE_MARK, ""},
                               {"transactionId", product.transactionId},
                               {"productName", AppInfo::IDENTIFIER},
                               {"productId", product.productId},
                               {"dateTime", unixMilliseconds},
                               {"productReceipt", product.receipt}}});
    QelLog::Info("Revenue event sent: {} {}, transaction {}, {} {}, at {}", revenue, currency, product.transactionId,
                 AppInfo::IDENTIFIER, product.productId, unixMilliseconds);
}

} // namespace zorbel
