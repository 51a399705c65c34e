/*
 * Works out how many bursts fill the lantern's bar and how long a comeback boon lasts, as pure
 * functions without stored state. FillRate multiplies the bubble count by the four factors, so a
 * smaller factor means a quicker fill.
 */
#include "story/lantern/LanternRules.h"

#include "gamedata/inventory/BoostType.h"

#include <cmath>

namespace zorbel::LanternRules {

float LevelFactor(int level) {
    if (level < 200)
        return 0.2f;
    if (level < 500)
        return 0.25f;
    if (level < 1000)
        return 0.33f;
    if (level < 2000)
        return 0.45f;
    return 0.65f;
}

float PlayFactor(int level, int highestLevel, int playCount) {
    // Only repeated starts of the highest level ease the fill; older levels and a first start keep
    // the full count.
    if (level != highestLevel || playCount <= 1)
        return 1;
    if (playCount <= 5)
        return 0.5f;
    return playCount <= 10 ? 0.33f : 0.25f;
}

float OfflineFactor(bool boonRunning, int days, float hoursLeft) {
    if (!boonRunning || days <= 0)
        return 1;
    // The hours count only from 16 days on: 23 hours left gives 0.33, exactly 22 gives 0.5.
    if (days >= 16)
        return hoursLeft > 22 ? 0.33f : 0.5f;
    return days >= 6 ? 0.5f : 0.66f;
}

float BoosterFactor(BoostType pet) {
    return pet == BoostType::Bomb || pet == BoostType::Magic ? 1.0f : 1.5f;
}

int FillRate(const FillInputs& in) {
    // Level 300 with 40 bubbles, a third start of the highest level and no boon gives 0.25 * 40 *
    // 0.5 = 5 for the bomb; the fireball's 1.5 makes it 7.5, which rounds to 8.
    const float product = LevelFactor(in.level) * static_cast<float>(in.bubbles) *
                          PlayFactor(in.level, in.highestLevel, in.playCount) *
                          OfflineFactor(in.boonRunning, in.offlineDays, in.boonHoursLeft) * BoosterFactor(in.pet);
    return static_cast<int>(std::nearbyint(static_cast<double>(product)));
}

int OfflineBoonSeconds(int days) {
    if (days < 1)
        return 0;
    if (days <= 2)
        return 3600;
    return days <= 15 ? 7200 : 86400;
}

int PetIndex(int boostType) {
    switch (static_cast<BoostType>(boostType)) {
    case BoostType::Magic: return 1;
    case BoostType::Fireball: return 2;
    case BoostType::Snake: return 3;
    default: return 0;
    }
}

} // namespace zorbel::LanternRules
