/*
 * Holds a list of timed sales and answers which one counts at the moment. A SaleInfo knows its
 * type, size and time window, and checks them against the UTC clock at each call, so nothing has
 * to be updated when a sale begins or ends. The lookups skip inactive sales, while the list keeps
 * them until Remove or ClearExpired takes them out. The notification texts are built from the same
 * values.
 */
#include "store/sales/DailySale.h"

#include "foundation/QelLog.h"
#include "foundation/utility/QelExtensions.h"
#include "localization/TextStrings.h"
#include "platform/core/Clock.h"
#include "services/notifications/NotificationChance.h"

#include <algorithm>
#include <cmath>

namespace zorbel {
namespace {

using Type = DailySale::SaleInfo::Type;

constexpr int MINUTES_THE_SHOP_STOPS_EARLY = 5;
constexpr int HOURS_WRITTEN_AS_DAYS = 48;

DateTime Now() {
    return Clock::UtcNow();
}

std::string Plural(int count, const char* unit) {
    return fmt::format("{} {}{}", count, unit, count == 1 ? "" : "s");
}

} // namespace

// The default sale began two hours ago and lasted one, so it is both expired and invalid and can't
// pass for an offer.
DailySale::SaleInfo::SaleInfo() : SaleInfo(0, Type::NONE, Now() - TimeSpan(2, 0, 0), 1) {}

DailySale::SaleInfo::SaleInfo(float sale, Type saleType, DateTime start, int durationHours)
    : SaleInfo(sale, saleType, start, start + TimeSpan(durationHours, 0, 0)) {}

DailySale::SaleInfo::SaleInfo(float sale, Type saleType, DateTime start, DateTime end)
    : sale(std::nearbyint(sale)), saleType(saleType), start(start), end(end) {}

bool DailySale::SaleInfo::IsValid() const {
    switch (saleType) {
    case Type::NONE: return false;
    case Type::BONUS_MULTIPLIER:
    case Type::IN_APP_BONUS: return sale > 0;
    }
    // A type that the switch doesn't name is valid whatever its size.
    return true;
}

bool DailySale::SaleInfo::IsActive() const {
    const auto now = Now();
    // Both ends are exclusive, and an invalid sale is inactive even within its time.
    return IsValid() && start < now && now < end;
}

bool DailySale::SaleInfo::CanShowInShop() const {
    const auto now = Now();
    // A sale ending at 12:00 leaves the shop at 11:55, though IsActive holds until 12:00.
    return IsValid() && start < now && now < end - TimeSpan(0, MINUTES_THE_SHOP_STOPS_EARLY, 0);
}

bool DailySale::SaleInfo::IsActiveDelayed(float delaySec) const {
    const auto now = Now();
    // Extends the end by a grace time: with 60 seconds, a sale ending at 12:00 still counts at
    // 12:00:30.
    return IsValid() && start < now && now < end + TimeSpan::FromSeconds(delaySec);
}

bool DailySale::SaleInfo::IsExpired() const {
    // Looks at the time alone, so an invalid sale can be expired or waiting too.
    return Now() > end;
}

bool DailySale::SaleInfo::IsWaiting() const {
    return Now() < start;
}

TimeSpan DailySale::SaleInfo::TimeRemaining() const {
    // Zero also stands for a sale that hasn't begun or isn't valid, so it doesn't prove that the
    // sale is over.
    return IsActive() ? end - Now() : TimeSpan::Zero();
}

std::string DailySale::SaleInfo::NotificationTitle() const {
    switch (saleType) {
    case Type::IN_APP_BONUS: return fmt::format("{}% ", sale) + TextStrings::Get(TextId::ID_SALE_NOTIF_TITLE);
    case Type::BONUS_MULTIPLIER: return fmt::format("{}x Bonus Now", sale);
    default: QelLog::Error("NotificationTitle: Invalid saletype: " + ToString()); return "Zorbel";
    }
}

std::string DailySale::SaleInfo::DurationText() const {
    // Measures the whole window from start to end and drops parts of an hour. 47 hours stay "47
    // hours", 48 become "2 days", and 60 also give "2 days" since the rest is cut.
    const int hours = static_cast<int>((end - start).TotalHours());
    if (hours >= HOURS_WRITTEN_AS_DAYS)
        return Plural(hours / 24, "day");
    return Plural(hours, "hour");
}

std::string DailySale::SaleInfo::NotificationMessage() const {
    switch (saleType) {
    case Type::IN_APP_BONUS: {
        // The range passed to the draw must match the number of texts here.
        static constexpr TextId texts[] = {TextId::ID_SALE_NOTIF_DESC, TextId::ID_SALE_NOTIF_DESC_1,
                                           TextId::ID_SALE_NOTIF_DESC_2};
        // A notification's wording, drawn apart from the game's generator so that it never changes what happens in
        // play.
        return TextStrings::GetFmt(texts[NotificationChance::Range(0, 3)], static_cast<int>(sale));
    }
    case Type::BONUS_MULTIPLIER: return fmt::format("{}x Bonus coins. {} remaining.", sale, DurationText());
    default:
        QelLog::Error(std::string("NotificationMessage: Invalid saletype: ") + EnumName(saleType));
        return TextStrings::Get(TextId::ID_LOVE);
    }
}

std::string DailySale::SaleInfo::ToString() const {
    return fmt::format("[SaleInfo] sale:{}, saleType:{}, start:{}, end:{}", sale, EnumName(saleType),
                       QelExtensions::ToQelString(start), QelExtensions::ToQelString(end));
}

bool DailySale::AddActive(const std::optional<SaleInfo>& sale) {
    // A sale that is still waiting is turned away here; Add takes it without a check.
    if (!sale || !sale->IsActive())
        return false;
    Add(*sale);
    return true;
}

void DailySale::Add(const SaleInfo& sale) {
    QelLog::Info("Added sale: " + sale.ToString());
    sales.push_back(sale);
}

std::optional<DailySale::SaleInfo> DailySale::GetMaxSale(SaleInfo::Type type) {
    return GetLargestSale(type);
}

float DailySale::GetMaxSaleValue(SaleInfo::Type type) {
    const auto sale = GetMaxSale(type);
    return sale ? sale->sale : 0;
}

std::optional<DailySale::SaleInfo> DailySale::GetLargestSale(SaleInfo::Type type) {
    std::optional<SaleInfo> largest;
    // On equal sizes the sale added first wins, since a later one must be strictly larger. The
    // result is a copy, so changing it leaves the list as it was.
    for (const auto& sale : sales)
        if (sale.saleType == type && sale.IsActive() && (!largest || sale.sale > largest->sale))
            largest = sale;
    return largest;
}

void DailySale::Remove(const SaleInfo& sale) {
    // Takes out the first equal sale only. Add doesn't look for duplicates, so a second copy would
    // stay; a sale not in the list changes nothing.
    if (const auto found = std::ranges::find(sales, sale); found != sales.end())
        sales.erase(found);
}

void DailySale::ClearExpired() {
    // One reading of the clock judges the whole list. Waiting sales stay, since their end lies
    // ahead.
    const auto now = Now();
    std::erase_if(sales, [now](const SaleInfo& sale) { return sale.end < now; });
}

std::string DailySale::PrintActiveSales() {
    std::string text;
    for (const auto& sale : sales)
        if (sale.IsActive())
            text += sale.ToString() + " , ";
    return text;
}

} // namespace zorbel
