/*
 * Builds the store link for the device at hand, and takes, writes out and merges the snapshot of
 * belongings kept in GameStoreData.
 */
#include "accounts/Communicator.h"

#include "foundation/device/QelLibSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "services/ads/AdvManager.h"

#include <algorithm>

namespace zorbel {

std::string Communicator::STORE_PAGE() {
    return std::string(QelLibSetting::IsAmazon() ? "amzn://apps/android?p=" : "market://details?id=") + PACKAGE;
}

GameStoreData GameStoreData::FromInventory() {
    // Without an AdvManager, adsRemoved becomes false rather than empty, so ToJson still writes
    // it.
    return {.maxLevel = UnlockManager::MaxLevelUnlocked(),
            .coins = ItemManager::Gems,
            .lives = ItemManager::Lifes,
            .lifeCap = ItemManager::CapOfLife(),
            .spins = ItemManager::Spins,
            .adsRemoved = AdvManager::HasInstance() && AdvManager::Instance()->IsPremiumUser()};
}

std::string GameStoreData::ToJson() const {
    return QelJsonConvert::SerializeObjectIgnoreNull(*this);
}

void GameStoreData::Merge(const GameStoreData& cloud) {
    // An empty cloud cap changes nothing, and an empty local one takes the cloud's; 5 here and 8
    // there give 8.
    if (cloud.lifeCap && (!lifeCap || *cloud.lifeCap > *lifeCap))
        lifeCap = cloud.lifeCap;
}

} // namespace zorbel
