#pragma once

#include "platform/core/Fields.h"

#include <array>
#include <vector>

namespace zorbel {

/// The gems of one raid, by the level of the player's own village: each won attack pays `WinGemAmount`, the second
/// win adds `Bonus2WinAmount` and the third `Bonus3WinAmount`. Each list is drawn from once a raid.
struct RaidAttackReward {
    static constexpr const char* PATH = "Raid/RaidRewards";

    int tieGemAmount = 0;
    int loseGemAmount = 0;
    std::vector<int> WinGemAmount, Bonus2WinAmount, Bonus3WinAmount;
    FIELDS(tieGemAmount, loseGemAmount, WinGemAmount, Bonus2WinAmount, Bonus3WinAmount)

    int GetWinGemAmount() const;
    int GetBonus2WinAmount() const;
    int GetBonus3WinAmount() const;
    /// The gems of each attack for the three results.
    std::array<int, 3> GetAttackReward(const std::array<int, 3>& results, int win, int bonus2, int bonus3) const;
    /// What a perfect raid pays, which is the loot shown when it starts.
    static int GetTotalReward(int win, int bonus2, int bonus3) { return 3 * win + bonus2 + bonus3; }

    /// The rows of `content/data/Raid/RaidRewards.yaml`, one per village level 1 to 16.
    static const std::vector<RaidAttackReward>& Rows();
    /// The row for a village of that level; level 0 takes the first.
    static const RaidAttackReward& ForVillageLevel(int level);
};

} // namespace zorbel
