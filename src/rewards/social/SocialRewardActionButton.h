#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "platform/render/Material.h"
#include "platform/ui/Label.h"
#include "rewards/social/SocialReward.h"

namespace zorbel {

class Image;
class QelText;

/// One action of the social pop-up, with what it is worth; greyed while it cannot be rewarded or a reward waits.
class SocialRewardActionButton : public QelButtonInteractable {
public:
    RewardAction action = RewardAction::WATCH_VIDEO;
    Material grayscale{.grey = 1};
    FontMaterial activeMat, deactiveMat;
    Ref<SceneObject> parentButton, rewardButton, rewardImage;
    MaybeRef<SceneObject> tickObj;
    Ref<QelText> rewardQuantity;
    Ref<Image> rewardImg;
    FIELDS(action, grayscale, activeMat, deactiveMat, parentButton, rewardButton, rewardImage, tickObj, rewardQuantity,
           rewardImg)

    void InitGems();
    void InitLife();
    void Check();
    void OnClick() override;
    /// The lives that an action pays.
    static int MyLifeRewards(RewardAction action);

    const SocialReward& Reward() const { return reward; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLifeChanged();

    bool isLifeEventAdded = false;
    SocialReward reward;
    bool hasReward = false;
};

} // namespace zorbel
