/*
 * Feeds DailySale from two sources, a random sale that starts at once and the sales stored in the
 * preferences, and answers the shop's questions from DailySale's list. GetFutureSales writes the
 * store, and LoadStoredSales reads it back at a later Init. Sales made by CreateNowSales are not
 * written there, so they last no longer than the process.
 */
#include "store/sales/SaleManager.h"

#include "foundation/QelLog.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "platform/core/Clock.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/NotificationChance.h"

#include <exception>

namespace zorbel {

COMPONENT(SaleManager);

namespace {

using Type = DailySale::SaleInfo::Type;

constexpr float NOW_SALE_PERCENTS[] = {5, 7, 9, 11};
/// Thirty minutes is twice as likely as the others.
constexpr int NOW_SALE_MINUTES[] = {20, 30, 30, 60};
/// A sale that starts now is dated a minute back, so that it runs at once.
constexpr TimeSpan NOW_SALE_LEAD(0, 1, 0);

} // namespace

void SaleManager::Init() {
    CreateNowSales();
    LoadStoredSales();
}

void SaleManager::RefreshPause() {
    // A continued session keeps the sales it has; otherwise the pause ends like a fresh start,
    // with a new draw and a new load.
    if (LocalAnalytics::HasInstance() && LocalAnalytics::Instance()->IsContinuedSession)
        return;
    Init();
}

void SaleManager::CreateNowSales() {
    try {
        // The tests stop at the first failure, so no chance is drawn while a sale is on. The gap
        // must exceed 12 hours; exactly 12 is not enough. A TEST build passes regardless.
        const bool allowed =
            (GetIAPSale() < 1 && QelRandom::getRandomWeightageBool(NOW_SALE_CHANCE) &&
             (Clock::UtcNow() - QelPlayerPrefs::GetDate(LastNowSaleKey)).TotalHours() > HOURS_BETWEEN_NOW_SALES) ||
            AppConfig::TEST;
        if (!allowed)
            return;
        const float percent = QelRandom::pickRandom(NOW_SALE_PERCENTS);
        const int minutes = QelRandom::pickRandom(NOW_SALE_MINUTES);
        const auto now = Clock::UtcNow();
        // With 20 minutes drawn, the sale spans 21: one before now and 20 after.
        DailySale::AddActive(
            DailySale::SaleInfo(percent, Type::IN_APP_BONUS, now - NOW_SALE_LEAD, now + TimeSpan(0, minutes, 0)));
    } catch (const std::exception& exception) {
        QelLog::Exception(exception);
    }
}

void SaleManager::LoadStoredSales() {
    const auto stored = Prefs::GetString(PP_SALE_KEY);
    if (stored.empty())
        return;
    const auto sales = QelJsonConvert::DeserializeObject<std::vector<DailySale::SaleInfo>>(stored, {}, PP_SALE_KEY);
    localActiveSales.clear();
    // A stored sale that AddActive turns down stays in the preferences, so one whose start is
    // still ahead gets another chance at the next load.
    for (const auto& sale : sales)
        if (DailySale::AddActive(sale))
            localActiveSales.push_back(sale);
    ActiveSalesUpdated.Raise();
}

std::vector<DailySale::SaleInfo> SaleManager::GetFutureSales(std::span<const int> gapHours) {
    std::vector<DailySale::SaleInfo> drawn;
    float factor = 1;
    for (const int gap : gapHours) {
        // Drawn apart from the game's generator: the reminders' routine asks for them, and when it does must not change
        // what happens in play.
        const float percent = NotificationChance::Coin() ? factor * 5 : factor * 10;
        // For three gaps the factor is 1, 1.5 and 2.25. The percentage is then 5 or 10, 7 or 15,
        // 11 or 22, and the length 2, 3 and 4 hours, as both casts drop the fraction.
        drawn.emplace_back(static_cast<float>(static_cast<int>(percent)), Type::IN_APP_BONUS,
                           Clock::UtcNow() + TimeSpan(gap, 0, 0), static_cast<int>(factor + factor));
        factor *= 1.5f;
    }
    auto stored = drawn;
    // Saving replaces the whole stored list, so the sales loaded from it earlier are put back, or
    // they would be lost at the next start.
    stored.insert(stored.end(), localActiveSales.begin(), localActiveSales.end());
    QelJsonConvert::SerializePlayerPrefs(PP_SALE_KEY, stored);
    return drawn;
}

void SaleManager::SaleViewed() {
    // Opening the shop without a sale leaves the date alone and so does not postpone the next one.
    if (GetIAPSale() > 0)
        QelPlayerPrefs::SetDate(LastNowSaleKey, Clock::UtcNow());
}

int SaleManager::GetIAPSale() const {
    return static_cast<int>(DailySale::GetMaxSaleValue(Type::IN_APP_BONUS));
}

std::optional<DailySale::SaleInfo> SaleManager::GetIAPSaleInfo() const {
    return DailySale::GetLargestSale(Type::IN_APP_BONUS);
}

bool SaleManager::CanShowSaleInShop() const {
    const auto sale = DailySale::GetMaxSale(Type::IN_APP_BONUS);
    return sale && sale->CanShowInShop() && sale->sale > 0;
}

void SaleManager::Reset() {
    Prefs::DeleteKey(PP_SALE_KEY);
}

} // namespace zorbel
