/*
 * Drives one box through its animator in two modes. In the dialog, SetReward gives it an index, a
 * tap sets a bool, and the clip's event calls back into FreeGiftUI with that index. In the
 * self-opening mode AutoGiftBox stores callbacks, spawns the box and sets another bool after a
 * delay, and two clip events run the callbacks. In both modes the clip's timing decides when the
 * gift is handed over.
 */
#include "rewards/localgift/GiftBox.h"

#include "foundation/ui/text/QelText.h"
#include "platform/animation/Animator.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "rewards/QelGiftExtensions.h"
#include "rewards/localgift/FreeGiftUI.h"

namespace zorbel {

COMPONENT(GiftBox);

namespace {

constexpr const char* REVEAL = "reveal";
constexpr const char* REVEAL_WITHOUT_FLASH = "reveal_without_flash";
constexpr const char* REVEAL_VIDEO = "reveal_video";
constexpr const char* SPAWN_CLIP = "Spawn";
constexpr float SELF_OPEN_DELAY = 1.25f;

// The rect's x and y serve as the anchored position, its width and height as the size.
void Place(Image& image, Rect rect, const Sprite& sprite) {
    if (const auto place = image.Owner().Rect()) {
        place->SetAnchoredPosition({rect.x, rect.y});
        place->SetSizeDelta({rect.width, rect.height});
    }
    image.sprite = sprite;
}

} // namespace

void GiftBox::OnCreate() {
    myRewardIndex = -1;
}

void GiftBox::SetupBox(Rect lidRect, const Sprite& lidSprite, Rect frontRect, const Sprite& frontSprite, Rect backRect,
                       const Sprite& backSprite, bool changeLidOrder) {
    Place(*lidImg, lidRect, lidSprite);
    Place(*frontImg, frontRect, frontSprite);
    Place(*backImg, backRect, backSprite);
    if (const auto lidGroup = lidImg->Owner().Parent())
        lidGroup->SetSiblingIndex(changeLidOrder ? LID_BEHIND_FRONT : LID_IN_FRONT);
}

void GiftBox::Reset() {
    Owner().SetActive(false);
    Owner().SetLocalAngle(0);
    collected = false;
    myRewardIndex = -1;
}

void GiftBox::Spawn() {
    Owner().SetActive(true);
    // Reveal bools left from the last use are cleared before the clip restarts, or the animator
    // could go straight on to a reveal.
    for (const char* flag : {REVEAL, REVEAL_WITHOUT_FLASH, REVEAL_VIDEO})
        animController->SetBool(flag, false);
    animController->Restart(SPAWN_CLIP);
}

void GiftBox::SetReward(int index, const GiftReward& giftReward) {
    myRewardIndex = index;
    rewardQuantityText->Set(giftReward.GetRewardText());
    rewardImage->sprite = QelGiftExtensions::GiftIcon(giftReward.type);
    rewardObj->SetActive(false);
    // Shown again because GiveReward hides both when a flying copy takes their place.
    rewardImage->Owner().SetActive(true);
    rewardQuantityText->Owner().SetActive(true);
}

void GiftBox::ShowUncollectedReward() {
    if (!collected)
        animController->SetBool(REVEAL_WITHOUT_FLASH, true);
}

void GiftBox::SetInteractable(bool value) {
    button->SetInteractable(value);
}

void GiftBox::OnCollectReward() {
    // The first tap wins: OnSelectReward below turns Collecting() on, so later taps are ignored. A
    // box with no dialog ignores taps too.
    if (!freeGiftUI || freeGiftUI->Collecting())
        return;
    animController->SetBool(REVEAL, true);
    freeGiftUI->OnSelectReward();
}

void GiftBox::AnimEvent_ShowUncollectedReward() {
    rewardObj->SetActive(true);
}

void GiftBox::AnimEvent_GiveSelectedReward() {
    if (freeGiftUI)
        freeGiftUI->GiveReward(myRewardIndex, Owner().Position());
    animController->SetBool(REVEAL, false);
    collected = true;
}

void GiftBox::AutoGiftBox(const Sprite& rewardSprite, Action onOpened) {
    // A callback left from an earlier use must not run at this opening.
    intermediateCB = {};
    rewardImage->Owner().SetActive(static_cast<bool>(rewardSprite));
    if (rewardSprite)
        rewardImage->sprite = rewardSprite;
    callback = std::move(onOpened);
    Spawn();
    StartRoutine(RevealByItself());
}

void GiftBox::AutoGiftBox(Action intermediate, Action final) {
    AutoGiftBox(Sprite{}, std::move(final));
    // Set after the call above, which clears it; the reveal waits 1.25 seconds, so the callback is
    // in place in time.
    intermediateCB = std::move(intermediate);
}

Routine GiftBox::RevealByItself() {
    co_await Seconds(SELF_OPEN_DELAY);
    animController->SetBool(REVEAL_VIDEO, true);
}

void GiftBox::AnimEvent_Reveal_VideoShowReward() {
    if (intermediateCB)
        intermediateCB();
}

void GiftBox::AnimEvent_Reveal_VideoFinished() {
    if (callback)
        callback();
}

} // namespace zorbel
