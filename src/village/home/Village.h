#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Enum.h"
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <array>

namespace zorbel {

ENUM(LandmarkType, Home, Pond, Farm, Snowman);
/// The animal posted at a landmark. `Invalid` is no guard.
ENUM(LandmarkGuard, Bomb, Magic, Fireball, Snake, Invalid);

/// One building of a village: what it is, how far it is built, who guards it and whether a raid broke it.
struct Landmark {
    LandmarkType type = LandmarkType::Home;
    /// 0 is not built yet, 4 is finished.
    int stage = 0;
    LandmarkGuard guard = LandmarkGuard::Invalid;
    bool isDamaged = false;
    FIELDS(type, stage, guard, isDamaged)

    Landmark() = default;
    Landmark(LandmarkType type, int stage, LandmarkGuard guard) : type(type), stage(stage), guard(guard) {}

    /// The price of the next stage; 0 when finished or when no village screen holds the price table.
    int UpgradeCost() const;
    /// The price of mending it; 0 when not built or when no village screen holds the price table.
    int RepairCost() const;
    bool operator==(const Landmark&) const = default;
};

/// A village of four landmarks, the player's or a generated one. It holds the village gems, which pay for building,
/// and the shield that keeps simulated raiders off. Nothing here writes the store.
struct Village {
    static constexpr int MAX_LANDMARK = 4;

    int tier = 0;
    /// The currency of the village game.
    int gem = 0;
    bool isBotVillage = false;
    /// Home, Farm, Snowman and Pond, in that order.
    std::array<Landmark, MAX_LANDMARK> landmarks{};
    DateTime ShieldEndTime = DateTime::MinValue();
    /// Read by the simulated attacks, which leave a village alone once it has been attacked often; nothing raises it.
    int attackedTimes = 0;
    bool IsTutorialFinished = false;
    FIELDS(tier, gem, isBotVillage, landmarks, ShieldEndTime, attackedTimes, IsTutorialFinished)

    /// The sum of the landmarks' stages, 0 to 16.
    int VillageLevel() const;
    bool IsShieldActive() const;
    /// A running shield is never extended: then nothing changes and the answer is false.
    bool SetShield(int hours);
    /// Stops at the largest count that the village holds.
    void AddGems(int count) { gem = AddSaturated(gem, count); }
    /// Takes nothing when the village holds less.
    void SpendGems(int count);
    void IncreaseLandMarkStage(int index, bool increase);
    void SetDamageLandmark(int index, bool damaged) { landmarks.at(index).isDamaged = damaged; }
};

} // namespace zorbel
