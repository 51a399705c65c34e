/*
 * Moves one tab between its normal and selected looks, and passes taps on to the
 * ScrollButtonGroup, which calls SetSelected back. SetSelectedEffect applies the whole look for a
 * value from 0 to 1, either at once or on the steps of a tween whose id is kept in effectTweenId.
 * Sizes and positions come from the group at each step, so a change there shows at the next one.
 */
#include "shell/map/scroll/PanelButton.h"

#include "platform/animation/Animator.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "services/analytics/QelGoogleAnalytics.h"
#include "shell/map/popups/ShowAdPopup.h"
#include "shell/map/scroll/ScrollButtonGroup.h"

namespace zorbel {

COMPONENT(PanelButton);

void PanelButton::OnStart() {
    QelButtonBase::OnStart();
    if (!iconRectTransform)
        iconRectTransform = iconImg->Owner().Rect();
    SetAlert(false);
    if (textObj)
        textObj->SetActive(false);
    // Taps stay refused until AutoPopUpsFinish, or the group's EnableButton, sets the flag again.
    EnableTap(false);
    ShowAdPopup::AutoPopUpsFinish.Add(this, &PanelButton::EnableTap);
}

void PanelButton::OnDestroy() {
    CancelSelectionTween();
    // The event is static and outlives the tab, so the listener must go with it.
    ShowAdPopup::AutoPopUpsFinish.Remove(this, &PanelButton::EnableTap);
    QelButtonBase::OnDestroy();
}

Ref<ScrollButtonGroup> PanelButton::scrollButtonGroup() const {
    return MapUI::Instance()->scrollButtonGroup;
}

void PanelButton::OnClick() {
    if (!IsTapAllowed.value_or(true))
        return;
    QelButtonBase::OnClick();
    DisableBtn(true);
    scrollButtonGroup()->OnPanelButtonClicked(this, true);
    QelGoogleAnalytics::Instance()->SendEventHit("MapButton", "Tab", EnumName(BtnType));
}

void PanelButton::SetSelected(bool selected, float duration) {
    // TweenSelected returns before its own cancel when the duration is 0, so a growth still
    // running has to be stopped here; its next step would otherwise enlarge the deselected tab
    // again.
    if (!selected)
        CancelSelectionTween();
    Selected = selected;
    TweenSelected(duration);
    if (!forceHighlight)
        SetAlert(false);
}

void PanelButton::TweenSelected(float duration) {
    if (duration <= 0) {
        SetSelectedEffect(Selected ? 1.f : 0.f);
        return;
    }
    CancelSelectionTween();
    // The tween runs from the full opposite look, 0 to 1 for a selected tab and 1 to 0 otherwise,
    // even if an earlier one was cut short.
    const float from = Selected ? 0.f : 1.f;
    // Bound to the icon, so that the tab's own tweens can be cancelled without it.
    effectTweenId = Tween::Value(iconImg, from, 1 - from, duration, [this](float v) { SetSelectedEffect(v); })
                        .OwnedBy(this)
                        .OnComplete(this, [this] { effectTweenId.reset(); })
                        .Id();
}

void PanelButton::CancelSelectionTween() {
    Tween::Cancel(std::exchange(effectTweenId, std::nullopt));
}

void PanelButton::SetSelectedEffect(float value) {
    const float t = Clamp01(value);
    const auto group = scrollButtonGroup();
    if (iconRectTransform) {
        iconRectTransform->SetSize(Lerp(group->NormalIconSize(), group->SelecteIconSize(), t));
        iconRectTransform->SetAnchoredPosition(Lerp(group->NormalIconPosition(), group->SelecteIconPosition(), t));
        if (const auto under = iconRectTransform->Owner().Child(0))
            under->SetActive(t != 1);
    }
    // With widths of 175 and 300, a value of 0.5 gives 237.5. In an upright bar the same number
    // becomes the height.
    const float width = Lerp(group->NormalItemWidth(), group->SelectedItemWidth(), t);
    if (group->HeightReplacesWidth()) {
        auto& rect = layoutElement->Owner().EnsureRect();
        rect.SetSize({rect.Size().x, width});
    } else {
        layoutElement->preferredWidth = width;
    }
    if (baseImages.size() > 1)
        baseImages[1]->Owner().SetActive(t == 1);
    if (textObj)
        textObj->SetActive(t == 1);
    // The selected tab refuses taps, and this also undoes the DisableBtn of OnClick once another
    // tab is selected.
    if (const auto button = GetButton())
        button->SetInteractable(t != 1);
}

void PanelButton::SetAlert(bool on) {
    Tween::CancelAll(Owner());
    if (const auto animator = GetComponent<Animator>())
        animator->SetBool("notify", on);
}

void PanelButton::HighLight() {
    Tween::CancelAll(Owner());
    if (const auto animation = iconImg->GetComponent<Animator>())
        animation->SetEnabled(true);
    SetAlert(true);
}

void PanelButton::UnHighLight() {
    Tween::CancelAll(Owner());
    SetAlert(false);
}

void PanelButton::DisableBtn(bool disable) {
    if (const auto button = GetButton())
        button->SetInteractable(!disable);
}

} // namespace zorbel
