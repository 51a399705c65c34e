/*
 * Keeps the lasting state of the raids in Prefs and holds the rules that the raid screens share:
 * how villages are generated, how fuel is filled and spent, and which guard beats which. The
 * village and the statistics are read from storage on each request, while the fuel and the
 * consumable guard are cached after their first use. Changes of fuel through AddFuel and SpendFuel
 * end in SaveFuel, which stores the amount and then tells the listeners.
 */
#include "village/raid/RaidManager.h"

#include "foundation/QelSetting.h"
#include "foundation/storage/QelJsonConvert.h"
#include "foundation/storage/QelPlayerPrefs.h"
#include "foundation/time/QelEventManager.h"
#include "foundation/time/UnbiasedTime.h"
#include "foundation/ui/widgets/QelToast.h"
#include "foundation/utility/QelExtensions.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/core/Random.h"
#include "platform/storage/Prefs.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "village/home/RaidTutorial.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace zorbel {

namespace {

// Compared with a strict greater-than below, so raids count as unlocked from RAID_UNLOCK_LEVEL
// itself.
constexpr int RAIDS_UNLOCK_AFTER = UnlockManager::RAID_UNLOCK_LEVEL - 1;

/// The slot of each landmark kind in a village: Home, Farm, Snowman, Pond.
constexpr std::array<LandmarkType, Village::MAX_LANDMARK> VILLAGE_ORDER{LandmarkType::Home, LandmarkType::Farm,
                                                                        LandmarkType::Snowman, LandmarkType::Pond};

// Gives a default T when nothing is stored, and passes the same default as the fallback for text
// that cannot be read.
template <class T>
T ReadRecord(const char* key) {
    const std::string text = Prefs::GetString(key);
    return text.empty() ? T() : QelJsonConvert::DeserializeObject<T>(text, T(), key);
}

} // namespace

DateTime RaidManager::UtcNow() {
    return UnbiasedTime::UtcNow();
}

// The player's village

Village RaidManager::GetPlayerVillage() {
    const std::string text = Prefs::GetString(PP_PLAYER_VILLAGE);
    if (text.empty())
        return GetNewVillage();
    // Read as an optional so that an unreadable record can be told from a valid one and gets the
    // special treatment below.
    std::optional<Village> village =
        QelJsonConvert::DeserializeObject<std::optional<Village>>(text, std::nullopt, PP_PLAYER_VILLAGE);
    if (village)
        return *village;
    // A record that cannot be read gives a new village. A player who has raided has been taught what a new village
    // teaches, so that the lesson does not start again and wipe the raids with it.
    Village fresh = GetNewVillage();
    fresh.IsTutorialFinished = GetPlayerRaidData().totalRaids >= 1;
    return fresh;
}

void RaidManager::UpdateVillageData(const Village& village) {
    // Stored before the event is raised, so that a listener calling GetPlayerVillage gets the new
    // village.
    QelJsonConvert::SerializePlayerPrefs(PP_PLAYER_VILLAGE, village);
    OnPlayerVillageUpdate.Raise();
}

void RaidManager::ResetPlayerVillage() {
    Prefs::SetString(PP_PLAYER_VILLAGE, "");
}

// Has a side effect: it stores the present time as the village's creation date, also when
// GetPlayerVillage calls it for want of a record. The village itself is not stored. Only tier 0
// gets its landmarks filled in.
Village RaidManager::GetNewVillage(int tier, int gems) {
    Village village;
    village.tier = tier;
    if (tier == 0)
        for (std::size_t i = 0; i < VILLAGE_ORDER.size(); ++i)
            village.landmarks[i] = Landmark(VILLAGE_ORDER[i], 0, LandmarkGuard::Invalid);
    village.gem = gems;
    Prefs::SetString(PP_VILLAGE_CREATE_DATE, UtcNow().ToString());
    return village;
}

// Builds a village whose stages add up to the clamped level. All four landmarks start at stage 1,
// which makes 4, and each further level raises one of them at random: level 7 takes three picks
// and may end as 2, 3, 1, 1.
Village RaidManager::GetRandomVillage(int tier, int villageLevel) {
    Village village;
    village.tier = tier;
    std::array<int, MAX_LANDMARK> stages{1, 1, 1, 1};
    std::vector<int> growing{0, 1, 2, 3};
    const int level = std::clamp(villageLevel, MAX_LANDMARK, MAX_VILLAGE_STAGE);
    for (int i = MAX_LANDMARK; i < level; ++i) {
        const auto pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(growing.size())));
        // A landmark at full stage leaves the list and is not picked again. MAX_VILLAGE_STAGE must
        // not exceed what four full landmarks add up to, or the list would run empty with levels
        // still to hand out.
        if (++stages[static_cast<std::size_t>(growing[pick])] == MAX_LANDMARK_STAGE)
            growing.erase(growing.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    std::array guards{LandmarkGuard::Bomb, LandmarkGuard::Magic, LandmarkGuard::Fireball, LandmarkGuard::Snake};
    // Shuffling the four guards, rather than drawing four times, gives each landmark a different
    // one.
    QelExtensions::Shuffle(guards);
    if (tier == 0) {
        village.landmarks[0] = Landmark(LandmarkType::Home, stages[0], guards[0]);
        village.landmarks[1] = Landmark(LandmarkType::Farm, stages[1], guards[1]);
        // Pond goes to slot 3 and Snowman to slot 2, the same slots as in VILLAGE_ORDER.
        village.landmarks[3] = Landmark(LandmarkType::Pond, stages[2], guards[2]);
        village.landmarks[2] = Landmark(LandmarkType::Snowman, stages[3], guards[3]);
    }
    village.isBotVillage = true;
    return village;
}

DateTime RaidManager::GetVillageCreateDate() {
    return QelPlayerPrefs::GetDateText(PP_VILLAGE_CREATE_DATE, UtcNow());
}

// The statistics

PlayerRaidData RaidManager::GetPlayerRaidData() {
    return ReadRecord<PlayerRaidData>(PP_PLAYER_RAID_DATA);
}

void RaidManager::UpdatePlayerRaidData(const PlayerRaidData& data) {
    QelJsonConvert::SerializePlayerPrefs(PP_PLAYER_RAID_DATA, data);
}

void RaidManager::ResetPlayerRaidData() {
    Prefs::SetString(PP_PLAYER_RAID_DATA, "");
}

// The fuel

int RaidManager::RaidFuel() {
    SetFuel();
    return raidFuel;
}

// Changes only the cached amount: the new value is neither limited, stored nor announced here.
void RaidManager::SetRaidFuel(int fuel) {
    SetFuel();
    raidFuel = fuel;
}

// Loads the fuel on first use; -1 marks it as not loaded. raidFuel must be set before the event is
// raised, because a listener that calls RaidFuel comes back here and would otherwise load and
// raise again without end.
void RaidManager::SetFuel() {
    if (raidFuel != -1)
        return;
    const int fallback = UnlockManager::MaxLevelUnlocked() > RAIDS_UNLOCK_AFTER ? MAX_FUEL_COUNT : 0;
    raidFuel = static_cast<int>(Prefs::GetLongWithin(PP_RAID_FUEL, 0, INT_MAX, fallback));
    OnRaidFuelChange.Raise();
}

void RaidManager::AddFuel(int count, ReasonLabel reasonLabel, bool resetTimer) {
    if (RaidFuel() >= MAX_FUEL_COUNT) {
        if (QelToast::HasInstance())
            QelToast::Instance()->Show(TextStrings::Get(TextId::ID_FUEL_FULL), 4);
        return;
    }
    // The cap can swallow part of a refill: one below the maximum, adding 2 gains only 1. The
    // event sent below still reports the full count.
    raidFuel = std::min(raidFuel + count, MAX_FUEL_COUNT);
    if (resetTimer)
        QelEventManager::Instance()->ResetRegisterEvent(EVENT_FUEL_TIMER, FUEL_TIMER_SEC);
    QelGoogleAnalytics::Client()->SendEventHit("Raid_V1", "FuelRefill", EnumName(reasonLabel), count,
                                               std::to_string(raidFuel));
    SaveFuel();
}

void RaidManager::SpendFuel(int count) {
    // The refill timer starts only when a full tank is first drawn from. Restarting it on later
    // spends would throw away the waiting time already passed.
    if (RaidFuel() == MAX_FUEL_COUNT)
        QelEventManager::Instance()->ResetRegisterEvent(EVENT_FUEL_TIMER, FUEL_TIMER_SEC);
    raidFuel = std::max(raidFuel - count, 0);
    SaveFuel();
}

void RaidManager::SaveFuel() {
    Prefs::SetInt(PP_RAID_FUEL, RaidFuel());
    OnRaidFuelChange.Raise();
}

// The consumable guard

bool RaidManager::IsConsumablePetActive() {
    // The optional tells not yet read from read as false, so Prefs is asked once.
    if (!isConsumablePetActive)
        isConsumablePetActive = Prefs::GetBool(PP_CONSUMABLE_PET, false);
    return *isConsumablePetActive;
}

void RaidManager::SetConsumablePetActive(bool active) {
    Prefs::SetBool(PP_CONSUMABLE_PET, active);
    isConsumablePetActive = active;
}

// The next access reads from Prefs again, so an amount set by SetRaidFuel and not saved since is
// lost.
void RaidManager::ForgetCache() {
    raidFuel = -1;
    isConsumablePetActive.reset();
}

// Names

std::string RaidManager::VillageOf(std::string_view playerName) {
    return TextStrings::GetFmt(TextId::ID_PLAYERS_VILLAGE, playerName);
}

std::string RaidManager::GetName(LandmarkType type) {
    switch (type) {
    case LandmarkType::Home: return TextStrings::Get(TextId::ID_HOME);
    case LandmarkType::Pond: return TextStrings::Get(TextId::ID_POND);
    case LandmarkType::Farm: return TextStrings::Get(TextId::ID_FARM);
    case LandmarkType::Snowman: return TextStrings::Get(TextId::ID_SNOWMAN);
    }
    // Reached only by a value outside the four cases.
    return "Home";
}

std::string RaidManager::GetTutorialText(int stage) {
    using enum RaidTutorial::Stage;
    switch (static_cast<RaidTutorial::Stage>(stage)) {
    case Welcome:
        return TextStrings::GetFmt(TextId::ID_RAID_TUTORIAL_BUILD, QelSetting::Instance()->userSetting.AvtaarName);
    case Build: return TextStrings::Get(TextId::ID_RAID_TUTORIAL_TAP_BUILD);
    case ChangeElement: return TextStrings::Get(TextId::ID_RAID_TUTORIAL_GUARD);
    case LowGem: return TextStrings::Get(TextId::ID_RAID_TUTORIAL_LOW_GEM);
    case AttackerSelect: return "Pick your skill to attack";
    case AttackLandmarkSelect: return TextStrings::Get(TextId::ID_RAID_TUTORIAL_LANDMARK_SELECT);
    case OnlyOneGuard: return TextStrings::Get(TextId::ID_RAID_TUTORIAL_ONE_GUARD);
    case BackToMap: return TextStrings::Get(TextId::ID_RAID_TUTORIAL_MAP);
    default: return {};
    }
}

// The guards

int RaidManager::GetGuardResult(LandmarkGuard attacker, LandmarkGuard defender) {
    using enum LandmarkGuard;
    // The guards form a ring: Magic beats Bomb, Bomb beats Snake, Snake beats Fireball and
    // Fireball beats Magic.
    const auto beats = [](LandmarkGuard a, LandmarkGuard b) {
        return (a == Magic && b == Bomb) || (a == Fireball && b == Magic) || (a == Snake && b == Fireball) ||
               (a == Bomb && b == Snake);
    };
    // The result is seen from the attacker: Magic against Fireball is BLOCKED. Equal guards, the
    // pairs Magic and Snake or Bomb and Fireball, and an Invalid guard on either side give a DRAW.
    return beats(attacker, defender)   ? PlayerRaidData::WON
           : beats(defender, attacker) ? PlayerRaidData::BLOCKED
                                       : PlayerRaidData::DRAW;
}

std::string RaidManager::GetGuardName(LandmarkGuard guard) {
    return std::string(EnumName(guard));
}

} // namespace zorbel
