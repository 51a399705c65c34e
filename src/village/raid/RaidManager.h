#pragma once

#include "gamedata/inventory/ReasonLabel.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Event.h"
#include "village/home/Village.h"
#include "village/raid/PlayerRaidData.h"

#include <optional>
#include <string>
#include <string_view>

namespace zorbel {

ENUM(AttackState, PickAttacker, ChoseLandmark, WaitForResult, End);

/// The stored state of the village game: the player's village, the raid statistics, the raid fuel, the consumable
/// guard and the village's birthday; and the generated villages that the player raids. It keeps no copy of the
/// records: every read is fresh, and whoever changes one writes it back.
class RaidManager {
public:
    using Village = zorbel::Village;
    using Landmark = zorbel::Landmark;
    using PlayerRaidData = zorbel::PlayerRaidData;
    using LandmarkType = zorbel::LandmarkType;
    using LandmarkGuard = zorbel::LandmarkGuard;
    using AttackState = zorbel::AttackState;

    static constexpr int MAX_LANDMARK = Village::MAX_LANDMARK;
    static constexpr int MAX_LANDMARK_STAGE = 4;
    static constexpr int MAX_VILLAGE_STAGE = 16;
    static constexpr int MAX_ATTACK_IN_RAID = 3;
    static constexpr int MAX_FUEL_COUNT = 1;
    static constexpr int FRESH_VILLAGE_SHIELD_DURATION = 48;
    static constexpr int AUTO_SHIELD_DURATION = 6;
    static constexpr int FUEL_TIMER_SEC = 10800;
    static constexpr int CONSUMABLE_PET_PRICE = 25;
    static constexpr const char* EVENT_FUEL_TIMER = "RaidManager.EVENT_FUEL_TIMER";

    static constexpr const char* PP_PLAYER_VILLAGE = "PP_PlayerVillage";
    static constexpr const char* PP_PLAYER_RAID_DATA = "PP_PlayerRaidData";
    static constexpr const char* PP_RAID_FUEL = "PP_RaidFuel";
    static constexpr const char* PP_CONSUMABLE_PET = "PP_ConsumablePetActive";
    static constexpr const char* PP_VILLAGE_CREATE_DATE = "PP_VILLAGE_CREATE";

    static inline Event<> OnPlayerVillageUpdate;
    static inline Event<> OnRaidFuelChange;
    static inline Event<AttackState> OnAttackStateChange;

    static DateTime UtcNow();

    // The player's village
    static Village GetPlayerVillage();
    static void UpdateVillageData(const Village& village);
    static void ResetPlayerVillage();
    static Village GetNewVillage(int tier = 0, int gems = 0);
    /// A village to raid, its stages summing to `villageLevel` (at least 4, at most 16).
    static Village GetRandomVillage(int tier = 0, int villageLevel = 4);
    static DateTime GetVillageCreateDate();

    // The statistics
    static PlayerRaidData GetPlayerRaidData();
    static void UpdatePlayerRaidData(const PlayerRaidData& data);
    static void ResetPlayerRaidData();

    // The fuel, read once from the store
    static int RaidFuel();
    static void SetRaidFuel(int fuel);
    static void SetFuel();
    /// Fills up to the cap; at the cap it only says so.
    static void AddFuel(int count, ReasonLabel reasonLabel, bool resetTimer = false);
    static void SpendFuel(int count);
    static void SaveFuel();
    static bool IsFuelFull() { return RaidFuel() > 0; }

    static bool IsConsumablePetActive();
    static void SetConsumablePetActive(bool active);

    static std::string GetName(LandmarkType type);
    /// Whose village, or whose guard, it is: "IcyMoose's" in English.
    static std::string VillageOf(std::string_view playerName);
    static std::string GetTutorialText(int stage);

    // The guards' match-ups: each beats one other, and the two remaining pairs draw.
    /// -1 when the attacker wins, 1 when the defender does, 0 for a draw.
    static int GetGuardResult(LandmarkGuard attacker, LandmarkGuard defender);
    static std::string GetGuardName(LandmarkGuard guard);

    /// Forgets the cached fuel and guard flag, as a new start of the game does.
    static void ForgetCache();

private:
    static inline int raidFuel = -1;
    static inline std::optional<bool> isConsumablePetActive;
};

} // namespace zorbel
