/*
 * Moves a stored index along a table of products, counting offers and purchases against the
 * thresholds of the present step. Reaching a threshold shifts the index by one, and Reset then
 * clamps it and clears both counts. The counting methods change only memory; Save writes the
 * result.
 */
#include "gamedata/levelup/LevelUpPriceManager.h"

#include "foundation/storage/QelJsonConvert.h"

#include <algorithm>

namespace zorbel {
namespace {

struct PriceStep {
    const char* sku;
    int increaseThreshold, decreaseThreshold;
};

constexpr PriceStep STEPS[]{{LevelUpPriceManager::LEVELUP_1, 2, 4},
                            {LevelUpPriceManager::LEVELUP_2, 3, 4},
                            {LevelUpPriceManager::LEVELUP_5, 4, 3},
                            {LevelUpPriceManager::LEVELUP_10, 4, 1}};
// Indexes STEPS, so it must follow any change in the order of its rows.
constexpr int FIVE_DOLLAR_STEP = 2;

int OnTheLadder(int index) {
    return Clamp(index, 0, static_cast<int>(std::size(STEPS)) - 1);
}

} // namespace

void LevelUpPriceManager::Init() {
    data = QelJsonConvert::DeserializePlayerPrefs<LevelUpPriceData>(PP_LevelUpPriceManager_Data);
}

void LevelUpPriceManager::Save() {
    QelJsonConvert::SerializePlayerPrefs(PP_LevelUpPriceManager_Data, data);
}

std::string LevelUpPriceManager::GetLevelUpSku() {
    // The offer that reaches the threshold is already the cheaper one: at LEVELUP_2, the fourth in
    // a row without a purchase returns LEVELUP_1.
    if (++data.shownWithoutPurchaseCount >= GetDecreaseThreshold()) {
        --data.priceIndex;
        Reset();
    }
    return GetSkuFromIndex(data.priceIndex);
}

void LevelUpPriceManager::LevelUpPurchased() {
    // A purchase ends the run of passed-over offers, while purchases add up across offers until
    // the step changes.
    data.shownWithoutPurchaseCount = 0;
    if (++data.purchasedCount >= GetIncreaseThreshold()) {
        ++data.priceIndex;
        Reset();
    }
}

bool LevelUpPriceManager::CheckPriceIsFiveOrTenDollars() const {
    return data.priceIndex >= FIVE_DOLLAR_STEP;
}

std::string LevelUpPriceManager::GetSkuFromIndex(int index) {
    return STEPS[OnTheLadder(index)].sku;
}

void LevelUpPriceManager::Reset() {
    // At either end the step stays and only the counts restart: -1 becomes 0, and 4 becomes 3.
    data = {.priceIndex = OnTheLadder(data.priceIndex)};
}

int LevelUpPriceManager::GetIncreaseThreshold() const {
    return STEPS[OnTheLadder(data.priceIndex)].increaseThreshold;
}

int LevelUpPriceManager::GetDecreaseThreshold() const {
    return STEPS[OnTheLadder(data.priceIndex)].decreaseThreshold;
}

} // namespace zorbel
