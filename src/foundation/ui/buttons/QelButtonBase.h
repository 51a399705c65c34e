#pragma once

#include "platform/scene/Component.h"

namespace zorbel {

class Button;
class Graphic;

/// Ties the `Button` on its object to `OnClick` while it is enabled. Overrides call the inherited `OnClick` first, and
/// likewise `OnCreate`, `OnEnable` and `OnDisable`.
class QelButtonBase : public Component {
public:
    /// Plays the click and runs the added actions in order.
    virtual void OnClick();

    /// An action ends with its owner; with a null owner it stays. The same one may be added twice.
    void AddOnClick(const Object* owner, Action action);
    template <class Self, class Method>
        requires std::is_member_function_pointer_v<Method>
    void AddOnClick(Self* owner, Method method) {
        dynamicActions.Add(owner, method);
    }
    /// Removes that method once.
    template <class Method>
    void RemoveOnClick(const Object* owner, Method method) {
        dynamicActions.Remove(owner, method);
    }
    /// Removes all the actions of that owner.
    void RemoveOnClick(const Object* owner) { dynamicActions.RemoveAll(owner); }

    /// Empty when the object has none.
    Ref<Button> GetButton() const;
    Ref<Graphic> TargetGraphics() const;
    void SetTargetGraphics(Ref<Graphic> graphic);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Event<> dynamicActions;
};

} // namespace zorbel
