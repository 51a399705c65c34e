#pragma once

#include "foundation/QelSingleton.h"

#include <string>

namespace zorbel {

/// Where the player stands on the level-up's price ladder. Both counts are for the present step.
struct LevelUpPriceData {
    int priceIndex = 0;
    int purchasedCount = 0;
    int shownWithoutPurchaseCount = 0;
    FIELDS(priceIndex, purchasedCount, shownWithoutPurchaseCount)
};

/// Chooses which of the four level-up products is offered: a dearer one after purchases, a cheaper one after offers
/// that were passed over.
class LevelUpPriceManager : public QelSingleton<LevelUpPriceManager> {
public:
    static constexpr const char* PP_LevelUpPriceManager_Data = "PP_LevelUpPriceManager_Data";
    /// The store's products of the price ladder, cheapest first.
    static constexpr const char* LEVELUP_1 = "LevelUp1";
    static constexpr const char* LEVELUP_2 = "LevelUp2";
    static constexpr const char* LEVELUP_5 = "LevelUp5";
    static constexpr const char* LEVELUP_10 = "LevelUp10";

    LevelUpPriceData data;

    /// Counts one offer, and then answers the product for it.
    std::string GetLevelUpSku();
    void LevelUpPurchased();
    bool CheckPriceIsFiveOrTenDollars() const;
    static std::string GetSkuFromIndex(int index);
    /// Starts the present step afresh.
    void Reset();

    /// The purchases that lead one step up, and the offers that lead one down.
    int GetIncreaseThreshold() const;
    int GetDecreaseThreshold() const;

    void Init() override;
    void Save() override;
};

} // namespace zorbel
