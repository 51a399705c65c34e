/*
 * Sends named triggers to the animator on the button's object and keeps one help arrow, made on
 * first need and then only shown and hidden. The user's animation setting decides at start whether
 * the animator runs.
 */
#include "foundation/ui/buttons/QelButtonAnimated.h"

#include "foundation/QelSetting.h"
#include "platform/animation/Animator.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"

namespace zorbel {

COMPONENT(QelButtonAnimated);

void QelButtonAnimated::OnEnable() {
    QelButtonInteractable::OnEnable();
    if (IsHappyOnEnable)
        ShowHappy();
}

void QelButtonAnimated::OnStart() {
    const bool animated = QelSetting::Instance()->userSetting.animationOn;
    if (const auto animator = GetComponent<Animator>())
        animator->SetEnabled(animated);
    // With the animator off, a color tint takes over, so the button still reacts visibly to its
    // states.
    if (const auto button = GetButton())
        button->transition = animated ? Transition::Animation : Transition::ColorTint;
}

void QelButtonAnimated::ShowHelp(bool anim) {
    if (anim)
        Trigger("Help");
    if (!helpArrow && mode != Mode::NONE && arrowPrefab)
        MakeHelpArrow();
    if (helpArrow)
        helpArrow->SetActive(true);
}

void QelButtonAnimated::HideHelp() {
    Trigger("Normal");
    if (helpArrow)
        helpArrow->SetActive(false);
}

void QelButtonAnimated::Trigger(const std::string& name) {
    const auto animator = GetComponent<Animator>();
    // Otherwise the trigger is dropped, so with animations off `ShowHelp` still shows its arrow
    // but plays nothing.
    if (animator && animator->IsEnabled() && Owner().IsActive())
        animator->SetTrigger(name);
}

void QelButtonAnimated::MakeHelpArrow() {
    helpArrow = Instantiate<SceneObject>(arrowPrefab, Owner());
    // For DOWN the arrow hangs on the edge at y 1 and is turned half round about its pivot; for UP
    // it hangs unturned on the edge at y 0. Either way it extends outwards from the button.
    const Vec2 edge(0.5f, mode == Mode::DOWN ? 1 : 0);
    RectTransform& rect = helpArrow->EnsureRect();
    rect.SetPivot({0.5f, 1});
    rect.SetAnchors(edge, edge);
    if (mode == Mode::DOWN)
        helpArrow->SetAngle(180);
}

} // namespace zorbel
