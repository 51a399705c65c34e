#pragma once

#include "platform/core/Fields.h"
#include "platform/scene/Component.h"
#include "village/home/Village.h"

#include <map>
#include <string>
#include <vector>

namespace zorbel {

/// The report of the simulated raids of the last check: what they took and whom to blame.
struct AttackData {
    int gemsDeduct = 0;
    std::string attackerName;
    FIELDS(gemsDeduct, attackerName)

    AttackData() = default;
    AttackData(std::string name, int gems) : gemsDeduct(gems), attackerName(std::move(name)) {}
};

/// Works out on the device which raids other villages would have made on the player's village since its shield ran
/// out: each takes a share of the gems, the shield moves on, unguarded landmarks break, and one report is left for the
/// screens. Raids take at most 500 gems in any seven days.
class VillageAttackCalculator : public Component {
public:
    static constexpr int MAX_ATTACK_LOOT = 500;
    static constexpr const char* PP_KEY_ATTACK_COST = "PP_KEY_ATTACK_COST";
    static constexpr const char* PP_KEY_ATTACK_DATA = "PP_KEY_ATTACK_DATA";
    /// Raids in one check.
    static constexpr int MAX_ATTACKS = 5;

    /// Shares in percent of the gems taken by the first, second... raid of a check.
    struct LootProbability {
        int ifWinStreakMin = 0, ifWinStreakMax = 0, ifLostStreakMin = 0, ifLostStreakMax = 0, noLoot = 0;
        FIELDS(ifWinStreakMin, ifWinStreakMax, ifLostStreakMin, ifLostStreakMax, noLoot)
    };
    /// The chances in percent of a raid in one hour, by gem tier.
    struct RaidProbability {
        std::vector<int> percentage;
        FIELDS(percentage)
    };

    std::vector<LootProbability> lootProbabilities;
    std::vector<RaidProbability> raidProbabilities;
    /// Ascending: shares in percent of the cheapest pending upgrade.
    std::vector<int> gemsPercentage;
    FIELDS(lootProbabilities, raidProbabilities, gemsPercentage)

    void CheckForAttacks(Village& village, bool isWinning);

    AttackData GetAttackData();
    void ResetAttackData();
    static std::map<int, int> AttackedGemsDayWise();
    static void SetAttackedGemsDayWise(const std::map<int, int>& dayWise);
    /// The gems taken in the last 7 days; forgets older days.
    static int LastWeekAttackedLoot();

    static int GetMinimumUpgradeCost(const Village& village);
    std::vector<int> GetGemTiers(int minUpgradeCost) const;
    /// Lowers the index to the tier of the gems; -1 when they are at or below the lowest threshold.
    static void UpdateGemTierIndex(int value, int& currentIndex, const std::vector<int>& tiers);
    static int GetMaxDestroyedLandmarks(const Village& village);
    static void AddHours(DateTime& date, int hours);

private:
    bool IsSpared(const Village& village) const;
    int Loot(int gems, int attack, bool isWinning) const;
    static void DamageLandmarks(Village& village);

    AttackData attackData;
};

} // namespace zorbel
