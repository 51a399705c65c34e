#pragma once

#include "foundation/loop/QelUpdater.h"

#include <string>

namespace zorbel {

class IdleMotion;
class QelText;
class SpinWheelUI;

/// The store page's tile of the spin wheel: it grants the day's free spin while it is on screen, turns while a spin is
/// held, and opens the wheel. Locked below the level that the remote configuration names.
class SpinWheelUI_Store : public QelUpdater {
public:
    MaybeRef<IdleMotion> rotatingAnim;
    std::string resourceName = "SpinWheelUI";
    Ref<SceneObject> collectBtn, lockedUI;
    /// The time to the next free spin, on the collect face while no spin is held.
    Ref<QelText> lockedUITxt;
    MaybeRef<SceneObject> spinFace, waitFace;
    /// The lock's own line, which repeats the unlock text while the collect face is hidden.
    MaybeRef<QelText> lockedNote;
    FIELDS(rotatingAnim, resourceName, collectBtn, lockedUI, lockedUITxt, spinFace, waitFace, lockedNote)

    void OnBtnClick();
    ACTIONS(OnBtnClick)

    void Check();
    void CheckAddSpin();
    void ShowBtn(bool show);
    bool IsLocked() const { return isLocked; }
    Ref<SpinWheelUI> PopUp() const { return spinWheelUI; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void QelUpdate() override;
    static int UnlockLevel();

    bool isLocked = false;
    bool isBtnActive = false;
    Ref<SpinWheelUI> spinWheelUI = nullptr;
};

} // namespace zorbel
