#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"

#include <optional>
#include <string>
#include <vector>

namespace zorbel {

/// The sales that run in this process, in the order in which they were added. Sales are made on the device and kept
/// here only in memory; one that has ended stays in the list and simply stops counting. Times are the device's clock.
class DailySale {
public:
    /// One sale: a bonus of `sale` percent from `start` to `end`, both moments excluded.
    struct SaleInfo {
        MEMBER_ENUM(Type, NONE, BONUS_MULTIPLIER, IN_APP_BONUS);

        float sale = 0;
        Type saleType = Type::NONE;
        DateTime start;
        DateTime end;
        FIELDS(sale, saleType, start, end)

        /// An empty sale that ended an hour ago.
        SaleInfo();
        SaleInfo(float sale, Type saleType, DateTime start, int durationHours);
        /// The percentage is rounded to a whole number, halves to the even one.
        SaleInfo(float sale, Type saleType, DateTime start, DateTime end);

        /// The percentage suits the type: an empty or unknown type fails, a bonus needs more than 0.
        bool IsValid() const;
        bool IsActive() const;
        /// The shop stops advertising a sale five minutes before it ends.
        bool CanShowInShop() const;
        bool IsActiveDelayed(float delaySec) const;
        bool IsExpired() const;
        bool IsWaiting() const;
        TimeSpan TimeRemaining() const;

        std::string NotificationTitle() const;
        std::string NotificationMessage() const;
        std::string NotificationLargeIcon() const { return {}; }
        /// "1 hour", "47 hours", "2 days": how long the sale runs.
        std::string DurationText() const;
        std::string ToString() const;

        bool operator==(const SaleInfo&) const = default;
    };

    /// Adds the sale only while it runs.
    static bool AddActive(const std::optional<SaleInfo>& sale);
    static void Add(const SaleInfo& sale);
    /// The largest running sale of that type, the earliest added on a tie. Purchases, the footer and the buttons all
    /// ask this one, so that what is advertised is what is paid.
    static std::optional<SaleInfo> GetMaxSale(SaleInfo::Type type);
    static float GetMaxSaleValue(SaleInfo::Type type);
    static std::optional<SaleInfo> GetLargestSale(SaleInfo::Type type);

    static void Remove(const SaleInfo& sale);
    static void ClearExpired();
    static std::string PrintActiveSales();

    static const std::vector<SaleInfo>& Sales() { return sales; }
    /// Forgets every sale, as a new process would.
    static void Clear() { sales.clear(); }

private:
    static inline std::vector<SaleInfo> sales;
};

} // namespace zorbel
