#pragma once

#include "foundation/QelSingleton.h"
#include "rewards/GiftReward.h"

#include <optional>
#include <vector>

namespace zorbel {

/// Flies gifts to their counters and awards each as it arrives. Features reach it through `GiftManager`.
class GiftUI : public QelSingletonScene<GiftUI> {
public:
    void GiveGift(const GiftReward& mygift, std::optional<Vec3> initialPos = {}, Action onAwarded = {},
                  bool unscaledTime = false, bool giftSound = true, bool isZidivuvIrirGift = false);
    /// A gift of the tourney.
    void GiveGift(const GiftReward& mygift, bool isTourneyReward, bool isLastTourneyReward,
                  std::optional<Vec3> initialPos = {}, Action onAwarded = {}, bool unscaledTime = false,
                  bool giftSound = true);
    void GiveGifts(const std::vector<GiftReward>& myGiftsList, Action callback = {}, float yPos = 0,
                   bool unscaledTime = false);
    void GiveGiftInBurst(const std::vector<GiftReward>& myGiftsList, Vec3 initialPos, std::optional<Vec3> secPos = {},
                         Action onAwarded = {});
    void GiveGiftsInSequence(const std::vector<GiftReward>& myGiftsList, Vec3 initialPos, bool highLight,
                             std::optional<float> delayInSeq, Action onAwarded);
};

} // namespace zorbel
