/*
 * Works out what each attack of a raid pays, from the table row for the village's level. The win
 * and bonus amounts are passed in rather than drawn here, so that one draw can serve both
 * GetAttackReward and GetTotalReward.
 */
#include "village/raid/RaidAttackReward.h"

#include "foundation/utility/QelRandom.h"
#include "platform/assets/Resources.h"
#include "village/raid/PlayerRaidData.h"

#include <algorithm>

namespace zorbel {

namespace {

int Draw(const std::vector<int>& list) {
    return list.empty() ? 0 : QelRandom::pickRandom(list);
}

struct RewardTable {
    std::vector<RaidAttackReward> rows;
    FIELDS(rows)
};

} // namespace

int RaidAttackReward::GetWinGemAmount() const {
    return Draw(WinGemAmount);
}

int RaidAttackReward::GetBonus2WinAmount() const {
    return Draw(Bonus2WinAmount);
}

int RaidAttackReward::GetBonus3WinAmount() const {
    return Draw(Bonus3WinAmount);
}

std::array<int, 3> RaidAttackReward::GetAttackReward(const std::array<int, 3>& results, int win, int bonus2,
                                                     int bonus3) const {
    std::array<int, 3> gems{};
    int wins = 0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        if (results[i] == PlayerRaidData::WON) {
            ++wins;
            // Bonuses go by the count of wins, not by position: with win 10 and bonus2 5, won,
            // blocked, won pays 10, loseGemAmount, 15.
            gems[i] = win + (wins == 2 ? bonus2 : wins == 3 ? bonus3 : 0);
        } else {
            gems[i] = results[i] == PlayerRaidData::BLOCKED ? loseGemAmount : tieGemAmount;
        }
    }
    return gems;
}

const std::vector<RaidAttackReward>& RaidAttackReward::Rows() {
    // Loaded on the first call and kept; a failed load leaves the table empty from then on.
    static const std::vector<RaidAttackReward> rows =
        Resources::LoadRecord<RewardTable>(PATH).value_or(RewardTable()).rows;
    return rows;
}

const RaidAttackReward& RaidAttackReward::ForVillageLevel(int level) {
    static const RaidAttackReward none;
    const auto& rows = Rows();
    // Without this check an empty table would give std::clamp an upper bound of -1, below its
    // lower one, which is undefined.
    if (rows.empty())
        return none;
    return rows[static_cast<std::size_t>(std::clamp(level - 1, 0, static_cast<int>(rows.size()) - 1))];
}

} // namespace zorbel
