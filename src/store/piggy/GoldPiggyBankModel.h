#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/Fields.h"

namespace zorbel {

/// One piggy bank: the coins in it, its size, and where it stands in its last hour and the offers after it. A piggy
/// without a closing window has the default `AvailableDuration`.
struct GoldPiggyBankModel {
    int Coins = 0;
    int MaxCoin = 0;
    int ExpiredShownNum = 0;
    bool IsExpiredShown = false;
    bool IsFree = false;
    bool IsHighlightedForFull = false;
    bool IsCoinCollected = false;
    DateTime AvailableDuration;
    bool SpecialDealShownWhenHalfFull = false;
    bool SpecialDealShownWhenFull = false;
    FIELDS(Coins, MaxCoin, ExpiredShownNum, IsExpiredShown, IsFree, IsHighlightedForFull, IsCoinCollected,
           AvailableDuration, SpecialDealShownWhenHalfFull, SpecialDealShownWhenFull)

    GoldPiggyBankModel() = default;
    GoldPiggyBankModel(int coins, int maxCoin, bool isFree) : Coins(coins), MaxCoin(maxCoin), IsFree(isFree) {}

    bool IsFull() const { return Coins >= MaxCoin; }
    /// True also for a piggy without a window: ask whether the window has started first.
    bool IsExpired() const;
    bool HasWindow() const { return AvailableDuration != DateTime(); }
    /// The window closes that many seconds from now.
    void SetAvailability(float seconds);
    void AddCoins(int coins);
    void SetSpecialDealShownWhenHalfFull(bool shown) { SpecialDealShownWhenHalfFull = shown; }
    void SetSpecialDealShownWhenFull(bool shown) { SpecialDealShownWhenFull = shown; }
};

} // namespace zorbel
