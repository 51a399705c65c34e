/*
 * Offers the dialog's chosen boost for a video and loads it into the level's cannon. SetBoostType
 * stores the boost and decides whether the offer shows; a tap plays the video, and Reward closes
 * the dialog and reveals the boost through the gift overlay where the scene has one.
 */
#include "services/ads/offers/RewardedAdBoost.h"

#include "gamedata/Extensions.h"
#include "play/GameplayController.h"
#include "play/boosts/BoostDialogUI.h"
#include "services/ads/AdvManager.h"
#include "services/ads/offers/GiftOverlay.h"
#include "shell/SpriteLoader.h"

namespace zorbel {

COMPONENT(RewardedAdBoost);

namespace {

constexpr float BOOST_LOAD_SPEED = 2;

} // namespace

bool RewardedAdBoost::CanPay(BoostType boost) {
    return GameplayController::HasInstance() && Extensions::IsGameplayBoost(boost);
}

void RewardedAdBoost::SetBoostType(BoostType boost) {
    myBoost = boost;
    // Only a boost that loads into a level's cannon can be paid for with a video.
    Owner().SetActive(CanPay(boost) && AdvManager::Instance()->HasRewardedVideo());
}

void RewardedAdBoost::onButtonClick() {
    AdvManager::Instance()->ShowRewardedVideo(LOCATION, [self = Ref(this)] {
        if (self)
            self->Reward();
    });
}

void RewardedAdBoost::Reward() {
    if (BoostDialogUI::HasInstance())
        BoostDialogUI::Instance()->ClosePressed();
    // Holds its own copy of the boost and looks the level up again when it runs, since the overlay
    // calls it later, when this component or the level may be gone.
    const auto load = [boost = myBoost] {
        if (GameplayController::HasInstance())
            GameplayController::Instance()->LoadBoostBubble(boost, BOOST_LOAD_SPEED);
    };
    if (GiftOverlay::HasInstance())
        GiftOverlay::Instance()->Show(SpriteLoader::Instance()->GetBoostIconSprite(myBoost), load);
    else
        load();
}

} // namespace zorbel
