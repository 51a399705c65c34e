#pragma once

#include "platform/core/Fields.h"
#include "platform/core/Math.h"
#include "village/home/Village.h"

#include <map>
#include <string>
#include <vector>

namespace zorbel {

/// The designers' table of the four landmark kinds: their pictures, prices and look per stage. It lives in
/// `content/data/Raid/Landmarks.yaml`, which the village screen reads.
struct LandmarkDataAsset {
    static constexpr const char* PATH = "Raid/Landmarks";

    struct LandmarkData {
        /// Stage 0 (a marked plot) to 4.
        std::vector<std::string> sprites;
        /// Entry s is the price of stage s + 1.
        std::vector<int> upgradeCost;
        /// One per built stage 1 to 4.
        std::vector<int> repairCost;
        /// Piggy-bank coins for reaching stage s, at entry s - 1.
        std::vector<int> piggyRewardCoin;
        /// The building's middle above its foot, per built stage; stage 0 uses the first.
        std::vector<Vec2> centerPos;
        /// The broken look, a template per built stage.
        std::vector<std::string> damageTemplates;
        /// Carried for the designers; nothing reads them.
        std::vector<Vec3> shieldPositions, shieldScales;
        FIELDS(sprites, upgradeCost, repairCost, piggyRewardCoin, centerPos, damageTemplates, shieldPositions,
               shieldScales)
    };

    std::map<LandmarkType, LandmarkData> dataAsset;
    /// Carried for the designers; nothing reads them.
    std::vector<std::string> shieldSprites;
    FIELDS(dataAsset, shieldSprites)

    static const LandmarkDataAsset& Load();
    const LandmarkData* Find(LandmarkType type) const;
};

} // namespace zorbel
