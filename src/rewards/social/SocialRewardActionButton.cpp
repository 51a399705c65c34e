/*
 * Keeps one button of the social pop-up in step with what its action is worth. InitGems or
 * InitLife chooses the currency and stores the reward, and Check then draws the button from that
 * reward, the rewarder's rules and whether a reward already waits. Check is also hooked to
 * RewardStatusChanged and, for the video button, to the loading of a video. A click passes the
 * action and the stored reward to QelSocialRewarder.
 */
#include "rewards/social/SocialRewardActionButton.h"

#include "accounts/social/FacebookManager.h"
#include "foundation/device/QelReachability.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/utility/QelStringLib.h"
#include "gamedata/inventory/ItemManager.h"
#include "gamedata/progress/UnlockManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/QelGiftExtensions.h"
#include "rewards/social/QelSocialRewarder.h"
#include "rewards/social/SocialRewardsUI.h"
#include "services/ads/AdController.h"
#include "shell/dialogs/QelDialog.h"

namespace zorbel {

COMPONENT(SocialRewardActionButton);

int SocialRewardActionButton::MyLifeRewards(RewardAction action) {
    switch (action) {
    case RewardAction::FB_LOGIN: return 6;
    case RewardAction::FB_INVITE:
    case RewardAction::FB_POST:
    case RewardAction::TWITTER_POST: return 1;
    case RewardAction::WATCH_VIDEO:
        // Both conditions are needed: with even one life left the video is worth 0, and Check
        // greys a button whose quantity is below 1.
        return UnlockManager::MaxLevelUnlocked() >= UnlockManager::REWARD_AD_LEVEL() && ItemManager::Lifes == 0 ? 1 : 0;
    default: return 0;
    }
}

void SocialRewardActionButton::OnCreate() {
    QelButtonInteractable::OnCreate();
    SocialRewardsUI::RewardStatusChanged.AddOnce(this, &SocialRewardActionButton::Check);
    if (action == RewardAction::WATCH_VIDEO)
        AdController::OnRewardedVideoLoaded.AddOnce(this, &SocialRewardActionButton::Check);
}

void SocialRewardActionButton::OnDestroy() {
    SocialRewardsUI::RewardStatusChanged.Remove(this, &SocialRewardActionButton::Check);
    AdController::OnRewardedVideoLoaded.Remove(this, &SocialRewardActionButton::Check);
    ItemManager::LifeChanged.Remove(this, &SocialRewardActionButton::OnLifeChanged);
    QelButtonInteractable::OnDestroy();
}

void SocialRewardActionButton::InitGems() {
    reward = {RewardType::GOLD, QelSocialRewarder::Instance()->GetCoinReward(action)};
    hasReward = true;
    rewardImg->sprite = QelGiftExtensions::GiftIcon(GiftType::GEMS);
    Check();
    // While coins are on offer, a change of lives must not reach OnLifeChanged, which would
    // overwrite the coin reward with lives.
    if (isLifeEventAdded) {
        ItemManager::LifeChanged.Remove(this, &SocialRewardActionButton::OnLifeChanged);
        isLifeEventAdded = false;
    }
}

void SocialRewardActionButton::InitLife() {
    if (!isLifeEventAdded) {
        ItemManager::LifeChanged.AddOnce(this, &SocialRewardActionButton::OnLifeChanged);
        isLifeEventAdded = true;
    }
    OnLifeChanged();
}

// The worth is worked out afresh here because that of the video depends on the current number of
// lives.
void SocialRewardActionButton::OnLifeChanged() {
    reward = {RewardType::LIFE, MyLifeRewards(action)};
    hasReward = true;
    rewardImg->sprite = QelGiftExtensions::GiftIcon(GiftType::LIFE);
    Check();
}

void SocialRewardActionButton::Check() {
    // Check can be called by an event before InitGems or InitLife has run; the reward then still
    // holds its default of one life, which must not be drawn.
    if (!hasReward || !QelSocialRewarder::HasInstance())
        return;
    // Undoes the collected look of an earlier call, so the tick stays only if the login test below
    // still holds.
    rewardImg->Owner().SetActive(true);
    if (tickObj)
        tickObj->SetActive(false);
    const bool off = !QelSocialRewarder::Instance()->IsAvailable(action) || reward.quantity < 1 ||
                     SocialRewardsUI::IsRewardPending();
    if (const auto button = parentButton->GetComponent<Button>())
        button->SetInteractable(!off);
    for (const auto& part : {rewardButton, rewardImage})
        if (const auto image = part->GetComponent<Image>())
            image->material = off ? grayscale : Material{};
    rewardQuantity->SetFontMaterial(off ? deactiveMat : activeMat);
    rewardQuantity->Set(QelStringLib::getNumberString(reward.quantity, false));
    // A login already granted replaces the picture and the number with a tick and a word; whether
    // the button can be pressed was settled above.
    if (action == RewardAction::FB_LOGIN && FacebookManager::Instance()->HasGrantedFriendsPermissions()) {
        rewardImg->Owner().SetActive(false);
        if (tickObj)
            tickObj->SetActive(true);
        rewardQuantity->Set(TextStrings::Get(TextId::ID_COLLECTED));
    }
    rewardQuantity->Owner().SetActive(true);
}

void SocialRewardActionButton::OnClick() {
    QelButtonInteractable::OnClick();
    if (QelReachability::Instance()->IsOffline()) {
        QelDialog::Instance()->Show({.text = TextStrings::Get(TextId::ID_NO_INTERNET), .title = "Zorbel"});
        return;
    }
    QelSocialRewarder::Instance()->Act(action, reward);
    if (action != RewardAction::WATCH_VIDEO)
        Check();
}

} // namespace zorbel
