#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <optional>

namespace zorbel {

/// A three-day piggy event of an earlier version, which the coin piggy bank has replaced.
struct PiggyBankModel {
    DateTime StartDate;
    DateTime EndDate;
    float Coins = 0;
    bool piggyUnlockPopUpShown = false;
    bool piggyFullPopUpShown = false;
    bool piggyEventEndPopUpShown = false;
    FIELDS(StartDate, EndDate, Coins, piggyUnlockPopUpShown, piggyFullPopUpShown, piggyEventEndPopUpShown)

    bool IsLive() const;
    bool IsEnded() const;
    /// A new event of 72 hours from now.
    void Initialize();
    void AddCoins(float coins) { Coins += coins; }
};

/// The older piggy event. It still runs where an earlier version left its ready timer: while an event is live, a share
/// of every coin spent goes into its piggy, and the coin piggy bank stays closed. Nothing in this version starts one.
class PiggyBankManager : public QelSingletonUpdater<PiggyBankManager> {
public:
    static constexpr const char* PIGGY_READY_KEY = "PiggyBankManager.IsPiggyReady";
    static constexpr const char* PIGGY_BANK_MODEL_KEY = "PiggyBankManager.PiggyBankModel";
    static constexpr const char* PIGGY_BANK_NOTIFICATION_ID_KEY = "PiggyBankManager.NotificationId";
    static constexpr float EVENT_GAP_TIMER_HOUR = 48;
    static constexpr float EVENT_TIMER_HOUR = 72;
    static constexpr float PIGGY_EVENT_TIMER_SEC = 259200;

    static inline Event<> OnPiggyEventStart;
    static inline Event<> OnPiggyBankPurchased;

    int notificationId = -1;
    std::optional<PiggyBankModel> piggyBankModel;
    bool CanPurchaseOldPiggyDeal = false;
    /// Coins added since the new coins were last shown.
    int NetCoinsAdded = 0;

    void Init() override;
    void ForceInit() { Init(); }
    void Save() override;
    /// Takes its share of coins spent.
    void AddCoins(int spent);

    bool IsPiggyLive() const { return piggyBankModel && piggyBankModel->IsLive(); }
    TimeSpan GetTimeRemaining() const;
    int GetMinimumRequiredCoins() const;
    int GetMaximumPiggyCoins() const;
    bool IsPiggyFull() const;
    bool IsPiggyHalfFull() const;
    bool IsPiggyPurchaseValid() const;
    int GetCollectedCoins() const { return piggyBankModel ? static_cast<int>(piggyBankModel->Coins) : 0; }
    bool IsModelActive() const { return piggyBankModel.has_value(); }
    bool IsPiggyReady() const;
    bool IsPiggyUnlockPopUpShown() const { return piggyBankModel && piggyBankModel->piggyUnlockPopUpShown; }
    bool IsPiggyFullPopUpShown() const { return piggyBankModel && piggyBankModel->piggyFullPopUpShown; }

    void ScheduleNotification();
    void OnPiggyPurchaseSuccess();
    void EmptyPiggyBank();
    void ResetNetCoinsAdded() { NetCoinsAdded = 0; }
    void SetPiggyUnlockStatus();
    void SetPiggyFullPopUpShown();
    void SetPiggyEndPopUpShown();
    void EnableForTesting();

private:
    void QelUpdate() override;

    bool eventEnded = false;
};

} // namespace zorbel
