/*
 * Runs a stepped introduction over three lists: texts filled in Init, and sprites and positions
 * handed over with each Show. The opening tween's callback calls UpdateInfoPanel, which moves
 * currentInfoIndex from -1 to 0, and a press of Next calls it again for the following step.
 * ShowStep fills the panel from the lists. The last step takes Next away and turns on the overlay
 * button, whose tap runs the caller's callback and then closes the panel.
 */
#include "settings/update/GameUpdateUIV2.h"

#include "foundation/ui/buttons/QelButtonInteractable.h"
#include "foundation/ui/text/QelText.h"
#include "foundation/ui/tweens/TweenMe.h"
#include "localization/TextStrings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "settings/update/PointingHand.h"

#include <algorithm>

namespace zorbel {
namespace {

/// The entry at `index`, or the last one when the list is shorter.
template <class T>
const T* Clamped(const std::vector<T>& list, int index) {
    // An empty list gives null, which ShowStep takes to mean that this part of the panel stays as
    // it is. With two entries, index 5 gives entry 1.
    return list.empty() ? nullptr : &list[std::min<std::size_t>(index, list.size() - 1)];
}

struct HandPlacement {
    float angle;
    bool mirrored;
};

/// The hand stays on the screen's side of the item: it comes from the middle.
HandPlacement PlacementFor(Vec3 position) {
    // An item on either axis lies in no quadrant; angle 0 puts the hand straight to its right.
    if (position.x == 0 || position.y == 0)
        return {0, false};
    // For an item at (2, 3), 225 degrees puts the hand below and to the left of it, towards the
    // origin. An item with a negative x gets the mirrored hand.
    if (position.y > 0)
        return position.x > 0 ? HandPlacement{225, false} : HandPlacement{315, true};
    return position.x > 0 ? HandPlacement{135, false} : HandPlacement{45, true};
}

} // namespace

COMPONENT(GameUpdateUIV2);

void GameUpdateUIV2::Init() {
    titleText->Set(TextStrings::Get(TextId::ID_NEVERLAND_UPDATE_TITLE));
    infoTexts = {TextStrings::Get(TextId::ID_NEVERLAND_UNLOCK)};
    buttonText->Set(TextStrings::Get(TextId::ID_NEXT));
    nextButton->AddOnClick(this, &GameUpdateUIV2::UpdateInfoPanel);
    Owner().SetActive(false);
}

void GameUpdateUIV2::Show(std::vector<Sprite> itemSprites, std::vector<Vec3> itemPositions, Action callback) {
    // Each showing starts afresh: from its first step, with Next usable, and with this caller's action alone.
    overlayButton->Owner().SetActive(false);
    iconSprite->Owner().SetActive(false);
    infoPositions = std::move(itemPositions);
    infoSprites = std::move(itemSprites);
    // UpdateInfoPanel counts up before it shows anything, so -1 makes its first call show step 0.
    currentInfoIndex = -1;
    SetNextEnabled(true);
    buttonText->Set(TextStrings::Get(TextId::ID_NEXT));
    Owner().SetActive(true);
    tweenMe->Show([this] {
        iconSprite->Owner().SetActive(true);
        UpdateInfoPanel();
    });
    // The panel is reused, so without this the handlers of earlier showings would run their
    // callbacks too.
    overlayButton->RemoveOnClick(this);
    overlayButton->AddOnClick(this, [this, callback = std::move(callback)] {
        if (callback)
            callback();
        Close();
    });
    // Three sprites, two positions and one text make three steps; the third shows sprite 2,
    // position 1 and text 0.
    maxLength = static_cast<int>(std::max({infoTexts.size(), infoPositions.size(), infoSprites.size()}));
}

void GameUpdateUIV2::UpdateInfoPanel() {
    if (++currentInfoIndex >= maxLength) {
        Close();
        return;
    }
    ShowStep(currentInfoIndex);
}

void GameUpdateUIV2::ShowStep(int index) {
    if (const auto position = Clamped(infoPositions, index))
        UpdateHandPosition(*position);
    if (const auto sprite = Clamped(infoSprites, index))
        iconSprite->sprite = *sprite;
    if (const auto text = Clamped(infoTexts, index))
        descriptionText->Set(*text);
    // A lone step is first and last at once, so it comes up with Play and the overlay button on.
    const bool isLast = index == maxLength - 1;
    if (isLast) {
        buttonText->Set(TextStrings::Get(TextId::ID_PLAY));
        SetNextEnabled(false);
        overlayButton->Owner().SetActive(true);
    } else {
        buttonText->Set(TextStrings::Get(TextId::ID_NEXT));
    }
}

void GameUpdateUIV2::SetNextEnabled(bool enabled) {
    nextButton->Owner().SetActive(enabled);
    nextButton->SetEnabled(enabled);
    if (const auto button = nextButton->GetButton())
        button->SetInteractable(enabled);
}

void GameUpdateUIV2::Close() {
    tweenMe->Close([this] { Owner().SetActive(false); });
}

void GameUpdateUIV2::UpdateHandPosition(Vec3 position) {
    overlay->SetPosition({position.x, position.y, 0});
    const HandPlacement placement = PlacementFor(position);
    pointingHand->Set(placement.angle, HAND_RADIUS);
    // The mirroring is set, not flipped, so that two steps on the left leave the hand as one does.
    SceneObject& hand = pointingHand->Owner();
    const Vec3 scale = hand.LocalScale();
    hand.SetLocalScale({std::abs(scale.x) * (placement.mirrored ? -1.f : 1.f), scale.y, scale.z});
}

} // namespace zorbel
