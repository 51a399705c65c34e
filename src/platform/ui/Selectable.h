#pragma once

#include "platform/core/Enum.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Pointer.h"

namespace zorbel {

/// How a control shows that it is pressed or locked. `ColorTint` and `SpriteSwap` squash as well. `Animation` sets the
/// triggers "Normal", "Pressed" and "Disabled" of the animator on its object.
ENUM(Transition, None, Squash, ColorTint, SpriteSwap, Animation);

/// The base of the controls. It needs a hit target on or below its object.
class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    Transition transition = Transition::Squash;
    /// What is tinted or has its sprite swapped; by default the graphic on the same object.
    MaybeRef<Graphic> targetGraphic;
    Color pressedColor{0.8f, 0.8f, 0.8f, 1};
    Color disabledColor{0.75f, 0.75f, 0.75f, 0.6f};
    /// `highlightedSprite` shows while a finger that pressed elsewhere is over the control.
    Sprite highlightedSprite, pressedSprite, disabledSprite;
    FIELDS(interactable, transition, targetGraphic, pressedColor, disabledColor, highlightedSprite, pressedSprite,
           disabledSprite)
    ACTIONS(SetInteractable)

    /// The control's own switch.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Whether it responds now: enabled, interactable, and not locked by a group above.
    bool Responds() const;
    bool IsPressed() const { return held && hovered; }
    /// The scale at which the canvas draws the object. The squash never touches its transform, so tweens are safe.
    Vec2 SquashScale() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    void ShowState(bool atOnce = false);
    void ShowTransition(bool atOnce);
    float SquashDepth() const;

    bool interactable = true;
    bool held = false;
    bool hovered = false;
    State state = State::Normal;
    float squashFrom = 0;
    double squashStart = 0;
};

} // namespace zorbel
