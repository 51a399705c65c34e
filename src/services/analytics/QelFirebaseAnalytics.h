#pragma once

#include "platform/services/Analytics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zorbel {

/// The named events of the event analytics. Nothing is sent, or kept for later, before `QelFire` is ready.
class QelFirebaseAnalytics {
public:
    static constexpr int MAX_PARAM_LENGTH = 40;
    static constexpr int MAX_VALUE_LENGTH = 99;

    static inline bool IsAnalyticsEnabled = true;

    static void Log(const std::string& name);
    /// Adds the level to the parameters.
    static void Log(const std::string& name, std::vector<AnalyticsParameter> parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetAutoCollection(bool value);

    /// A parameter cut to the service's limits.
    static AnalyticsParameter newParameter(const std::string& name, const std::string& value);
    static AnalyticsParameter newLevelParameter();
    static int GetLevel();
    /// "LoveTale", "Wager" or "Normal".
    static std::string Game_Type();

    static void SendInAppPaidHit(const std::string& transactionId, const std::string& productId,
                                 const std::string& name, const std::string& source, double revShare,
                                 const std::string& currency);
    static void SendAdPaidHit(const std::string& adType, const std::string& network, const std::string& location,
                              double revenue, const std::string& currency);
    static void SendPurchaseHit(int purchaseIndex, const std::string& product, int productTier,
                                const std::string& gameType);
    static void SendScreenView(const std::string& screenName);
    static void SendEventRatingHit(const std::string& eventName, const std::string& rating);
    static void SendContentSelected(const std::string& contentCategory, const std::string& contentId,
                                    std::int64_t value);
    static void SendStoreEvent(const std::string& result);
};

} // namespace zorbel
