/*
 * Moves the object towards one waypoint at a time along a path measured by `StartMove`. `OnFrame`
 * advances `distance`, places the object and, on arrival, steps `nextWaypoint` in the current
 * direction. Once that index runs off either end, the next frame's `EndLap` finishes or begins
 * another lap.
 */
#include "platform/tween/PathMover.h"

#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(PathMover);

void PathMover::StartMove() {
    // The path is a copy, so later changes to `points` do not bend it until the next `StartMove`.
    path = smooth ? Path::Spline(points, closed) : Path::Straight(points, closed);
    direction = reverse ? -1 : 1;
    moving = !points.empty();
    paused = false;
    if (moving)
        StartLap();
}

void PathMover::Reverse() {
    reverse = !reverse;
    direction = -direction;
    // The waypoint just left becomes the next: between 2 and 3 going forward, 3 turns into 2.
    nextWaypoint += direction;
}

void PathMover::OnStart() {
    if (moveOnStart && !moving)
        StartMove();
}

void PathMover::OnFrame() {
    if (!IsMoving())
        return;
    const std::vector<float>& waypoints = path.WaypointDistances();
    const int count = static_cast<int>(waypoints.size());
    if (nextWaypoint < 0 || nextWaypoint >= count) {
        EndLap();
        return;
    }
    // It stops on each waypoint for that frame, so that handlers find it exactly there.
    distance = MoveTowards(distance, waypoints[nextWaypoint], speed * Time::Delta());
    Place();
    if (distance != waypoints[nextWaypoint])
        return;
    // A closed path's last waypoint is its first point again: with four points, waypoint 4 is
    // reported as 0.
    const int reached = nextWaypoint % static_cast<int>(points.size());
    // Stepped before the handlers run, so that one calling `Reverse` or `StartMove` has the last
    // word.
    nextWaypoint += direction;
    waypointReached.Raise(reached);
    if (const auto action = actions.find(reached); action != actions.end())
        action->second.Raise();
}

void PathMover::StartLap() {
    distance = direction > 0 ? 0 : path.Length();
    nextWaypoint = direction > 0 ? 0 : static_cast<int>(path.WaypointDistances().size()) - 1;
    Place();
}

void PathMover::EndLap() {
    if (loop == LoopType::None) {
        moving = false;
        finished.Raise();
        return;
    }
    if (loop == LoopType::PingPong)
        direction = -direction;
    StartLap();
    // Unless it has jumped back, it stands on a waypoint that has just been reported.
    if (loop == LoopType::PingPong || closed)
        nextWaypoint += direction;
}

void PathMover::Place() {
    // A path of a single point has no length to divide by.
    const float share = path.Length() > 0 ? distance / path.Length() : 0;
    Owner().SetLocalPosition(path.PointAt(share));
    if (!faceTravel)
        return;
    Vec3 scale = Owner().LocalScale();
    // The path's direction is that of forward travel, so it is flipped when going backwards. The
    // absolute value keeps the mirroring from adding up over frames.
    scale.x = std::abs(scale.x) * Sign(path.DirectionAt(share).x * static_cast<float>(direction));
    Owner().SetLocalScale(scale);
}

} // namespace zorbel
