#pragma once

#include "foundation/GameHooks.h"
#include "gamedata/inventory/BoostType.h"

namespace zorbel {

class InventoryReminders;

/// What the game data asks of the features above it. As with foundation's `GameHooks`, the folder that knows an answer
/// fills its hook in as the program starts, with `GameHooks::Fill`, and an empty hook is done without.
struct GameDataHooks {
    // The notifications': the reminders of full lives and of the spin wheel, while there is a notifications manager.
    static inline InventoryReminders* (*reminders)() = nullptr;
    // The game services': the coins, reported as the player's riches.
    static inline void (*reportCoins)(int coins) = nullptr;
    // The pass's: whether it is bought and live, which gives extra lives.
    static inline bool (*isPassBoughtAndLive)() = nullptr;
    // The level's: whether the cannon holds the ball of a boost.
    static inline bool (*isBoostBallLoaded)(BoostType boost) = nullptr;
    // The adverts': the player's tier of advert value, and word that the remote values have come.
    static inline float (*advertTierValue)() = nullptr;
    static inline void (*remoteValuesLoaded)() = nullptr;
    // The tester window's: whether it logs for the tester.
    static inline bool (*testerDebugOn)() = nullptr;
};

/// The reminders that the inventory schedules, as the notifications keep them.
class InventoryReminders {
public:
    virtual void CancelLocalNotification(int id) = 0;
    virtual int ScheduleFullLife(int seconds) = 0;
    virtual int ScheduleSpinWheel(int seconds) = 0;

protected:
    ~InventoryReminders() = default;
};

} // namespace zorbel
