#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

#include <map>
#include <optional>
#include <string>

namespace zorbel {

/// One run of the coin bonanza.
struct CoinBonanzaEventData {
    DateTime StartTime, EndTime;
    /// The highest level at each payment, and the coins paid for it.
    std::map<int, int> LevelCoinsMap;
    /// The coins of the last first win, stored with it, and the highest level that it opened: the map pays them, also
    /// after a game closed before it was seen.
    int OwedCoins = 0;
    int OwedLevel = 0;
    FIELDS(StartTime, EndTime, LevelCoinsMap, OwedCoins, OwedLevel)

    CoinBonanzaEventData() = default;
    explicit CoinBonanzaEventData(int durationMinutes);
    bool IsLive() const;
    int TotalCollectedCoins() const;
    TimeSpan TotalTimePassed() const;
};

/// The coin bonanza: for two hours every level gets one to four coin bubbles, and a win that opens a new level pays
/// them, more after the win screen's advert. It ends at 200 coins or when its time is over.
class CoinBonanzaManager : public QelSingleton<CoinBonanzaManager> {
public:
    static constexpr const char* PP_EVENT_DATA_KEY = "CoinBonanzaManager.EventData";
    static constexpr const char* PP_EVENT_UNLOCK_POPUP_SHOWN_KEY = "CoinBonanzaManager.UnlockPopUpShown";
    static constexpr int MAX_COINS_TO_GET = 200;
    static constexpr int EVENT_TIME_IN_HOURS = 2;

    std::optional<CoinBonanzaEventData> eventData;
    int TargetCoins = MAX_COINS_TO_GET;
    int TotalCoinsCollected = 0;
    /// A payment is in flight; the map's sequence waits for it.
    bool IsAwardingGift = false;
    int CoinsToAddAfterGameWin = 0;
    int CoinsCollectedInCurrentLevel = 0;
    int targetCoinInCurrentLevel = 0;

    bool IsEventLive() const;
    /// Until the run ends; zero while none is live.
    TimeSpan GetTimeRemaining() const;
    bool CanShowEventUnlockPopUp() const;
    void ShowEventStartPopUp();
    void ShowEventInfoPopUp();

    void ResetCoinRewardOnNewGameStart();
    void LevelStarted();
    void IncrementCoins();
    /// The level's coins: those collected, of those placed.
    std::string GetProgressText() const;
    void AddCoinsOnGameWin();
    void MultiplyCoinsOnAdSeen(float multiplier);
    /// Pays the coins of the won level that opened the highest one, once for each highest level.
    void OnNewLevelComplete();
    /// A first win's coins wait for the map: the highest level is the one it opened, and has no payment yet.
    bool IsPaymentOwed() const;
    void FinishEvent();
    void AddCoinsForTesting();
    void StartEventForTesting();

    void Init() override;
    void Save() override;

private:
    void Pay(int coins);
};

} // namespace zorbel
