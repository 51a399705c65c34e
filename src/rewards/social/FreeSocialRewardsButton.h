#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/ui/Label.h"
#include "rewards/social/SocialReward.h"

namespace zorbel {

class QelButtonInteractable;
class QelText;

/// The store page's button that opens the social rewards for lives or for coins, and tells whether any can be earned.
class FreeSocialRewardsButton : public Component {
public:
    Ref<SceneObject> content;
    RewardType reward = RewardType::GOLD;
    Ref<QelButtonInteractable> button;
    MaybeRef<QelText> rewardText, freeText;
    Material locked{.grey = 1}, unLocked;
    FontMaterial textLocked, textUnlocked;
    bool hideObj = false;
    FIELDS(content, reward, button, rewardText, freeText, locked, unLocked, textLocked, textUnlocked, hideObj)

    void ButtonClicked();
    ACTIONS(ButtonClicked)

    void CheckRewardsAvailable();
    void SetActive(bool enabled);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnRewardStatusChanged();
};

} // namespace zorbel
