#pragma once

#include "events/liveops/LiveOpsModel.h"
#include "foundation/QelSingleton.h"
#include "gamedata/config/QelFireConfig.h"
#include "gamedata/inventory/ItemManager.h"
#include "platform/core/DateTime.h"
#include "platform/render/Sprite.h"

#include <string>

namespace zorbel {

/// The live events that are played inside ordinary levels: key rush, feeding frenzy and puzzle quest.
// TODO(events): the events and their record. Until then there is no current event.
class LiveOpsManager : public QelSingletonUpdater<LiveOpsManager> {
public:
    /// Banked progress changed outside a level.
    static inline Event<> ProgressUpdate;
    static inline Event<> OnEventEnd;

    LiveOpsModel LiveEventsData;
    int KeysTargetForCurrentLevel = 0;
    int KeysCollectedInCurrentLevel = 0;

    static bool IsLiveOpsAvailable() { return QelFireConfig::ENABLE_LIVE_OPS(); }
    /// The trusted clock is ready, so that the time left can be shown.
    static bool CanResetIceRush() { return ItemManager::HasInstance() && ItemManager::Instance()->CanRewardIceRush(); }
    /// Until the current event ends; negative while none is live.
    TimeSpan GetCurrentEventRemainingTime() const { return TimeSpan(-1); }
    int GetFrenzyFoodItemsCollected() const { return 0; }
    int GetFrenzyFoodItemsTarget() const { return 0; }

    /// Null when there is no event, whether or not the player takes part.
    const LiveEventModel* GetCurrentLiveEvent() const { return nullptr; }
    /// Null also when the player does not take part.
    const LiveEventModel* GetCurrentEvent() const { return nullptr; }
    std::string GetEventId() const { return "None"; }
    bool IsKeyRushLive() const { return false; }
    bool IsFeedingFrenzyLive() const { return false; }
    bool IsPuzzleQuestLive() const { return false; }
    bool IsFrenzyChestAvailable() const { return false; }

    Sprite GetFrenzyFoodBubbleSprite() const { return {}; }
    Sprite GetFrenzyFinalDishSprite() const { return {}; }
    Sprite GetPuzzlePartBubbleSprite(int /*keysCollected*/) const { return {}; }

    void LevelStarted() {}
    void IncrementKeys() {}
    void IncrementFrenzyFoodItems() {}
    void AddKeysForCurrentLevel() {}
    void AddFrenzyFoodOfCurrentLevel() {}
    void ResetKeysCollectedForCurrentLevel() { KeysCollectedInCurrentLevel = 0; }
};

} // namespace zorbel
