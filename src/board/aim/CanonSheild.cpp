/*
 * Pops the shield in and out by scaling it, and keeps its muzzle and cannon copy turned like the
 * real cannon. `Show` and `Hide` each cancel the other's tweens before starting their own. Both
 * hide the cannon copy during the pop, and only a finished `Show` brings it back.
 */
#include "board/aim/CanonSheild.h"

#include "board/aim/Canon.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Appearance.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(CanonSheild);

namespace {

constexpr float POP_SECONDS = 0.25f;
/// The muzzle piece's sorting orders.
constexpr int POPPING_IN = 3, POPPING_OUT = 2, BEHIND_CANNON = -1;

} // namespace

void CanonSheild::Show() {
    // Comes before the colours are restored, since a fade from `Hide` that was still running would
    // make the parts transparent again.
    StopTweens();
    for (const auto& part : sheildParts)
        Appearance::SetColor(*part, Color::White());
    canonMuzzleSheild->sortingOrder = POPPING_IN;
    dummyCanon->SetActive(false);
    Owner().SetLocalScale(0);
    Owner().SetActive(true);
    Tween::Scale(this, 1, POP_SECONDS).SetEase(Ease::OutBack).OnComplete(this, [this] {
        canonMuzzleSheild->sortingOrder = BEHIND_CANNON;
        dummyCanon->SetActive(true);
    });
}

void CanonSheild::Hide() {
    StopTweens();
    canonMuzzleSheild->sortingOrder = POPPING_OUT;
    dummyCanon->SetActive(false);
    // Ends at scale 2 with the parts faded out, which is why `Show` sets both scale and colour
    // anew.
    Tween::Scale(this, 2, POP_SECONDS).SetEase(Ease::OutBack).OnComplete(this, [this] { Owner().SetActive(false); });
    for (const auto& part : sheildParts)
        Tween::Tint(part, Color::White().WithAlpha(0), POP_SECONDS);
}

void CanonSheild::StopTweens() {
    Tween::CancelAll(this);
    for (const auto& part : sheildParts)
        Tween::CancelAll(part);
}

void CanonSheild::OnFrame() {
    // Looks for the cannon again each frame until one is found.
    if (!canon && !(canon = SceneObject::FindComponent<Canon>()))
        return;
    canonMuzzleSheild->Owner().SetRotation(canon->Owner().Rotation());
    dummyCanon->SetRotation(canon->Owner().Rotation());
}

} // namespace zorbel
