#pragma once

#include "platform/scene/ActionList.h"

namespace zorbel {

class Toggle;

/// An on/off switch shown by one of two objects. A template wires a button's click to `Toggle`.
class CustomToggle : public Component {
public:
    using myToggleEvent = ActionList<bool>;

    myToggleEvent toggleDelegate;
    MaybeRef<zorbel::Toggle> myToggle;
    bool toggleState = false;
    MaybeRef<SceneObject> OnGroup;
    MaybeRef<SceneObject> OffGroup;
    FIELDS(toggleDelegate, myToggle, toggleState, OnGroup, OffGroup)

    virtual void SetToggle(bool enable, bool invokeDelegate);
    void SetToggle(bool enable) { SetToggle(enable, true); }
    void Toggle() { SetToggle(!toggleState); }
    /// The same, going by the state of the toggle control.
    void OnToggleClick();
    ACTIONS(Toggle, OnToggleClick)

    void Check();
};

} // namespace zorbel
