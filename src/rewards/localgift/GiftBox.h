#pragma once

#include "gamedata/inventory/GiftReward.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace zorbel {

class Animator;
class Button;
class FreeGiftUI;
class Image;
class QelText;

/// One animated gift box. In the free-gift dialog the player taps it to open it; the gift overlay of a video lets it
/// open by itself. Its animator has the bools "reveal", "reveal_without_flash" and "reveal_video", and its clips raise
/// the events that hand the gift over.
class GiftBox : public Component {
public:
    MaybeRef<FreeGiftUI> freeGiftUI;
    Ref<Animator> animController;
    Ref<SceneObject> rewardObj;
    Ref<Image> rewardImage;
    Ref<QelText> rewardQuantityText;
    Ref<Button> button;
    Ref<Image> lidImg, frontImg, backImg;
    FIELDS(freeGiftUI, animController, rewardObj, rewardImage, rewardQuantityText, button, lidImg, frontImg, backImg)

    static constexpr int LID_BEHIND_FRONT = 3, LID_IN_FRONT = 4;

    void SetupBox(Rect lidRect, const Sprite& lidSprite, Rect frontRect, const Sprite& frontSprite, Rect backRect,
                  const Sprite& backSprite, bool changeLidOrder = false);
    void Spawn();
    void Reset();
    void SetReward(int index, const GiftReward& giftReward);
    void ShowUncollectedReward();
    void SetInteractable(bool value);
    int MyRewardIndex() const { return myRewardIndex; }
    bool Collected() const { return collected; }

    void OnCollectReward();
    void AutoGiftBox(const Sprite& rewardSprite, Action callback);
    void AutoGiftBox(Action intermediate, Action final);

    void AnimEvent_GiveSelectedReward();
    void AnimEvent_ShowUncollectedReward();
    void AnimEvent_Reveal_VideoShowReward();
    void AnimEvent_Reveal_VideoFinished();
    ACTIONS(OnCollectReward, AnimEvent_GiveSelectedReward, AnimEvent_ShowUncollectedReward,
            AnimEvent_Reveal_VideoShowReward, AnimEvent_Reveal_VideoFinished)

private:
    void OnCreate() override;
    Routine RevealByItself();

    int myRewardIndex = -1;
    bool collected = false;
    Action callback, intermediateCB;
};

} // namespace zorbel
