/*
 * Switches toggles on and off and keeps their group in step. Clicks and both setters end in Set,
 * which changes the state and the checkmark, then switches off the other members, and raises the
 * event last. A toggle is in its group's list only between OnEnable and OnDisable.
 */
#include "platform/ui/Toggle.h"

namespace zorbel {

COMPONENT(Toggle);
COMPONENT(ToggleGroup);

namespace {
constexpr float CHECKMARK_SECONDS = 0.1f;
}

void Toggle::SetIsOn(bool value) {
    Set(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    Set(value, false);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = isOn && group && !group->allowSwitchOff;
    if (Responds() && !mustStayOn)
        SetIsOn(!isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (group)
        group->members.push_back(this);
    ShowCheckmark(0);
}

void Toggle::OnDisable() {
    if (group)
        std::erase(group->members, Ref<Toggle>(this));
    Selectable::OnDisable();
}

void Toggle::Set(bool value, bool notify) {
    if (isOn == value)
        return;
    isOn = value;
    ShowCheckmark(IsActiveAndEnabled() ? CHECKMARK_SECONDS : 0);
    // Loops over a copy, since handlers run by the nested calls may enable or disable toggles and
    // so change the list.
    if (isOn && group)
        for (const Ref<Toggle>& other : std::vector(group->members))
            if (other && other.Get() != this)
                other->Set(false, notify);
    if (notify)
        onValueChanged.Raise(value);
}

void Toggle::ShowCheckmark(float seconds) {
    if (checkmark)
        checkmark->CrossFadeAlpha(isOn ? 1 : 0, seconds, true);
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle>& member : members)
        if (member && member->IsOn())
            return member.Get();
    return nullptr;
}

} // namespace zorbel
