#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

namespace zorbel {

// What a bought pack has paid of its daily coins. Days are whole 24-hour periods since the purchase on the device's
// own clock, day 0 being the first.

/// The welcome pack pays days 1 to `_MAX_REWARDS`.
struct DailyWelcomePackRewardData {
    int _MAX_REWARDS = 10;
    int lastDayRewardTaken = -1;
    DateTime welcomePurchaseDate = DateTime::MinValue();
    FIELDS(_MAX_REWARDS, lastDayRewardTaken, welcomePurchaseDate)

    int DaysSincePurchase() const;
    bool IsRewardPending(int day) const;
    bool IsReachAboveDecidedDate() const { return DaysSincePurchase() > _MAX_REWARDS; }
    bool IsAllRewardGiven() const { return IsReachAboveDecidedDate() || lastDayRewardTaken == _MAX_REWARDS; }
    void MarkRewardTaken(int day) { lastDayRewardTaken = day; }
};

/// The premium pack pays days 0 to `MAX_REWARDS`.
struct DailyPremiumPackRewardData {
    static constexpr int MAX_REWARDS = 29;

    int lastDayRewardTaken = -1;
    DateTime premiumPurchaseDate = DateTime::MinValue();
    FIELDS(lastDayRewardTaken, premiumPurchaseDate)

    int DaysSincePurchase() const;
    bool IsRewardPending(int day) const { return lastDayRewardTaken < day; }
    bool IsReachAboveDecidedDate() const { return DaysSincePurchase() > MAX_REWARDS; }
    bool IsAllRewardGiven() const { return IsReachAboveDecidedDate() || lastDayRewardTaken == MAX_REWARDS; }
    void MarkRewardTaken(int day) { lastDayRewardTaken = day; }
};

} // namespace zorbel
