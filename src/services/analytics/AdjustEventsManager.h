#pragma once

#include <string>

namespace zorbel {

struct Payload;

/// The milestones and purchases that the attribution service matches to the campaign that brought the player.
class AdjustEventsManager {
public:
    /// What a purchase report on iOS takes from the store's product.
    struct IosProduct {
        std::string transactionId;
        std::string productId;
        std::string receipt;
    };

    // The events' tokens, from the settings "attributionPurchaseEvent" and "attributionLevel10Event".
    static std::string adjustIAPEvent();
    static std::string adjustEventReachLv10();

    static void CallCustomEvent(const std::string& eventToken, const std::string& eventName,
                                const std::string& message);
    static void CallRevenueEvent(const std::string& eventToken, double revenue, const std::string& currency,
                                 const Payload& payload);
    static void CallRevenueEventiOS(const std::string& eventToken, double revenue, const std::string& currency,
                                    const IosProduct& product);
    static std::string message(const std::string& text) { return "User " + text; }
};

} // namespace zorbel
