/*
 * Replays, hour by hour, the time since the village's shield ended and rolls for raids on it. The
 * gems are sorted into tiers measured against the cheapest upgrade, and the tier picks the hourly
 * chance; a raid takes gems, uses up hours and moves the shield's end. Loot is stored per day,
 * which is how the weekly cap carries over from one raid to the next and between checks. The
 * village is changed in place and not saved here, so the caller has to write it back, whereas the
 * report and the daily loot are stored at once.
 */
#include "village/raid/VillageAttackCalculator.h"

#include "foundation/storage/QelJsonConvert.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/utility/QelExtensions.h"
#include "foundation/utility/QelRandom.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "village/raid/RaidController.h"
#include "village/raid/RaidManager.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

COMPONENT(VillageAttackCalculator);

namespace {

/// Finished raids before the player's own village is raided.
constexpr int RAIDS_BEFORE_ATTACKS = 11;
constexpr int MAX_ATTACKED_TIMES = 4;
constexpr int HOURS_OF_A_RAID = 6, SHIELD_AFTER_A_RAID = 7;

// Halves go to the even neighbour under the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundHalfEven(float value) {
    return static_cast<int>(std::nearbyint(value));
}

int Today() {
    return QelExtensions::GetNumDays(UnbiasedTime::Now());
}

} // namespace

// The report

AttackData VillageAttackCalculator::GetAttackData() {
    const std::string text = Prefs::GetString(PP_KEY_ATTACK_DATA);
    // With nothing stored the fallback is nullopt, which becomes an empty report of 0 gems.
    const auto read =
        QelJsonConvert::DeserializeObject<std::optional<AttackData>>(text, std::nullopt, PP_KEY_ATTACK_DATA);
    attackData = read.value_or(AttackData());
    return attackData;
}

void VillageAttackCalculator::ResetAttackData() {
    attackData = AttackData();
    QelJsonConvert::SerializePlayerPrefs(PP_KEY_ATTACK_DATA, attackData);
}

// The weekly cap

std::map<int, int> VillageAttackCalculator::AttackedGemsDayWise() {
    return QelJsonConvert::DeserializePlayerPrefs<std::map<int, int>>(PP_KEY_ATTACK_COST);
}

void VillageAttackCalculator::SetAttackedGemsDayWise(const std::map<int, int>& dayWise) {
    QelJsonConvert::SerializePlayerPrefs(PP_KEY_ATTACK_COST, dayWise);
}

// Also prunes the store, so asking for the sum writes to it. With today as day 100, day 94 still
// counts and day 93 is dropped.
int VillageAttackCalculator::LastWeekAttackedLoot() {
    std::map<int, int> kept;
    int sum = 0;
    const int today = Today();
    for (const auto& [day, gems] : AttackedGemsDayWise())
        if (today - day < 7) {
            sum += gems;
            kept[day] = gems;
        }
    SetAttackedGemsDayWise(kept);
    return sum;
}

// The tiers

int VillageAttackCalculator::GetMinimumUpgradeCost(const Village& village) {
    int cheapest = village.landmarks[0].UpgradeCost();
    for (const auto& landmark : village.landmarks)
        cheapest = std::min(cheapest, landmark.UpgradeCost());
    return cheapest;
}

std::vector<int> VillageAttackCalculator::GetGemTiers(int minUpgradeCost) const {
    std::vector<int> tiers;
    // With a cheapest upgrade of 200, a percentage of 50 gives a threshold of 100 gems.
    for (const int percent : gemsPercentage)
        tiers.push_back(RoundHalfEven(static_cast<float>(minUpgradeCost * percent) * 0.01f));
    return tiers;
}

// Searches downwards from the current index, so a tier can fall but not rise. With thresholds 50,
// 100 and 200 and index 2, 120 gems give index 1, and 50 gems give -1.
void VillageAttackCalculator::UpdateGemTierIndex(int value, int& currentIndex, const std::vector<int>& tiers) {
    // Gems at the lowest threshold count as below it: otherwise a finished landmark, which makes every threshold 0,
    // would leave a village with no gems open to raids that take nothing.
    if (tiers.empty() || value <= tiers.front()) {
        currentIndex = -1;
        return;
    }
    for (int i = std::min(currentIndex, static_cast<int>(tiers.size()) - 1); i >= 0; --i)
        if (tiers[static_cast<std::size_t>(i)] < value) {
            currentIndex = i;
            return;
        }
    currentIndex = -1;
}

// Both comparisons are strict. With repairs costing 100, 101 gems give 3, 51 to 100 give 2, and 50
// or fewer give 1.
int VillageAttackCalculator::GetMaxDestroyedLandmarks(const Village& village) {
    int repairs = 0;
    for (const auto& landmark : village.landmarks)
        repairs += landmark.RepairCost();
    if (village.gem > repairs)
        return 3;
    return static_cast<float>(village.gem) > static_cast<float>(repairs) * 0.5f ? 2 : 1;
}

void VillageAttackCalculator::AddHours(DateTime& date, int hours) {
    // Nothing can be subtracted from the earliest date, which also stands for a date that was not
    // set.
    if (hours < 0 && date == DateTime::MinValue())
        return;
    try {
        date = date.AddHours(hours);
    } catch (const std::exception& error) {
        // A date out of range throws before the assignment, so the old date stays.
        Log::Error("Message: {} StackTrace: ", error.what());
    }
}

// The check

bool VillageAttackCalculator::IsSpared(const Village& village) const {
    // The weekly sum is tested last, so its rewrite of the store happens only when no earlier
    // condition has spared the village. Without a controller the count of raids is not tested.
    return village.VillageLevel() == 0 || village.attackedTimes > MAX_ATTACKED_TIMES || village.IsShieldActive() ||
           (RaidController::HasInstance() && RaidController::Instance()->RaidCount() < RAIDS_BEFORE_ATTACKS) ||
           LastWeekAttackedLoot() >= MAX_ATTACK_LOOT;
}

int VillageAttackCalculator::Loot(int gems, int attack, bool isWinning) const {
    if (lootProbabilities.empty())
        return 0;
    // Raids beyond the end of the table use its last entry; the early return above keeps that
    // index from becoming -1.
    const auto& odds =
        lootProbabilities[static_cast<std::size_t>(std::min(attack, static_cast<int>(lootProbabilities.size()) - 1))];
    const int share = isWinning ? Random::Range(odds.ifWinStreakMin, odds.ifWinStreakMax)
                                : Random::Range(odds.ifLostStreakMin, odds.ifLostStreakMax);
    const int loot = RoundHalfEven(static_cast<float>(gems * share) * 0.01f);
    // Cuts the loot to what the week has left: with 480 already taken, a roll of 30 yields 20. The
    // inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
    return std::clamp(loot, 0, std::max(MAX_ATTACK_LOOT - LastWeekAttackedLoot(), 0));
}

void VillageAttackCalculator::CheckForAttacks(Village& village, bool isWinning) {
    Log::Info(" Start {} {}", village.gem, village.ShieldEndTime.ToString());
    if (IsSpared(village)) {
        Log::Info(" No Raid {} {} {}", village.IsShieldActive() ? "True" : "False", village.ShieldEndTime.ToString(),
                  village.VillageLevel());
        return;
    }
    // Losses are taken from this copy; village.gem keeps the starting amount until the end, so the
    // difference is the total loot.
    int gems = village.gem;
    const std::vector<int> tiers = GetGemTiers(GetMinimumUpgradeCost(village));
    int tier = static_cast<int>(tiers.size()) - 1;
    UpdateGemTierIndex(gems, tier, tiers);

    const DateTime visit = RaidManager::GetPlayerRaidData().LastVillageVisit;
    if (visit == DateTime::MinValue())
        return;
    const DateTime now = RaidManager::UtcNow();
    // A village with no shield date counts as shielded for 6 hours after the last visit.
    DateTime shieldEnd =
        village.ShieldEndTime == DateTime::MinValue() ? visit.AddHours(HOURS_OF_A_RAID) : village.ShieldEndTime;
    if (shieldEnd > now)
        return;

    double hours = (now - shieldEnd).TotalHours();
    int attacks = 0;
    // An empty table would never use up hours, so it must end the loop. The tier must not be
    // negative because it indexes the percentages below.
    while (hours >= 1 && tier >= 0 && attacks < MAX_ATTACKS && !raidProbabilities.empty()) {
        for (const auto& hour : raidProbabilities) {
            if (hours <= 0)
                break;
            const int chance =
                tier < static_cast<int>(hour.percentage.size()) ? hour.percentage[static_cast<std::size_t>(tier)] : 0;
            // A miss costs one hour and moves to the next entry; a raid costs six and starts the
            // table again. From 10 hours, two misses and a raid leave 2.
            if (chance != 0 && QelRandom::getRandomWeightageBool(static_cast<float>(chance))) {
                const int loot = Loot(gems, attacks, isWinning);
                gems -= loot;
                auto dayWise = AttackedGemsDayWise();
                dayWise[Today()] += loot;
                // Stored inside the loop because the next call of Loot reads the weekly sum back
                // from the store.
                SetAttackedGemsDayWise(dayWise);
                hours -= HOURS_OF_A_RAID;
                ++attacks;
                AddHours(shieldEnd, SHIELD_AFTER_A_RAID);
                break;
            }
            hours -= 1;
        }
        UpdateGemTierIndex(gems, tier, tiers);
    }
    village.ShieldEndTime = shieldEnd;
    // One report with one name covers the whole check. It is written only if gems were lost.
    if (village.gem - gems > 0) {
        const std::string name = RaidController::HasInstance() ? RaidController::Instance()->GetRandomVillageName()
                                                               : RaidController::RandomVillageName();
        attackData = AttackData(name, village.gem - gems);
        QelJsonConvert::SerializePlayerPrefs(PP_KEY_ATTACK_DATA, attackData);
    }
    village.gem = gems;
    if (attacks > 0)
        DamageLandmarks(village);
}

void VillageAttackCalculator::DamageLandmarks(Village& village) {
    RaidManager::SetConsumablePetActive(false);
    int broken = Random::Range(1, GetMaxDestroyedLandmarks(village));
    // Lists each landmark index once, so it has to change together with MAX_LANDMARK.
    std::array<int, Village::MAX_LANDMARK> order{0, 1, 2, 3};
    QelExtensions::Shuffle(order);
    for (const int index : order) {
        if (broken <= 0)
            break;
        auto& landmark = village.landmarks[static_cast<std::size_t>(index)];
        // Unbuilt and guarded landmarks are passed over without lowering the count, so fewer may
        // break than were drawn. One that is already damaged still uses up a place.
        if (landmark.stage > 0 && landmark.guard == LandmarkGuard::Invalid) {
            landmark.isDamaged = true;
            --broken;
        }
    }
}

} // namespace zorbel
