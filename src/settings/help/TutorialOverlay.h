#pragma once

#include "platform/scene/Component.h"

#include <optional>

namespace zorbel {

class DuplicateButton;
class QelButtonInteractable;

/// Dims the screen but for one button during a first-time flow, and points at it: a panel is moved onto the button,
/// so that its duplicate lies over it, and a press of the duplicate presses the real one. It can also press it by
/// itself after a while. Callers reach it through `Instance`.
class TutorialOverlay : public Component {
public:
    static inline Ref<TutorialOverlay> Instance;

    Ref<DuplicateButton> duplicateBtn, duplicateBtnLarge;
    Ref<SceneObject> tutorialPanel, tutorialPanelLarge;
    MaybeRef<SceneObject> fullscreenBtn, fullscreenBtnLarge;
    Ref<SceneObject> tutorialHandUp, tutorialHandDown;
    FIELDS(duplicateBtn, duplicateBtnLarge, tutorialPanel, tutorialPanelLarge, fullscreenBtn, fullscreenBtnLarge,
           tutorialHandUp, tutorialHandDown)

    /// Seconds of game time after which `autoFire` presses the button.
    static constexpr float AUTO_CLICK_FIRE_DURATION = 10;

    /// `position` is the button's own world position.
    void Show(Vec3 position, Ref<QelButtonInteractable> button, bool large, bool fullScreenButton, bool autoFire,
              bool handUp);
    /// Closes the panel shown last.
    void Hide();
    ACTIONS(Hide)

    bool IsAutoClickPending() const { return ltID.has_value(); }

private:
    void OnEnable() override;
    void Point(Ref<SceneObject> panel, Ref<DuplicateButton> duplicate, Vec3 position,
               Ref<QelButtonInteractable> button);
    void CancelAutoClick();

    MaybeRef<SceneObject> lastActiveOverlay;
    std::optional<int> ltID;
};

} // namespace zorbel
