/*
 * Derives one state from the control's switch, hold and hover flags, and shows the change. Pointer
 * calls, enabling and the switch go through `ShowState`, which picks the state, restarts the
 * squash where needed and leaves tint, sprite or trigger to `ShowTransition`. The squash is kept
 * only as a starting depth and time; its present depth is worked out whenever the scale is asked
 * for.
 */
#include "platform/ui/Selectable.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace zorbel {

COMPONENT(Selectable);

namespace {

constexpr float TINT_SECONDS = 0.1f;
constexpr float PRESS_SECONDS = 0.07f;
constexpr float REBOUND_SECONDS = 0.45f;
constexpr float REBOUND_DAMPING = 10;
constexpr float REBOUND_SPEED = 24;
/// The share by which a pressed control shrinks each way, and the most that may be in units.
constexpr Vec2 SQUASH_SHARE{0.06f, 0.11f};
constexpr float LARGEST_SQUASH = 28;
/// What is this large both ways is a backdrop or a panel, which must not wobble.
constexpr float BACKDROP_SIZE = 700;

} // namespace

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

bool Selectable::Responds() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(Owner());
}

Vec2 Selectable::SquashScale() const {
    const float depth = SquashDepth();
    if (depth == 0 || transition == Transition::None || transition == Transition::Animation || !Owner().Rect())
        return Vec2(1);
    const Vec2 size = glm::max(Owner().Rect()->Size(), 1.0f);
    if (std::min(size.x, size.y) >= BACKDROP_SIZE)
        return Vec2(1);
    // The cap in units keeps long controls from shrinking too far: fully pressed, 560 by 100 is
    // scaled by 0.95 and 0.89, the width being held to 28 / 560.
    return 1.0f - depth * glm::min(SQUASH_SHARE, LARGEST_SQUASH / size);
}

float Selectable::SquashDepth() const {
    const auto elapsed = static_cast<float>(Time::Unscaled() - squashStart);
    // Starts from the depth shown at the press, so pressing during a rebound does not jump. The
    // extra step lets the squash show in the very frame of the press.
    if (state == State::Pressed)
        return Lerp(squashFrom, 1.0f, (elapsed + Time::STEP) / PRESS_SECONDS);
    if (squashFrom == 0 || elapsed >= REBOUND_SECONDS)
        return 0;
    // A fading swing: the depth passes through zero and turns negative, so the control swells
    // briefly. After 0.13 seconds it is about -0.27 of the start, and by the cut-off about a
    // hundredth is left.
    return squashFrom * std::exp(-REBOUND_DAMPING * elapsed) * std::cos(REBOUND_SPEED * elapsed);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    held = hovered = true;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    held = false;
    ShowState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered = false;
    ShowState();
}

void Selectable::OnEnable() {
    ShowState(true);
}

void Selectable::OnDisable() {
    // Cleared so that the control does not come back pressed if the finger left in the meantime.
    held = hovered = false;
    ShowState(true);
}

void Selectable::ShowState(bool atOnce) {
    // A group's lock shows only while a finger is over the control; its own switch shows at any
    // time.
    const bool locked = !interactable || (hovered && !CanvasGroup::AllowsInteraction(Owner()));
    const State next = locked        ? State::Disabled
                       : IsPressed() ? State::Pressed
                       : hovered     ? State::Highlighted
                                     : State::Normal;
    if (next == state && !atOnce)
        return;
    if (atOnce || next == State::Pressed || state == State::Pressed) {
        // Must come before `squashStart` and `state` change, since `SquashDepth` reads both to
        // find the depth now on screen.
        squashFrom = atOnce ? 0 : SquashDepth();
        squashStart = Time::Unscaled();
    }
    state = next;
    ShowTransition(atOnce);
}

void Selectable::ShowTransition(bool atOnce) {
    if (transition == Transition::None || transition == Transition::Squash)
        return;
    const bool pressed = state == State::Pressed;
    const bool disabled = state == State::Disabled;
    const Ref<Graphic> target = targetGraphic ? Ref<Graphic>(targetGraphic) : GetComponent<Graphic>();

    if (transition == Transition::ColorTint && target) {
        const Color tint = pressed ? pressedColor : disabled ? disabledColor : Color::White();
        target->CrossFadeColor(tint, atOnce ? 0 : TINT_SECONDS, true);
    } else if (const auto image = target.As<Image>(); transition == Transition::SpriteSwap && image) {
        const Sprite resting = state == State::Highlighted ? highlightedSprite : Sprite();
        image->overrideSprite = pressed ? pressedSprite : disabled ? disabledSprite : resting;
    } else if (const auto animator = GetComponent<Animator>();
               transition == Transition::Animation && animator && animator->IsActiveAndEnabled()) {
        // Clears what earlier states set, so that only the newest trigger is left. A highlighted
        // control uses "Normal".
        for (const char* trigger : {"Normal", "Pressed", "Disabled"})
            animator->ResetTrigger(trigger);
        animator->SetTrigger(pressed ? "Pressed" : disabled ? "Disabled" : "Normal");
    }
}

} // namespace zorbel
