#pragma once

namespace zorbel {

enum class BoostType;

/// The rules of the lantern pet's charge, as plain functions of plain values.
namespace LanternRules {

inline constexpr int LANTERN_LEVEL = 22;

/// What decides how many bursts fill the bar at a level's start.
struct FillInputs {
    int bubbles = 0;
    int level = 1;
    int highestLevel = 1;
    /// Starts of the level, this one included.
    int playCount = 1;
    /// Whole days away before the last start, while the comeback boon runs; 0 without a boon.
    int offlineDays = 0;
    bool boonRunning = false;
    float boonHoursLeft = 0;
    BoostType pet;
};

float LevelFactor(int level);
float PlayFactor(int level, int highestLevel, int playCount);
float OfflineFactor(bool boonRunning, int days, float hoursLeft);
float BoosterFactor(BoostType pet);
/// The bursts that fill the bar: the product of the bubbles and the four factors, rounded half to even.
int FillRate(const FillInputs& inputs);
/// How long a comeback after so many days away makes the bar fill faster, in seconds; 0 for none.
int OfflineBoonSeconds(int days);
/// 0 for the bomb pet and the random choice, 1 magic, 2 fireball, 3 snake.
int PetIndex(int boostType);

} // namespace LanternRules

} // namespace zorbel
