#pragma once

#include "foundation/QelSingleton.h"
#include "gamedata/inventory/GiftReward.h"
#include "platform/core/Math.h"
#include "rewards/Roulette.h"

#include <optional>
#include <utility>
#include <vector>

namespace zorbel {

/// The one way by which rewards reach the inventory. A gift flies to its counter when the scene has a `GiftUI` and time
/// runs at its normal speed, and is added at once otherwise. Either way the callback runs once, after the last gift has
/// been added. It also draws the random gifts of the wheels and chests.
class GiftManager : public QelSingleton<GiftManager> {
public:
    using GiftType = zorbel::GiftType;
    using GiftReward = zorbel::GiftReward;

    // Giving

    /// Adds the gift to the inventory, with no flight.
    void AwardGiftImmediately(const GiftReward& mygift);

    void GiveGift(const GiftReward& mygift, std::optional<Vec3> initialPos = {}, Action onAwarded = {},
                  bool unscaledTime = false);
    void GiveGift(const GiftReward& mygift, bool isTourneyReward, bool isLastReward,
                  std::optional<Vec3> initialPos = {}, Action onAwarded = {});
    /// A gift of the monthly pass, which has an icon of its own.
    void GiveZidivuvIrirGift(const GiftReward& mygift, std::optional<Vec3> initialPos = {}, Action onAwarded = {});
    void GiveGifts(const std::vector<GiftReward>& myGiftsList, Action onRewarded = {}, float yPos = 0,
                   bool unscaledTime = false);
    void GiveGiftsInBurst(const std::vector<GiftReward>& myGiftsList, Vec3 initialPos, Action onAwarded = {},
                          std::optional<Vec3> secPos = {});
    void GiveGiftInSequence(const std::vector<GiftReward>& myGiftsList, Vec3 initialPos, bool highLight = false,
                            std::optional<float> delayInSeq = {}, Action onAwarded = {});

    void AddGems(int gems, ReasonLabel label, std::optional<Vec3> initialPos = {});
    void AddLife(int life, ReasonLabel label);
    void GiveBubbleChestReward(Vec3 transformPos, Action callback);
    /// One fuel, if the player has raids and a village; the callback runs in any case.
    void GiveRaidFuelReward(Vec3 transformPos, Action callback);

    // Drawing. These only make the record; the caller gives it.

    /// One of a kind that the player can use, favouring boosts that are running low.
    GiftReward GetRandomGift(bool includeJackpot = false, bool includeCoins = true, bool includeLife = true,
                             bool includeInfiniteLife = false);
    /// The same with a fixed weight for each unlocked boost.
    GiftReward GetRandomGift(int weightage, bool includeJackpot = false, bool includeCoins = true,
                             bool includeLife = true, bool includeInfiniteLife = false);
    GiftReward GetLocalGift(ReasonLabel reasonLabel);
    GiftReward GetGameWinVideoGiftBoxReward();
    GiftReward GetKeyRushReward(ReasonLabel label);
    GiftReward GetNeverlandReward(int quantity, ReasonLabel reasonLabel);

    /// Chooses the roulette's odds: the first few spins are generous.
    void UpdateVideoRewardWeightage(int rouletteCounter);
    Roulette GetVideoRouletteReward() const;

    /// Each section of the roulette with its tickets, in the order in which a draw walks them.
    using RouletteWeights = std::vector<std::pair<Roulette, int>>;
    static const RouletteWeights RegularVideoRewardWeightage;
    static const RouletteWeights InitialVideoRewardWeightage;
    /// A section drawn by its tickets; a table without any gives the default section.
    static Roulette DrawRouletteSection(const RouletteWeights& weights);

private:
    void AwardAll(const std::vector<GiftReward>& gifts, const Action& onAwarded);

    RouletteWeights VideoRewardWeightage;
};

} // namespace zorbel
