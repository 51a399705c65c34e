#pragma once

#include "platform/scene/ActionList.h"
#include "platform/ui/Selectable.h"

#include <vector>

namespace zorbel {

class ToggleGroup;

/// A control that a tap switches on or off.
class Toggle : public Selectable, public PointerClickHandler {
public:
    /// Fades in while the toggle is on.
    MaybeRef<Graphic> checkmark;
    MaybeRef<ToggleGroup> group;
    ActionList<bool> onValueChanged;
    FIELDS(isOn, checkmark, group, onValueChanged)
    ACTIONS(SetIsOn)

    bool IsOn() const { return isOn; }
    /// Raises `onValueChanged` when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(bool value, bool notify);
    void ShowCheckmark(float seconds);

    bool isOn = false;
};

/// Keeps at most one of the enabled toggles that name it switched on.
class ToggleGroup : public Component {
public:
    /// Whether the one that is on may be switched off, leaving none.
    bool allowSwitchOff = false;
    FIELDS(allowSwitchOff)

    /// Null when none is on.
    Toggle* ActiveToggle() const;

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> members;
};

} // namespace zorbel
