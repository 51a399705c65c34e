/*
 * Keeps a store button in step with the rewards on offer. Each status change, and for the life
 * button each change of lives, runs CheckRewardsAvailable again, which works out the state anew
 * and stores none. A reward waiting to be collected comes first, then whether anything can be
 * earned, then the coin total or the room for lives. The coin button shows its state through
 * SetActive, the life button by showing or hiding its content.
 */
#include "rewards/social/FreeSocialRewardsButton.h"

#include "foundation/QelLog.h"
#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "gamedata/inventory/ItemManager.h"
#include "localization/TextStrings.h"
#include "platform/ui/Image.h"
#include "rewards/social/QelSocialRewarder.h"
#include "rewards/social/SocialRewardsUI.h"

namespace zorbel {

COMPONENT(FreeSocialRewardsButton);

namespace {

constexpr Color UNLOCKED_TEXT{0, 61 / 255.f, 0, 1}, LOCKED_TEXT{1, 1, 1, 1};

} // namespace

void FreeSocialRewardsButton::OnEnable() {
    SocialRewardsUI::RewardStatusChanged.AddOnce(this, &FreeSocialRewardsButton::OnRewardStatusChanged);
    CheckRewardsAvailable();
    if (reward == RewardType::LIFE)
        ItemManager::LifeChanged.AddOnce(this, &FreeSocialRewardsButton::CheckRewardsAvailable);
}

void FreeSocialRewardsButton::OnDisable() {
    SocialRewardsUI::RewardStatusChanged.Remove(this, &FreeSocialRewardsButton::OnRewardStatusChanged);
    ItemManager::LifeChanged.Remove(this, &FreeSocialRewardsButton::CheckRewardsAvailable);
}

void FreeSocialRewardsButton::OnRewardStatusChanged() {
    QelLog::Info("On Reward status changed");
    CheckRewardsAvailable();
}

void FreeSocialRewardsButton::ButtonClicked() {
    if (SocialRewardsUI::HasInstance())
        SocialRewardsUI::Instance()->Show(reward);
}

void FreeSocialRewardsButton::CheckRewardsAvailable() {
    // Returns before the availability checks, so a reward still waiting cannot have its button
    // switched off by them.
    if (SocialRewardsUI::IsCollectButtonActive(reward)) {
        if (reward == RewardType::GOLD && rewardText)
            rewardText->Set(TextStrings::Get(TextId::ID_COLLECT));
        QelLog::Info("Collect button is active");
        return;
    }
    const auto rewarder = QelSocialRewarder::Instance();
    if (!rewarder->IsRewardsAvailable()) {
        if (reward == RewardType::GOLD)
            SetActive(false);
        else
            content->SetActive(false);
        if (rewardText)
            rewardText->Set("");
        return;
    }
    if (reward == RewardType::GOLD) {
        // The draw must come before the total, which adds up the amounts just drawn.
        rewarder->SetCoinReward();
        const int total = rewarder->GetTotalRewardValue();
        if (rewardText)
            rewardText->Set(std::to_string(total));
        // Rewards may be available and still add up to 0 coins, and then the button is off.
        SetActive(total != 0);
        return;
    }
    // Full lives leave nothing to earn, so the content hides until LifeChanged brings another
    // check.
    content->SetActive(!ItemManager::Instance()->IsLifeFull());
}

void FreeSocialRewardsButton::SetActive(bool enabled) {
    // With hideObj the content vanishes; otherwise it stays in view, greyed and not clickable.
    if (hideObj) {
        content->SetActive(enabled);
        return;
    }
    button->SetInteractable(enabled);
    for (const auto& image : content->GetComponentsInChildren<Image>(Search::All))
        image->material = enabled ? unLocked : locked;
    if (const auto own = button->GetComponent<Image>())
        own->material = enabled ? unLocked : locked;
    for (const auto& text : {rewardText, freeText})
        if (text) {
            text->SetFontMaterial(enabled ? textUnlocked : textLocked);
            text->SetColor(enabled ? UNLOCKED_TEXT : LOCKED_TEXT);
        }
}

} // namespace zorbel
