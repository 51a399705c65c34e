/*
 * Collects the positions of the path's markers when enabled, then loops the moving object along a
 * spline through them.
 */
#include "presentation/characters/MoveBat.h"

#include "platform/scene/ComponentType.h"
#include "platform/tween/Tween.h"

namespace zorbel {

COMPONENT(MoveBat);

namespace {

constexpr float LAP_SECONDS = 7.5f;

} // namespace

void MoveBat::OnEnable() {
    pathPoints.clear();
    AddPoints(*parentPath);
}

void MoveBat::OnStart() {
    Tween::Delay(this, 0, [this] { Tween::MoveSpline(movingObject, pathPoints, LAP_SECONDS).Loop().OwnedBy(this); });
}

// Depth first: a marker comes before its children, so the hierarchy sets the order of the flight.
// An inactive marker drops its whole branch.
void MoveBat::AddPoints(const SceneObject& marker) {
    pathPoints.push_back(marker.Position());
    for (const SceneObject* child : marker.ChildrenView())
        if (child->IsActiveSelf())
            AddPoints(*child);
}

} // namespace zorbel
