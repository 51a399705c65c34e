/*
 * Turns finger travel and leftover speed into positions of the content. A press stops the glide,
 * the start of a drag records where finger and content were, and later drag events place the
 * content from those two. After the frame the speed is measured while a drag lasts; otherwise the
 * content glides or springs back. Listeners then hear of a new position. The handling of the ends
 * rests on `MeasureBounds`, which gives the window and the content as rectangles in one space,
 * that of the content's parent.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/Layout.h"
#include "platform/ui/UiEvents.h"

namespace zorbel {

COMPONENT(ScrollView);

namespace {

constexpr float RESTING_SPEED = 1;
constexpr float RESTING_OVERSHOOT = 0.05f;
constexpr float RUBBER_STIFFNESS = 0.55f;
/// How quickly the measured speed follows the finger, a second.
constexpr float SPEED_RESPONSE = 20;

/// How far the content follows a finger that has pulled it `pull` past its end: never as far as the view is long.
float RubberStretch(float pull, float viewLength) {
    // Grows ever more slowly with the pull: 100 in a view 200 long gives 200 * (1 - 1 / 1.275),
    // about 43.
    return viewLength > 0 ? Sign(pull) * viewLength * (1 - 1 / (std::abs(pull) * RUBBER_STIFFNESS / viewLength + 1))
                          : 0;
}

} // namespace

RectTransform& ScrollView::Viewport() const {
    return viewport ? *viewport : Owner().EnsureRect();
}

ScrollView::Bounds ScrollView::MeasureBounds() const {
    const SceneObject& window = Viewport().Owner();
    const SceneObject& space = *content->Owner().Parent();
    Rect view = Viewport().LocalRect();
    if (&space != &window) {
        // By way of world space, since the viewport need not be the content's parent; the two
        // rectangles could not be compared otherwise.
        const auto convert = [&](Vec2 point) { return space.WorldToLocal(window.LocalToWorld(Vec3(point, 0))); };
        view = Rect::FromCorners(convert(view.Min()), convert(view.Max()));
    }

    // Content shorter than the view counts as exactly as long, so that its two ends cannot ask for
    // opposite corrections. It grows about its pivot: with a pivot of 1 the top edge stays put.
    const Vec2 size = glm::max(content->Size() * Vec2(content->Owner().LocalScale()), view.Size());
    const Vec2 corner = Vec2(content->Owner().LocalPosition()) - size * content->Pivot();
    return {view, Rect::FromCorners(corner, corner + size)};
}

/// How far the content would lie past its ends after moving by `shift`.
Vec2 ScrollView::Overshoot(const Bounds& bounds, Vec2 shift) const {
    if (movement == ScrollMovement::Unrestricted)
        return Vec2(0);
    // Positive where the content's low edge has moved inside the view, negative where its high
    // edge has. With a view from 0 to 100, content from 10 to 210 gives 10, and content from -110
    // to 90 gives -10.
    const Vec2 pastStart = glm::max(bounds.content.Min() + shift - bounds.view.Min(), 0.0f);
    const Vec2 pastEnd = glm::min(bounds.content.Max() + shift - bounds.view.Max(), 0.0f);
    return (pastStart + pastEnd) * Vec2(horizontal, vertical);
}

Vec2 ScrollView::PositionIn(const Bounds& bounds) {
    const Vec2 hidden = bounds.content.Size() - bounds.view.Size();
    const Vec2 travelled = bounds.view.Min() - bounds.content.Min();
    const auto along = [&](int axis) {
        // With practically nothing hidden there is nothing to divide by, so the result is 0, or 1
        // once the content lies past the view's low edge.
        return hidden[axis] > RESTING_OVERSHOOT ? travelled[axis] / hidden[axis] : travelled[axis] > RESTING_OVERSHOOT;
    };
    return {along(0), along(1)};
}

Vec2 ScrollView::NormalizedPosition() {
    Layout::Rebuild(Owner());
    return PositionIn(MeasureBounds());
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    Layout::Rebuild(Owner());
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float position) {
    Layout::Rebuild(Owner());
    SetNormalizedAlong(0, position);
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    Layout::Rebuild(Owner());
    SetNormalizedAlong(1, position);
}

void ScrollView::SetNormalizedAlong(int axis, float position) {
    // NaN or infinity would spoil the anchored position, so the content stays where it is.
    if (!std::isfinite(position))
        return;
    const Bounds bounds = MeasureBounds();
    const float hidden = bounds.content.Size()[axis] - bounds.view.Size()[axis];
    Vec2 shift(0);
    // The content's low edge belongs `position * hidden` below the view's: with 300 hidden, 0.25
    // puts it 75 lower.
    shift[axis] = bounds.view.Min()[axis] - position * hidden - bounds.content.Min()[axis];
    MoveContent(content->AnchoredPosition() + shift);
    velocity[axis] = 0;
}

void ScrollView::MoveContent(Vec2 position) {
    const Vec2 current = content->AnchoredPosition();
    // An axis that is switched off keeps its present coordinate, whoever asks for the move.
    const Vec2 allowed(horizontal ? position.x : current.x, vertical ? position.y : current.y);
    if (allowed != current)
        content->SetAnchoredPosition(allowed);
}

void ScrollView::OnPotentialDrag(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!IsActiveAndEnabled())
        return;
    // Measured in the parent's space, which stays still while the content moves; in the content's
    // own space the travel would cancel itself out.
    pointerStart = UiEvents::ScreenToLocal(*content->Owner().Parent(), event.position);
    contentStartPosition = content->AnchoredPosition();
    dragging = true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging)
        return;
    const Vec2 travel = UiEvents::ScreenToLocal(*content->Owner().Parent(), event.position) - pointerStart;
    // Counted from the start of the drag and not from the last event, so the rubber stretch
    // applies to the whole pull once and does not compound.
    const Vec2 wanted = contentStartPosition + travel;
    const Bounds bounds = MeasureBounds();
    const Vec2 pull = Overshoot(bounds, wanted - content->AnchoredPosition());
    Vec2 position = wanted - pull;
    if (movement == ScrollMovement::Elastic)
        position += Vec2(RubberStretch(pull.x, bounds.view.width), RubberStretch(pull.y, bounds.view.height));
    MoveContent(position);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollView::OnAfterFrame() {
    if (!content)
        return;
    const float seconds = Time::UnscaledDelta();
    // The weight is the frame time times the response: at 60 frames a second, each frame moves the
    // speed a third of the way to the newest measurement, which evens out jerks before release.
    if (!dragging)
        Glide(seconds);
    else if (inertia && lastPosition)
        velocity = Lerp(velocity, (content->AnchoredPosition() - *lastPosition) / seconds, seconds * SPEED_RESPONSE);

    // An empty `lastPosition` differs from any position, so the first frame after enabling raises
    // the action even if nothing has moved.
    if (lastPosition != content->AnchoredPosition()) {
        lastPosition = content->AnchoredPosition();
        onValueChanged.Raise(PositionIn(MeasureBounds()));
    }
}

void ScrollView::Glide(float seconds) {
    if (velocity == Vec2(0) && Length(Overshoot(MeasureBounds(), Vec2(0))) <= RESTING_OVERSHOOT)
        return;
    // Rows added in this frame must count before the content is pulled back to an end.
    if (velocity == Vec2(0))
        Layout::Rebuild(Owner());

    const Bounds bounds = MeasureBounds();
    const Vec2 overshoot = Overshoot(bounds, Vec2(0));
    Vec2 shift(0);
    for (int axis : {0, 1}) {
        if (movement == ScrollMovement::Elastic && std::abs(overshoot[axis]) > RESTING_OVERSHOOT) {
            // Springs from 0 towards the correction and updates the speed in place. The `continue`
            // keeps the ordinary slowing down off this axis.
            shift[axis] = SmoothDamp(0, -overshoot[axis], velocity[axis], elasticity, seconds);
            continue;
        }
        // The power makes the decay independent of the frame rate: 0.135 over a sixtieth of a
        // second keeps about 0.967 of the speed.
        velocity[axis] *= inertia ? std::pow(decelerationRate, seconds) : 0;
        if (std::abs(velocity[axis]) < RESTING_SPEED)
            velocity[axis] = 0;
        shift[axis] = velocity[axis] * seconds;
    }
    if (movement == ScrollMovement::Clamped) {
        // Takes back just the part of the step that passes an end, and stops the speed on that
        // axis alone.
        const Vec2 blocked = Overshoot(bounds, shift);
        shift -= blocked;
        velocity *= Vec2(blocked.x == 0, blocked.y == 0);
    }
    MoveContent(content->AnchoredPosition() + shift);
}

void ScrollView::OnDisable() {
    dragging = false;
    // Forgotten so that the next drag does not measure a speed from a position held before the
    // pause.
    lastPosition.reset();
    StopMovement();
}

} // namespace zorbel
