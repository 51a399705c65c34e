#pragma once

#include "foundation/QelSingleton.h"
#include "platform/core/DateTime.h"

#include <string>

namespace zorbel {

/// The coin bonanza, which hides coins in the bubbles of every level.
// TODO(events): the event. Until then it never starts.
class CoinBonanzaManager : public QelSingleton<CoinBonanzaManager> {
public:
    /// A payment is in flight.
    bool IsAwardingGift = false;
    int CoinsToAddAfterGameWin = 0;
    int TotalCoinsCollected = 0;
    int TargetCoins = 200;

    bool IsEventLive() const { return false; }
    /// Until the run ends; zero while none is live.
    TimeSpan GetTimeRemaining() const { return {}; }
    bool CanShowEventUnlockPopUp() const { return false; }
    void ShowEventStartPopUp() {}
    void ShowEventInfoPopUp() {}

    void ResetCoinRewardOnNewGameStart() { CoinsToAddAfterGameWin = 0; }
    void LevelStarted() {}
    void IncrementCoins() {}
    /// The level's coins: those collected, of those placed.
    std::string GetProgressText() const { return "0/0"; }
    void AddCoinsOnGameWin() {}
    void MultiplyCoinsOnAdSeen(float /*multiplier*/) {}
    void OnNewLevelComplete() {}
};

} // namespace zorbel
