/*
 * Takes a tap on a map button through to a video and pays the amount drawn beforehand, then draws
 * the next one. Offer either starts the video at once or hands that step to the pre-roll, and the
 * video's callback pays only while the owner still stands. The callbacks hold a raw `this`, which
 * the same owner check guards, since the record is a member of its button.
 */
#include "services/ads/offers/MapVideoGift.h"

#include "foundation/QelSetting.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelRandom.h"
#include "gamedata/config/AppConfig.h"
#include "rewards/GiftManager.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/RewardedVideoPreRoll.h"
#include "shell/map/popups/ShowAdPopup.h"

#include <optional>

namespace zorbel {

void MapVideoGift::DrawAmount(const MaybeRef<QelText>& coins) {
    // Declared outside the `if` so that the stream stays in use until the pick below is done.
    std::optional<Random::DrawingAside> aside;
    if (ownDraws)
        aside.emplace(Random::Stream("map video gift"));
    gemsToAward = QelRandom::pickRandom(AppConfig::GoldGiftRewardedVideo);
    if (coins)
        coins->Set(std::to_string(gemsToAward));
}

void MapVideoGift::Offer(const Ref<Component>& owner, bool preRollEnabled, const MaybeRef<QelText>& coins) {
    if (preRollEnabled && QelSetting::Instance()->userSetting.rewardedPreRoll) {
        // Made at the first tap that needs it and kept for later ones. Where it can't be made, the
        // tap falls through to the video.
        if (!preRoll && ShowAdPopup::HasInstance())
            preRoll = RewardedVideoPreRoll::Make(ShowAdPopup::Instance()->PopUpUIParent);
        if (preRoll) {
            // This record lives in its button, so it is there for as long as `owner` is.
            preRoll->Show(
                [this, owner, coins] {
                    if (owner)
                        WatchVideo(owner, coins);
                },
                RewardedVideoGiftType::Coin);
            return;
        }
    }
    WatchVideo(owner, coins);
}

void MapVideoGift::WatchVideo(const Ref<Component>& owner, const MaybeRef<QelText>& coins) {
    AdvManager::Instance()->ShowRewardedVideo(LOCATION, [this, owner, coins] {
        // The map may have been left while the video played.
        if (owner)
            Reward(coins);
    });
}

void MapVideoGift::Reward(const MaybeRef<QelText>& coins) {
    if (preRoll && preRoll->Owner().IsActive())
        preRoll->Owner().SetActive(false);
    // Paid before the redraw, which overwrites `gemsToAward`: with 3 on offer, 3 are given and
    // only then is a new amount picked.
    GiftManager::Instance()->GiveGift(GiftReward(GiftType::GEMS, gemsToAward, ReasonLabel::RewardedVideo));
    DrawAmount(coins);
}

} // namespace zorbel
