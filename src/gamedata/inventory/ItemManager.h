#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/ReasonLabel.h"
#include "platform/core/DateTime.h"
#include "platform/scene/Event.h"

#include <optional>
#include <string>

namespace zorbel {

/// The player's coins (called gems), lives and spins. Each is stored as soon as it changes. Rewards do not call it
/// directly but go through `GiftManager`. Lives come back only while a `LifeTimer` is ticking, which then grants all
/// that fell due in the meantime.
class ItemManager : public QelSingleton<ItemManager> {
public:
    static constexpr int MAX_INFINITE_LIFE_HOURS = 100;
    static constexpr float LIFE_TIMER_SEC = 960;
    static constexpr const char* EVENT_LIFE_TIMER = "ItemManager.EVENT_LIFE_TIMER";

    static constexpr const char* PP_KEY_GEMS = "Gems";
    static constexpr const char* PP_KEY_LIFES = "Lifes";
    static constexpr const char* PP_KEY_SPINS = "Spins";
    static constexpr const char* PP_KEY_CAP_OF_LIFE = "CapOfLife";
    static constexpr const char* InfiniteLifeKey = "InfiniteLifeKey";
    static constexpr const char* PP_KEY_EARNING_BY_LEVEL = "ItemManager.EarningByLevel_";
    static constexpr const char* PP_KEY_FIRE_LIFE_ADDED = "ItemManager.PP_KEY_FIRE_LIFE_ADDED";

    // Loaded when the manager is created.
    static inline int Gems = 0;
    static inline int Lifes = 0;
    static inline int Spins = 0;
    /// The stored part of `CapOfLife`.
    static inline int capOfLife = 0;

    static inline Event<> GemsChanged;
    /// Carries the coins just spent.
    static inline Event<int> GemsSpend;
    static inline Event<> LifeChanged;
    static inline Event<> SpinsChanged;

    // Coins

    void AddGems(int count, ReasonLabel reasonLabel);
    /// False, with nothing changed, when the player has too few.
    bool TrySpendGems(int count, ReasonLabel reasonLabel);
    bool TrySpendGems(int count, const std::string& reasonLabel);
    /// The coins that rewards brought at that level.
    int GetEarningByLevel(int level) const;
    /// Adds to the earnings of the level being played, or else of the highest one.
    void SetEarningByLevel(int value);
    void SaveGems();

    // Lives

    static int CapOfLife();
    static int PassPurchaseLives();
    void AddLife(int num = 1, bool resetTimer = false, bool toast = false);
    /// Free while infinite lives run.
    void SpendLife(int count);
    void FullLife();
    /// Also cuts the lives back to a cap that has fallen.
    int GetLife();
    bool IsLifeFull() const;
    TimeSpan GetTimeToFullLife() const;
    void IncrementCapOfLife(int count, bool showToast = false);
    void FirebaseCapOfLife(bool toAdd);
    void SaveLife();

    bool HasInfiniteLife() const;
    /// Starts or extends the period, and fills the lives.
    void SetInfinite(float minutes);
    /// Negative once it is over.
    TimeSpan GetInfiniteTimeRemaining() const;

    void SetLifeFullNotification();
    void CancelLifeNotification();

    // Spins

    /// Refused while a spin is held.
    void AddSpin(int count = 1, bool resetNotification = true);
    void SpendSpin(int count);
    void ScheduleSpinWheelNotification();
    void SaveSpins();

    // Whether the trusted clock is sure enough of itself for each kind of timed reward

    DateTime UtcNow() const;
    bool IsUnbiasedTimeReady() const;
    bool CanRewardLives() const;
    bool CanRewardNeverlandTicket() const { return CanRewardLives(); }
    bool CanRewardIceRush() const { return IsUnbiasedTimeReady(); }
    bool CanRewardQuest() const;
    bool CanRewardSpinWheel() const { return CanRewardQuest(); }
    bool CanRewardSpinTourney() const { return CanRewardQuest(); }

    void Init() override;
    void Save() override;
    void DeleteKeys();

private:
    void ToastLater(std::string text, float seconds);

    DateTime infiniteLifeTill;
    /// When the scheduled full-life notification fires, by the device's clock.
    DateTime lastFullTime;
    std::optional<int> lifeNotificationId;
    std::optional<int> spinNotificationId;
};

} // namespace zorbel
