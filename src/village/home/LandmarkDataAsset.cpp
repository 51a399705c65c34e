/*
 * Loads the landmark table on first use and keeps it for the whole run; a table that fails to load
 * counts as empty.
 */
#include "village/home/LandmarkDataAsset.h"

#include "platform/assets/Resources.h"

namespace zorbel {

const LandmarkDataAsset& LandmarkDataAsset::Load() {
    static const LandmarkDataAsset table = Resources::LoadRecord<LandmarkDataAsset>(PATH).value_or(LandmarkDataAsset());
    return table;
}

// Null for a kind the table lacks, so callers must test the result.
const LandmarkDataAsset::LandmarkData* LandmarkDataAsset::Find(LandmarkType type) const {
    const auto found = dataAsset.find(type);
    return found == dataAsset.end() ? nullptr : &found->second;
}

} // namespace zorbel
