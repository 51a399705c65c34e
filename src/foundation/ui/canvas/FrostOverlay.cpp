#include "foundation/ui/canvas/FrostOverlay.h"

#include "foundation/ui/layout/QelUILib.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

#include <algorithm>

namespace zorbel {

COMPONENT(FrostOverlay);

namespace {

/// Whether the holder lies in a part of its screen that the canvas draws more over: a masked view, such as a page of
/// the map, with a later sibling of it or of an object above it, such as the map's bars. Elsewhere what a canvas draws
/// after a pop-up's holder stands over the pop-up on purpose, as the rating of an event stands beside its pop-up.
bool IsDrawnOver(const SceneObject& holder) {
    const SceneObject* view = &holder;
    while (view && !view->GetComponent<Mask>() && !view->GetComponent<Canvas>())
        view = view->Parent().Get();
    if (!view || !view->GetComponent<Mask>())
        return false;
    for (const SceneObject* at = view; at && !at->GetComponent<Canvas>(); at = at->Parent().Get()) {
        const auto parent = at->Parent();
        if (!parent)
            return false;
        const auto siblings = parent->ChildrenView();
        const auto after = std::ranges::find(siblings, at);
        if (std::any_of(after + 1, siblings.end(), [](const SceneObject* later) { return later->IsActiveSelf(); }))
            return true;
    }
    return false;
}

} // namespace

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
    Lift(*popup);
}

void FrostOverlay::Lift(SceneObject& popup) {
    Unlift();
    const auto holder = popup.Parent();
    const Canvas* canvas = holder ? Canvas::Of(*holder) : nullptr;
    while (canvas && !canvas->SortsByItself())
        canvas = canvas->Owner().Parent() ? Canvas::Of(*canvas->Owner().Parent()) : nullptr;
    if (!canvas || !IsDrawnOver(*holder))
        return;
    // In the order they are drawn: the frost, the pop-up and what its holder draws over it, such as a lesson's hand
    // that points at one of its buttons, and then what the holder's parent draws over the holder.
    std::vector<Ref<SceneObject>> layers;
    const auto drawnFrom = [&layers](const SceneObject& parent, const SceneObject& first) {
        bool reached = false;
        for (const Ref<SceneObject>& child : parent.Children())
            if ((reached = reached || child.Get() == &first))
                layers.push_back(child);
    };
    drawnFrom(*holder, Owner());
    if (const auto parent = holder->Parent()) {
        drawnFrom(*parent, *holder);
        std::erase(layers, holder);
    }
    // Made in that order, the canvases sort among themselves by it, after the canvas that they lie in.
    for (const Ref<SceneObject>& layer : layers) {
        auto lift = layer->GetComponent<Canvas>();
        if (lift && lift->overrideSorting)
            continue;
        if (lift)
            switched.push_back(lift);
        else
            lift = added.emplace_back(layer->AddComponent<Canvas>());
        lift->overrideSorting = true;
        lift->sortingLayer = canvas->sortingLayer;
        lift->sortingOrder = canvas->sortingOrder;
    }
}

void FrostOverlay::Unlift() {
    for (const Ref<Canvas>& canvas : std::exchange(added, {}))
        if (canvas)
            DestroyNow(canvas);
    for (const Ref<Canvas>& canvas : std::exchange(switched, {}))
        if (canvas)
            canvas->overrideSorting = false;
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
    Unlift();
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
