/*
 * Subscribes to the button's click event while enabled, so that a click reaches `OnClick`, which
 * calls the global hook and then raises the added actions. The button is looked up on each use
 * rather than kept.
 */
#include "foundation/ui/buttons/QelButtonBase.h"

#include "foundation/GameHooks.h"
#include "foundation/QelLog.h"
#include "platform/ui/Button.h"

namespace zorbel {

COMPONENT(QelButtonBase);

void QelButtonBase::OnClick() {
    if (GameHooks::buttonClick)
        GameHooks::buttonClick();
    dynamicActions.Raise();
}

void QelButtonBase::AddOnClick(const Object* owner, Action action) {
    if (action)
        dynamicActions.Add(owner, std::move(action));
}

Ref<Button> QelButtonBase::GetButton() const {
    return GetComponent<Button>();
}

// Falls back to a graphic on this object when the button names no target. Without a button the
// result is null, even if the object has a graphic.
Ref<Graphic> QelButtonBase::TargetGraphics() const {
    const auto button = GetButton();
    if (!button)
        return nullptr;
    return button->targetGraphic ? button->targetGraphic : GetComponent<Graphic>();
}

void QelButtonBase::SetTargetGraphics(Ref<Graphic> graphic) {
    if (const auto button = GetButton())
        button->targetGraphic = graphic;
}

void QelButtonBase::OnEnable() {
    // The pointer names a virtual method, so an override is called without a subscription of its
    // own.
    if (const auto button = GetButton())
        button->onClick.AddOnce(this, &QelButtonBase::OnClick);
    else
        QelLog::Error("{} - please attach button", Owner().name);
}

void QelButtonBase::OnDisable() {
    if (const auto button = GetButton())
        button->onClick.Remove(this, &QelButtonBase::OnClick);
}

} // namespace zorbel
