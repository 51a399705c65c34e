/*
 * Turns pack purchases into stored records, and those records into a daily gift of coins. A
 * purchase comes in through the static listener and goes to the live manager, or straight into the
 * stored records when there is none. Initilize reads both records and raises at most one
 * availability flag; GiveReward pays by that flag, marks the day and saves. Save writes both
 * records whole, so they must have been read before it is called.
 */
#include "rewards/daily/DailyRewardManager.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/config/AppConfig.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "rewards/GiftManager.h"
#include "store/billing/BillingManager.h"

namespace zorbel {

COMPONENT(DailyRewardManager);

namespace {

DateTime LocalNow() {
    return Clock::Now();
}

DailyWelcomePackRewardData ReadWelcome() {
    return QelJsonConvert::DeserializeObscuredPrefs(DailyRewardManager::DAILY_WELCOME_REWARD_DATA_KEY,
                                                    DailyWelcomePackRewardData());
}

DailyPremiumPackRewardData ReadPremium() {
    return QelJsonConvert::DeserializeObscuredPrefs(DailyRewardManager::DAILY_PREMIUM_REWARD_DATA_KEY,
                                                    DailyPremiumPackRewardData());
}

/// A new purchase starts the days afresh: a repeat purchase pays its days as the first did.
void RecordWelcomePurchase(DailyWelcomePackRewardData& record) {
    const int days = AppConfig::GetDaysForFreeCoinsForWelcomePackBuyers();
    Log::Info("OnWelcomePackPurchased. Will give Reward for :{} Days", days);
    record.welcomePurchaseDate = LocalNow();
    // Days are numbered from 0, so 10 configured days make 9 the last number that pays.
    record._MAX_REWARDS = days - 1;
    record.lastDayRewardTaken = -1;
}

void RecordPremiumPurchase(DailyPremiumPackRewardData& record) {
    record.premiumPurchaseDate = LocalNow();
    // Minus one lies below day 0, so the premium pack is due on the day of purchase itself.
    record.lastDayRewardTaken = -1;
}

} // namespace

void DailyRewardManager::ListenForPurchases() {
    // Removing first keeps a single subscription however often this is called; with two, each
    // purchase would be handled twice.
    BillingManager::ProductAwarded.Remove(&DailyRewardManager::OnProductAwarded);
    BillingManager::ProductAwarded.Add(&DailyRewardManager::OnProductAwarded);
}

void DailyRewardManager::OnProductAwarded(const std::string& productId) {
    // A live manager must take the purchase itself: it holds its own copies, and its next Save
    // would overwrite a record changed behind its back.
    if (HasInstance()) {
        Instance()->OnPurchase(productId);
        return;
    }
    // No map: the stored records take the purchase, as the map's manager would have.
    if (BillingManager::IsWelcomePack(productId)) {
        auto record = ReadWelcome();
        RecordWelcomePurchase(record);
        QelJsonConvert::SerializeObscuredPrefs(DAILY_WELCOME_REWARD_DATA_KEY, record);
    } else if (productId == BillingManager::Ids::PREMIUM_PACK) {
        auto record = ReadPremium();
        RecordPremiumPurchase(record);
        QelJsonConvert::SerializeObscuredPrefs(DAILY_PREMIUM_REWARD_DATA_KEY, record);
    }
}

void DailyRewardManager::OnStart() {
    Initilize();
}

void DailyRewardManager::Initilize() {
    dailyWelcomePackRewardData = ReadWelcome();
    dailyPremiumPackRewardData = ReadPremium();
    isDailyWelcomePackRewardAvailable = isDailyPremiumPackRewardAvailable = false;

    // A purchase date is written only by a purchase.
    const auto& welcome = dailyWelcomePackRewardData;
    // With day 3 taken last, day 4 is due; once 4 is marked, nothing more is due until day 5. Day
    // 0 is refused by IsRewardPending, so the welcome pack starts the day after the purchase.
    if (QelExtensions::IsValidDate(welcome.welcomePurchaseDate) && !welcome.IsReachAboveDecidedDate() &&
        welcome._MAX_REWARDS != welcome.lastDayRewardTaken && welcome.IsRewardPending(DayDifferenceInWelcomePack()))
        isDailyWelcomePackRewardAvailable = true;
    // When both packs are due the welcome pack goes first, and the premium pack waits for a later
    // load that finds the welcome pack already taken.
    if (isDailyWelcomePackRewardAvailable)
        return;
    const auto& premium = dailyPremiumPackRewardData;
    const int days = DayDifferenceInPremiumPack();
    if (QelExtensions::IsValidDate(premium.premiumPurchaseDate) && days <= DailyPremiumPackRewardData::MAX_REWARDS &&
        premium.lastDayRewardTaken != DailyPremiumPackRewardData::MAX_REWARDS && premium.lastDayRewardTaken < days)
        isDailyPremiumPackRewardAvailable = true;
}

// Records the purchase without touching the availability flags, which only Initilize works out.
// Other products return before the save.
void DailyRewardManager::OnPurchase(const std::string& productId) {
    if (BillingManager::IsWelcomePack(productId))
        OnWelcomePackPurchase();
    else if (productId == BillingManager::Ids::PREMIUM_PACK)
        OnPremiumPackPurchase();
    else
        return;
    Save();
}

void DailyRewardManager::OnWelcomePackPurchase() {
    RecordWelcomePurchase(dailyWelcomePackRewardData);
}

void DailyRewardManager::OnPremiumPackPurchase() {
    RecordPremiumPurchase(dailyPremiumPackRewardData);
}

void DailyRewardManager::GiveReward() {
    const auto gifts = GiftManager::Instance();
    // The flags decide, not a fresh look at the records, and one call pays one pack. With neither
    // flag set nothing happens.
    if (isDailyWelcomePackRewardAvailable) {
        gifts->GiveGifts({GiftReward(GiftType::GEMS, AppConfig::GetFreeCoinsForWelcomePackBuyers(),
                                     ReasonLabel::Welcome_Pack_Daily_Reward)});
        GiveWelcomeReward();
    } else if (isDailyPremiumPackRewardAvailable) {
        gifts->GiveGifts({GiftReward(GiftType::GEMS, PREMIUM_DAILY_COINS, ReasonLabel::Premium_Pack_Daily_Reward)});
        GivePremiumPackReward();
    }
}

void DailyRewardManager::GiveWelcomeReward() {
    // The day is read again at the payment, so a gift found due on day 3 but taken on day 4 marks
    // day 4. Marking a day also passes over the ones before it: after 3, a gift on day 6 leaves 4
    // and 5 unpaid.
    dailyWelcomePackRewardData.MarkRewardTaken(DayDifferenceInWelcomePack());
    Save();
}

void DailyRewardManager::GivePremiumPackReward() {
    dailyPremiumPackRewardData.MarkRewardTaken(DayDifferenceInPremiumPack());
    Save();
}

void DailyRewardManager::Save() {
    QelJsonConvert::SerializeObscuredPrefs(DAILY_WELCOME_REWARD_DATA_KEY, dailyWelcomePackRewardData);
    QelJsonConvert::SerializeObscuredPrefs(DAILY_PREMIUM_REWARD_DATA_KEY, dailyPremiumPackRewardData);
}

} // namespace zorbel
