#include "foundation/ui/canvas/FrostOverlay.h"

#include "foundation/ui/layout/QelUILib.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

#include <algorithm>

namespace zorbel {

COMPONENT(FrostOverlay);

void FrostOverlay::OnCreate() {
    Owner().EnsureRect();
    Owner().GetOrAddComponent<Image>()->color = overlayColor;
    canvasGroup = Owner().GetOrAddComponent<CanvasGroup>();
    if (!frostPanel)
        MakeFrostPanel();
    QelSingleton::OnCreate();
    offsetMinY = -QelUILib::MinUIOffset();
    offsetMaxY = -QelUILib::MaxUIOffset();
}

void FrostOverlay::MakeFrostPanel() {
    frostPanel = SceneObject::Create("frost", Owner());
    frostPanel->SetActive(false);
    frostPanel->EnsureRect().Fill();
    frostPanel->SetLocalScale(maxFrostScale);
    const auto image = frostPanel->AddComponent<Image>();
    image->sprite = Sprite::Find("Frost_Overlay_New");
    image->type = ImageType::Sliced;
}

void FrostOverlay::OnEnable() {
    if (showOnEnable)
        Show();
}

void FrostOverlay::OnFrame() {
    // A pop-up that is destroyed without closing must not leave the screen blocked.
    if (std::erase_if(popUps, [](const Ref<SceneObject>& popup) { return !popup; }) > 0)
        FollowLastPopUp();
}

void FrostOverlay::ReportOpen(Ref<SceneObject> popup) {
    if (!popup || std::ranges::find(popUps, popup) != popUps.end())
        return;
    popUps.push_back(popup);
    UpdateSiblingIndex(popup);
    if (popUps.size() == 1)
        Show();
}

void FrostOverlay::ReportClose(Ref<SceneObject> popup) {
    std::erase(forgotten, popup);
    if (popUps.empty() || !popup)
        return;
    std::erase(popUps, popup);
    FollowLastPopUp();
}

bool FrostOverlay::HasOpenPopups() const {
    return std::ranges::any_of(popUps, [](const Ref<SceneObject>& popup) { return popup && popup->IsActive(); });
}

void FrostOverlay::FollowLastPopUp() {
    popUps.empty() ? Close() : UpdateSiblingIndex(popUps.back());
}

void FrostOverlay::UpdateSiblingIndex(Ref<SceneObject> popup) {
    if (!popup) {
        ResetFrostOverlay();
        return;
    }
    SceneObject& overlay = Owner();
    if (overlay.Parent() != popup->Parent())
        overlay.SetParent(popup->Parent(), Keep::Local);
    overlay.SetLocalPosition(Vec3(0));
    overlay.SetLocalScale(1);
    overlay.EnsureRect().Fill();
    overlay.EnsureRect().SetOffsets(offsetMinY, offsetMaxY);
    const int place = popup->SiblingIndex();
    overlay.SetSiblingIndex(overlay.SiblingIndex() < place ? place - 1 : place);
}

void FrostOverlay::Show() {
    isActive = true;
    Owner().SetActive(true);
    CancelTween();
    canvasGroup->alpha = 0;
    tweenIdAlpha = Tween::Alpha(this, maxBGAlpha, showTime).SetRealTime().Id();
    frostPanel->SetLocalScale(maxFrostScale);
    frostPanel->SetActive(true);
    tweenIdScale = Tween::Scale(*frostPanel, 1.f, showTime).SetRealTime().Id();
}

void FrostOverlay::Close() {
    CancelTween();
    canvasGroup->alpha = 1;
    tweenIdAlpha = Tween::Alpha(this, 0, closeTime).SetRealTime().Id();
    frostPanel->SetLocalScale(1);
    tweenIdScale = Tween::Scale(*frostPanel, maxFrostScale, closeTime)
                       .SetRealTime()
                       .OnComplete(this, [this] { ResetFrostOverlay(); })
                       .Id();
}

void FrostOverlay::ResetFrostOverlay() {
    if (!std::exchange(isActive, false))
        return;
    forgotten = std::exchange(popUps, {});
    Owner().SetActive(false);
    Owner().SetParent(nullptr, Keep::Local);
    KeepAcrossLoads(Owner());
    CancelTween();
}

void FrostOverlay::FollowLastingPopups() {
    for (const Ref<SceneObject>& popup : std::exchange(forgotten, {}))
        if (popup && popup->IsActive())
            ReportOpen(popup);
}

void FrostOverlay::CancelTween() {
    Tween::Cancel(tweenIdAlpha);
    Tween::Cancel(tweenIdScale);
}

} // namespace zorbel
