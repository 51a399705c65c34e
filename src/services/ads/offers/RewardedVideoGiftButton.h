#pragma once

#include "services/ads/offers/MapVideoGift.h"
#include "shell/map/buttons/CancelAutoPlayButton.h"

namespace zorbel {

class QelText;

/// The map's slot of video offers: a few coins for a video while the video roulette rests, the roulette's button once
/// it has rested, and another of our games when no video can be offered. It sits on the coin gift's button.
class RewardedVideoGiftButton : public CancelAutoPlayButton {
public:
    static constexpr const char* RESOURCE_NAME = "RewardedVideoPreRoll";

    MaybeRef<QelText> coins;
    bool preRollEnabled = true;
    /// Off, the slot keeps what it shows.
    bool checkVisibility = true;
    Ref<SceneObject> RewardRouletteButtonReference;
    Ref<SceneObject> rewardedVideoGiftObj;
    Ref<SceneObject> crossPromoObj;
    FIELDS(coins, preRollEnabled, checkVisibility, RewardRouletteButtonReference, rewardedVideoGiftObj, crossPromoObj)

    void CheckVisibility();
    void OnClick() override;
    int GemsToAward() const { return gift.gemsToAward; }

private:
    void OnCreate() override;
    void OnDestroy() override;

    MapVideoGift gift;
};

} // namespace zorbel
