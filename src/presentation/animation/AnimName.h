/*
 * Collects the animation names in one struct per character, so that behaviours refer to a constant
 * and not to a literal. Most structs hold only static constants, and names with several variants
 * are arrays. Enemies differ: their names are ordinary members, so one type serves three constant
 * sets and code can be handed the set of its enemy. Separators and capitals vary from rig to rig,
 * and the strings must not be tidied up.
 */
#pragma once

#include <array>

namespace zorbel {

/// The names of the animations that the characters' behaviours play, letter for letter as the rigs have them.
namespace AnimName {

struct PlayerAnimation {
    static constexpr const char* Entry = "Entry";
    static constexpr const char* Walk = "Walk";
    // The array's size follows from its list, so a further variant needs no count changed.
    static constexpr std::array Idle{"Idle", "Idle_02"};
    static constexpr const char* Idle_Tensed = "Idle_Tensed";
    static constexpr const char* Aim = "Aim";
    // The constant and the rig's name often differ, as here in word order, so a name cannot be
    // derived from its constant.
    static constexpr const char* Happy_Combo = "Happy-Bubble-ComboHit";
    static constexpr const char* Happy_Bubble_Hit = "Happy-BubbleHit";
    static constexpr const char* Happy_Enemy_Hit = "Happy-EnemyHit";
    static constexpr const char* Happy_Rescued = "Happy-PenguinRescued";
    static constexpr std::array Win{"Win", "Win_02"};
    static constexpr const char* PickingUp_Power = "Powerup-Throwing";
    // Not the plain pick-up name with a suffix: the tensed version has a name of its own.
    static constexpr const char* PickingUp_Power_Tensed = "PickingPowerup";
    static constexpr const char* Sad_BubbleMiss = "Sad-BubbleMiss";
    static constexpr const char* Continue = "Continue";
    static constexpr const char* Gameover = "GameOver_Crying";
    static constexpr const char* Eat = "Eating";
    // Still compiles, but using either of these two draws a compiler warning.
    [[deprecated]] static constexpr const char* Shoot = "Shoot";
    [[deprecated]] static constexpr const char* Shoot_Tensed = "Shoot_Tensed";
};

// All of these carry the "baby_" prefix, and the idle variants join their own part with a hyphen.
struct BabyAnimation {
    static constexpr const char* GameOver = "baby_cry";
    static constexpr const char* Fall = "baby_fall";
    static constexpr const char* Happy = "baby_happy";
    static constexpr const char* Idle = "baby_idle";
    static constexpr const char* Land = "baby_landing";
    static constexpr const char* Walk = "baby_walk";
    static constexpr const char* Idle_Happy_Jump = "baby_idle-HappyJump";
    static constexpr const char* Hiccup = "baby_idle-Hiccup";
    static constexpr const char* TailWag = "baby_idle-TailWag";
};

/// The names of one kind of enemy; an empty name means that the kind has no such animation.
struct EnemyAnimation {
    const char *Entry = "", *Idle = "", *Hit = "", *Happy = "", *Die = "", *Die_Ctd = "", *Aim = "", *Continue = "",
               *Bubble_Hit = "", *Bubble_Miss = "";

    /// The kinds differ only in these two.
    static constexpr EnemyAnimation With(const char* entry, const char* afterDying) {
        // Filled by position, in the order the members are declared. All members have the same
        // type, so reordering them would shift names to the wrong animations without a compile
        // error. The fifth value is Die, which these rigs call "Lose", and the sixth is Die_Ctd,
        // which follows it.
        return {entry, "Idle", "Hit", "Happy", "Lose", afterDying, "Aim", "Continue", "Bubble_Hit", "Bubble_Miss"};
    }
};

// This loop is spelled with an underscore and the mini boss's with a hyphen; swapping them would
// ask a rig for a name it does not have.
inline constexpr EnemyAnimation BossAnimation = EnemyAnimation::With("Entry", "Lose_Loop");
inline constexpr EnemyAnimation MiniBossAnimation = EnemyAnimation::With("Entry", "Lose-Loop");
// Minions enter with "Enter", not "Entry", and have nothing to play after dying.
inline constexpr EnemyAnimation MinionAnimation = EnemyAnimation::With("Enter", "");

struct BirdAnimation {
    static constexpr const char* Flying = "FlyingDown";
    static constexpr const char* Walk = "Walk";
    static constexpr std::array Idle{"Idle", "Idle_02"};
    // Written with a space, unlike the player's hyphenated names.
    static constexpr const char* Happy_Rescued = "Happy rescued";
    static constexpr const char* Win = "Win";
    static constexpr const char* Continue = "Continue";
    static constexpr const char* Gameover = "GameOver";
    static constexpr const char* Transition = "Transition";
    static constexpr const char* Eat = "Eat";
    static constexpr const char* FeedMe = "Hungry";
    static constexpr const char* Attack = "Attack";
};

// Its flying name differs from the one in BirdAnimation, so the two constants called Flying are
// not interchangeable.
struct FlyingBirdAnimation {
    static constexpr const char* Captured = "Captured";
    static constexpr const char* Flying = "Idle-Flying";
    static constexpr const char* Rescued = "Rescued";
};

// Repeats two names of BirdAnimation, with the same strings.
struct AttackingBirdAnimation {
    static constexpr const char* Flying = "FlyingDown";
    static constexpr const char* Attack = "Attack";
};

// Every name begins with "Map-"; the stealing is split into pick, jump and drop.
struct MinionOtterAnimation {
    static constexpr const char* Idle = "Map-Idle";
    static constexpr const char* Sleep = "Map-Sleep";
    static constexpr const char* Caught = "Map-Caught";
    static constexpr const char* StealPick = "Map-StealPick";
    static constexpr const char* StealJump = "Map-StealJump";
    static constexpr const char* StealDrop = "Map-StealDrop";
    static constexpr const char* WakeUp = "Map-WakeUp";
};

struct MotherButterflyAnimation {
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* MOVE_UP = "MovingUp";
    // Moving down uses the falling attack; there is no plain counterpart to "MovingUp".
    static constexpr const char* MOVE_DOWN = "Attack_Falling";
    static constexpr const char* WORRIED = "Worried";
    static constexpr const char* LOSE = "LoseCry";
    static constexpr const char* WIN = "WinDance";
};

struct BabyButterflyAnimation {
    // Two entries to choose from, while the other names are single.
    static constexpr std::array ENTRY{"Entry", "Entry2"};
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* MOVE_UP = "MovingUp";
    static constexpr const char* WORRIED = "Worried";
    static constexpr const char* WIN = "WinDance";
};

struct ButterflyCocoonAnimation {
    static constexpr const char* COCOON_IDLE = "Branch-Cocoon-Idle";
    static constexpr const char* COCOON_ACTIVE = "Branch-Cocoon-Activate";
    // The idle after activation, distinct from the idle before it.
    static constexpr const char* COCOON_IDLE_ACTIVE = "Branch-Cocoon-Idle-Activated";
};

struct PetLantern {
    static constexpr const char* Idle = "IdleWithAction";
    // Leads from idle into the sleep loop below, as charging leads to the charged names.
    static constexpr const char* IdleToSleep = "IdleToSleep";
    static constexpr const char* Sleep = "Sleep-loop";
    static constexpr const char* Charged = "Charged";
    static constexpr const char* ChargedIdle = "Charged-Idle";
    static constexpr const char* Charging = "Charging";
    static constexpr const char* Throw = "Throw";
    static constexpr const char* Tap = "Tap-Jump";
};

} // namespace AnimName

} // namespace zorbel
