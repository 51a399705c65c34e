#pragma once

#include "gamedata/inventory/BoostType.h"
#include "gamedata/themes/Animals.h"
#include "gamedata/themes/CharacterTheme.h"
#include "gamedata/themes/EnemyTheme.h"
#include "gamedata/themes/RescueBirdTheme.h"

#include <string>
#include <vector>

/// The display names, in the player's language, and the classes of boosts, characters and creatures. A value without a
/// name gives the empty text.
namespace zorbel::Extensions {

std::string GetName(BoostType boost);
std::string GetDescription(BoostType boost);
/// The name of the lantern pet that gives this boost.
std::string GetPetName(BoostType boost);
std::string GetName(Animals animal);
std::string GetName(EnemyTheme enemy);
std::string GetName(CharacterTheme character);
std::string GetName(RescueBirdTheme bird);
/// The skins of the character's skeleton.
std::vector<std::string> GetCostumeNames(CharacterTheme character);

/// Chosen before a level starts; this includes the endless mode's boosts.
bool IsPreLevelBoost(BoostType boost);
/// Used during play.
bool IsGameplayBoost(BoostType boost);
bool IsNeverlandBoost(BoostType boost);

// Whether the value names one actual thing, as opposed to none or a random choice.
bool IsSpecific(BoostType boost);
bool IsSpecific(CharacterTheme character);
bool IsSpecific(EnemyTheme enemy);
bool IsSpecific(Animals animal);

bool IsDragonBird(RescueBirdTheme bird);
bool IsFlyBird(RescueBirdTheme bird);
bool IsFlyBird(Animals animal);
bool IsWalkAnimal(Animals animal);

/// Whether the level being played, or else the one queued on the map, is the very level that unlocks the boost.
bool IsUnlocked(BoostType boost, bool unlockOneTimeOnly);
/// Whether the player has reached the boost's level.
bool IsUnlockAndActive(BoostType boost);

} // namespace zorbel::Extensions
