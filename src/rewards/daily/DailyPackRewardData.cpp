#include "rewards/daily/DailyPackRewardData.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <limits>

namespace zorbel {
namespace {

int DaysSince(DateTime purchase) {
    // A pack never bought lies so far back that its days are long over.
    const double days = (Clock::Now() - purchase).TotalDays();
    return static_cast<int>(std::clamp(days, -1e9, 1e9));
}

} // namespace

int DailyWelcomePackRewardData::DaysSincePurchase() const {
    return DaysSince(welcomePurchaseDate);
}

bool DailyWelcomePackRewardData::IsRewardPending(int day) const {
    const bool pending = lastDayRewardTaken < day;
    Log::Info("Current Day{} LastDayRewardTaken : {} bool :{}", day, lastDayRewardTaken, pending ? "True" : "False");
    return day != 0 && pending;
}

int DailyPremiumPackRewardData::DaysSincePurchase() const {
    return DaysSince(premiumPurchaseDate);
}

} // namespace zorbel
