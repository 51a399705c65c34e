#pragma once

#include "foundation/ui/buttons/QelButtonInteractable.h"

#include <vector>

namespace zorbel {

class PlaneTweener;

/// The pop-up in which the player chooses between the two ways of shooting, and the announcement of a change.
class AimingController : public Component {
public:
    /// Raised after every change of the mode.
    static inline Event<> OnAimSettingUpdate;

    /// Shown while tap-to-shoot is chosen, and while the other mode is.
    std::vector<Ref<SceneObject>> tapToShootObj, tapAndShootObj;
    FIELDS(tapToShootObj, tapAndShootObj)

    void Show();
    void Close();
    /// True chooses tap-to-shoot.
    void OnClick(bool tapToShoot);
    ACTIONS(Close, OnClick)

private:
    void OnDestroy() override;
    void Refresh();

    MaybeRef<PlaneTweener> tweenMe;
};

/// The button of the sub-settings that shows the chosen way of shooting and opens the choice.
class AimSettingButton : public QelButtonInteractable {
public:
    static constexpr const char* RESOURCE_NAME = "Aim-Selection[Off]";
    /// Made by the first click, and again after it closed.
    static constexpr float FIRST_SHOW_DELAY = 0.25f;

    /// The faces for tap-to-shoot and for the other mode.
    Ref<SceneObject> onBtnObj, offBtnObj;
    FIELDS(onBtnObj, offBtnObj)

    void OnClick() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    Ref<AimingController> aimSettingUI;
};

} // namespace zorbel
