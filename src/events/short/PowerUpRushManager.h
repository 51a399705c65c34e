#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/GiftType.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"
#include "platform/scene/Scenes.h"

#include <optional>

namespace zorbel {

/// The power-up rush: for twenty minutes one kind of boost (bomb, fireball or snake) is stronger, and the player is
/// given one of it at the start. It starts by itself on a map visit when the short rotation gives it its turn.
class PowerUpRushManager : public QelSingleton<PowerUpRushManager> {
public:
    /// One rush, on the trusted clock.
    struct PowerUpRushEventData {
        DateTime StartTime, EndTime;
        GiftType ActiveBoost = GiftType::BOMB;
        FIELDS(StartTime, EndTime, ActiveBoost)

        PowerUpRushEventData() = default;
        PowerUpRushEventData(float durationMinutes, GiftType boost);
        bool IsLive() const;
        TimeSpan TotalTimePassed() const;
    };

    static constexpr int UNLOCK_LEVEL = 25;
    static constexpr float EVENT_DURATION_IN_MINUTES = 20;
    static constexpr const char* PP_EVENT_DATA_KEY = "PowerUpRushManager.EventData";

    std::optional<PowerUpRushEventData> eventData;

    bool IsEventLive() const { return eventData && eventData->IsLive(); }
    bool IsBombRushLive() const { return IsRushLive(GiftType::BOMB); }
    bool IsFireballRushLive() const { return IsRushLive(GiftType::FIREBALL); }
    /// Answers for the snake.
    bool IsFreezeRushLive() const { return IsRushLive(GiftType::SNAKE); }
    /// A rush must exist.
    GiftType ActiveBoost() const { return eventData->ActiveBoost; }
    static bool CanEventStart();
    TimeSpan GetTimeRemaining() const;

    void StartEvent();
    void FinishEvent();
    void StartBombRushForTesting() { StartForTesting(GiftType::BOMB); }
    void StartFireballRushForTesting() { StartForTesting(GiftType::FIREBALL); }
    void StartSnakeRushForTesting() { StartForTesting(GiftType::SNAKE); }

    void Init() override;
    void Save() override;

private:
    bool IsRushLive(GiftType boost) const { return IsEventLive() && eventData->ActiveBoost == boost; }
    void StartForTesting(GiftType boost);
    void OnSceneLoaded(Ref<Scene> scene, LoadMode mode);
};

} // namespace zorbel
