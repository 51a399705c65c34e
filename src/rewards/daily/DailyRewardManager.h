#pragma once

#include "foundation/QelSingleton.h"
#include "rewards/daily/DailyPackRewardData.h"

#include <string>

namespace zorbel {

/// Pays the daily coins of the welcome pack and of the premium pack, at most one gift a map visit, the welcome pack's
/// first. What is due is decided when the map loads. A purchase is recorded whether or not the map is open.
class DailyRewardManager : public QelSingletonScene<DailyRewardManager> {
public:
    static constexpr const char* DAILY_WELCOME_REWARD_DATA_KEY = "DAILY_WELCOME_REWARD_DATA_KEY";
    static constexpr const char* DAILY_PREMIUM_REWARD_DATA_KEY = "DAILY_PREMIUM_REWARD_DATA_KEY";
    static constexpr int TOTAL_DAYS_ON_WELCOME_PURCHASE = 10;
    static constexpr int TOTAL_DAYS_ON_PREMIUM_PURCHASE = 30;
    static constexpr int PREMIUM_DAILY_COINS = 100;

    /// Hears every award of the store, for the whole run; the map's manager takes it when there is one.
    static void ListenForPurchases();

    bool IsAnyRewardAvailable() const { return isDailyWelcomePackRewardAvailable || isDailyPremiumPackRewardAvailable; }
    bool IsDailyWelcomeRewardAvailable() const { return isDailyWelcomePackRewardAvailable; }
    bool IsDailyPremiumRewardAvailable() const { return isDailyPremiumPackRewardAvailable; }
    void GiveReward();

    void OnPurchase(const std::string& productId);
    void OnWelcomePackPurchase();
    void OnPremiumPackPurchase();
    int DayDifferenceInWelcomePack() const { return dailyWelcomePackRewardData.DaysSincePurchase(); }
    int DayDifferenceInPremiumPack() const { return dailyPremiumPackRewardData.DaysSincePurchase(); }
    void GiveWelcomeReward();
    void GivePremiumPackReward();
    void Save() override;

    const DailyWelcomePackRewardData& WelcomeRecord() const { return dailyWelcomePackRewardData; }
    const DailyPremiumPackRewardData& PremiumRecord() const { return dailyPremiumPackRewardData; }

private:
    void OnStart() override;
    void Initilize();
    static void OnProductAwarded(const std::string& productId);

    DailyWelcomePackRewardData dailyWelcomePackRewardData;
    DailyPremiumPackRewardData dailyPremiumPackRewardData;
    bool isDailyWelcomePackRewardAvailable = false;
    bool isDailyPremiumPackRewardAvailable = false;
};

} // namespace zorbel
