#pragma once

#include "services/ads/offers/MapVideoGift.h"
#include "shell/map/buttons/MapEventButton.h"

#include <string>

namespace zorbel {

class QelText;

/// A few coins for a video, among the map's event buttons. It stands there while a video is ready.
class RewardedVideoMapButton : public MapEventButton {
public:
    static constexpr const char* LOCATION = MapVideoGift::LOCATION;
    /// The most a player may have spent, in dollars, and still be offered it.
    static constexpr float MAX_SPEND = 500;

    MaybeRef<QelText> coins;
    bool preRollEnabled = true;
    /// Off, the button stays out of the column.
    bool checkVisibility = true;
    /// What appears and goes; the button's own object in the map's column.
    Ref<SceneObject> rewardedVideoGiftObj;
    FIELDS(coins, preRollEnabled, checkVisibility, rewardedVideoGiftObj)

    /// The rules of the map's video gifts: a high enough level, a spend under the cap, a video ready and the player's
    /// consent.
    static bool IsAvailable();
    void CheckVisibility();
    void OnClick() override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    MapVideoGift gift;
};

} // namespace zorbel
