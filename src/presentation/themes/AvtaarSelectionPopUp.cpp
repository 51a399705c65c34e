/*
 * Builds a grid of avatar cells once, previews the chosen avatar and writes each choice into the
 * user settings. Each cell is given a reference back to the pop-up. A choice arrives through
 * OnAvtaarClick or OnAnimatedAvtaarClick, which clear the old mark, store the id, raise the event,
 * swap the preview and mark the new cell. Building and choosing share `selectedAvtaar`, so the
 * first tap can clear the mark set while the grid was built.
 */
#include "presentation/themes/AvtaarSelectionPopUp.h"

#include "accounts/profile/AvtaarView.h"
#include "foundation/QelSetting.h"
#include "foundation/ui/tweens/PlaneTweener.h"
#include "foundation/ui/widgets/QelToast.h"
#include "localization/TextStrings.h"
#include "platform/animation/Skeleton.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollView.h"
#include "presentation/animation/SkeletonDataLoader.h"
#include "shell/SpriteLoader.h"
#include "story/pass/ZidivuvIrirManager.h"

namespace zorbel {

COMPONENT(AvtaarSelectionPopUp);
COMPONENT(AnimatedAvtaarView);

namespace {

constexpr float SCROLL_TO_TOP_DELAY = 0.1f;

QelSetting::UserSetting& Setting() {
    return QelSetting::Instance()->userSetting;
}

} // namespace

// ---- The chooser

void AvtaarSelectionPopUp::Show(int savedAvtaarId) {
    Initialize(savedAvtaarId);
    GetComponent<PlaneTweener>()->Show();
}

void AvtaarSelectionPopUp::Initialize(int savedAvtaarId) {
    // Later calls change nothing, even when they bring another id.
    if (isInitialized)
        return;
    // Both previews start hidden, and a cell whose id matches `savedAvtaarId` turns its own kind
    // on. Without a match neither shows.
    profileImage->Owner().SetActive(false);
    avtaarGraphic->Owner().SetActive(false);
    if (ZidivuvIrirManager::Instance()->IsEventStarted())
        AddAnimatedCell(savedAvtaarId);
    AddStaticCells(savedAvtaarId);
    // The cells made in this call may not be laid out yet, so the scroll to the top, position 1,
    // waits a moment.
    Tween::Delay(this, SCROLL_TO_TOP_DELAY, [this] { scrollRect->SetVerticalNormalizedPosition(1); });
    isInitialized = true;
}

void AvtaarSelectionPopUp::AddAnimatedCell(int savedAvtaarId) {
    const auto cell = Instantiate(AnimatedAvtaarViewReference, Holder);
    cell->selectionPopUp = this;
    // This sets the cell's `Id`, so it must come before the comparison below.
    cell->SetAnimatedIcon(ZidivuvIrirManager::Instance()->GetAnimatedCharacter());
    const bool chosen = savedAvtaarId == cell->Id;
    if (chosen) {
        ShowAnimatedPreview(cell->Id);
        Mark(cell->Selection);
    }
    cell->Selection->SetActive(chosen);
    cell->Owner().SetActive(true);
}

void AvtaarSelectionPopUp::AddStaticCells(int savedAvtaarId) {
    for (const auto& avatar : SpriteLoader::Instance()->PlayerProfileAvtaars) {
        const auto cell = Instantiate(AvtaarViewReference, Holder);
        cell->selectionPopUp = this;
        cell->SetAvtaarImage(avatar.Sprite, avatar.Color, avatar.Id);
        const bool chosen = savedAvtaarId == avatar.Id;
        if (chosen) {
            profileImage->sprite = avatar.Sprite;
            profileImage->Owner().SetActive(true);
            Mark(cell->Selection);
        }
        cell->Selection->SetActive(chosen);
        cell->Owner().SetActive(true);
    }
}

void AvtaarSelectionPopUp::OnAvtaarClick(const Ref<AvtaarView>& cell) {
    if (selectedAvtaar)
        selectedAvtaar->SetActive(false);
    Setting().AvtaarId = cell->Id;
    // Choosing a still picture drops the animated choice. The other way round,
    // OnAnimatedAvtaarClick leaves `AvtaarId` alone, so the last still picture stays in the
    // settings.
    Setting().AnimatedAvtaarId = ZidivuvIrirManager::NO_ANIMATED_CHARACTER;
    // Both ids must be stored by now, because listeners such as CharacterThemeIcon read them from
    // the settings.
    OnAvtaarIdUpdate.Raise();
    profileImage->sprite = cell->Avtaar->sprite;
    profileImage->Owner().SetActive(true);
    avtaarGraphic->Owner().SetActive(false);
    Mark(cell->Selection);
}

void AvtaarSelectionPopUp::OnAnimatedAvtaarClick(const Ref<AnimatedAvtaarView>& cell) {
    if (selectedAvtaar)
        selectedAvtaar->SetActive(false);
    Setting().AnimatedAvtaarId = cell->Id;
    OnAvtaarIdUpdate.Raise();
    profileImage->Owner().SetActive(false);
    ShowAnimatedPreview(cell->Id);
    Mark(cell->Selection);
}

void AvtaarSelectionPopUp::ShowAnimatedPreview(int id) {
    avtaarGraphic->Owner().SetActive(true);
    SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(id, avtaarGraphic);
}

void AvtaarSelectionPopUp::Mark(const Ref<SceneObject>& mark) {
    mark->SetActive(true);
    CheckSelection(mark);
}

void AvtaarSelectionPopUp::ClosePopUp() {
    GetComponent<PlaneTweener>()->CloseDestroy();
}

// ---- The animated cell

void AnimatedAvtaarView::SetAnimatedIcon(int id) {
    Id = id;
    SkeletonDataLoader::Instance()->GetAnimatedIconSkeletonDataAsset(id, avtaarGraphic);
    // The lock is set only here, while OnAnimatedIconClick asks about the purchase again at each
    // tap.
    lockObj->SetActive(!ZidivuvIrirManager::Instance()->IsPassPurchased());
}

void AnimatedAvtaarView::OnAnimatedIconClick() {
    const auto pass = ZidivuvIrirManager::Instance();
    // Once the event is over a tap does nothing at all. While it runs, a tap without the pass
    // brings up the message instead of a choice.
    if (!pass->IsEventStarted())
        return;
    if (pass->IsPassPurchased()) {
        if (selectionPopUp)
            selectionPopUp->OnAnimatedAvtaarClick(this);
    } else {
        QelToast::Instance()->Show(TextStrings::Get(TextId::ID_ANIMATED_AVATAR_TAP_ERROR_1), TAP_ERROR_SECONDS);
    }
}

} // namespace zorbel
