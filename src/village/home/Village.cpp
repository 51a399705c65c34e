/*
 * Works out landmark prices, the village level and changes to shield, gems and stages. Prices come
 * from the tables of the running RaidController and fall back to 0 without one.
 */
#include "village/home/Village.h"

#include "village/home/LandmarkDataAsset.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"

#include <algorithm>

namespace zorbel {

namespace {

const LandmarkDataAsset::LandmarkData* PriceTable(LandmarkType type) {
    if (!RaidController::HasInstance())
        return nullptr;
    return RaidController::Instance()->LandmarkTable(type);
}

// An index outside the list reads as 0, so a table shorter than the stages gives a free step
// instead of a bad read.
int Entry(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : 0;
}

} // namespace

int Landmark::UpgradeCost() const {
    const auto* data = stage >= RaidManager::MAX_LANDMARK_STAGE ? nullptr : PriceTable(type);
    return data ? Entry(data->upgradeCost, stage) : 0;
}

// Upgrades are indexed by the current stage, repairs by the one before: at stage 3 the upgrade is
// entry 3 and the repair entry 2.
int Landmark::RepairCost() const {
    const auto* data = stage == 0 ? nullptr : PriceTable(type);
    return data ? Entry(data->repairCost, std::max(stage - 1, 0)) : 0;
}

int Village::VillageLevel() const {
    int level = 0;
    for (const auto& landmark : landmarks)
        level += landmark.stage;
    return level;
}

bool Village::IsShieldActive() const {
    return RaidManager::UtcNow() < ShieldEndTime;
}

bool Village::SetShield(int hours) {
    if (IsShieldActive())
        return false;
    ShieldEndTime = RaidManager::UtcNow().AddHours(hours);
    return true;
}

void Village::SpendGems(int count) {
    if (gem >= count)
        gem -= count;
}

void Village::IncreaseLandMarkStage(int index, bool increase) {
    // at() throws for an index outside the four landmarks.
    landmarks.at(index).stage += increase ? 1 : -1;
}

} // namespace zorbel
