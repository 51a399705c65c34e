#pragma once

#include "foundation/QelSingleton.h"

namespace zorbel {

/// The piggy bank, which won levels fill and a purchase empties.
// TODO(store): the bank and its pop-ups. Until then it never opens.
class GoldPiggyBankManager : public QelSingleton<GoldPiggyBankManager> {
public:
    /// What the last win put in.
    int CoinsToAddAfterGameWin = 0;

    static bool IsUnlocked() { return false; }
    bool IsFreePiggyBank() const { return false; }
    bool IsPiggyBankFull() const { return false; }
    bool IsHighlightedForFull() const { return false; }
    bool IsExpired() const { return false; }
    bool IsFinalOfferSaw() const { return false; }
    bool IsTutorialShown() const { return false; }
    bool CanShowPiggyUI() const { return false; }
    bool CanShowSpecialDeal() const { return false; }

    void ResetCoinRewardOnNewGameStart() { CoinsToAddAfterGameWin = 0; }
    void AddCoinsOnGameWin(int /*stars*/) {}
    void AddCoins(int /*coins*/) {}
    void MultiplyCoinsOnAdSeen(float /*multiplier*/) {}

    void ShowTutorial() {}
    /// The piggy was broken by a purchase, or for free; the player gets its coins when `rewardUser`.
    // TODO(store): give the piggy's coins and replace it with the next.
    void OnPiggyPurchaseSuccess(bool /*rewardUser*/) {}
    void ShowPiggyBankUI(Ref<SceneObject> /*parent*/) {}
    void ShowPiggyBankDealUI(Ref<SceneObject> /*parent*/) {}
};

} // namespace zorbel
