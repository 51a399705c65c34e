#pragma once

#include "foundation/QelSingleton.h"
#include "platform/render/Sprite.h"
#include "rewards/localgift/GiftBoxData.h"

namespace zorbel {

/// The season's pictures for a scene's screens, taken from the season's bundle when the scene starts: the gift boxes,
/// and on the map the picture of the pre-level pop-up and that of the season's reward. The regular look and
/// Christmas have none.
class SeasonEventUIData : public QelSingletonScene<SeasonEventUIData> {
public:
    static constexpr const char* GIFT_BOX_DATA = "GiftBoxData";
    static constexpr const char* PLAY_POPUP_SPRITE = "PlayPopUpSprite";
    static constexpr const char* EVENT_LAUNCH_SPRITE = "EventLaunchSprite";

    GiftBoxData giftBoxData;
    Sprite playPopUpEventSprite;
    Sprite eventLaunchSprite;

    /// Whether the season dresses the gift boxes.
    bool HasGiftBoxes() const { return !giftBoxData.giftBoxes.empty(); }

protected:
    void OnStart() override;
};

} // namespace zorbel
