#pragma once

#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/tween/Path.h"

#include <map>
#include <vector>

namespace zorbel {

/// Carries its object along waypoints at an even speed, in game time, and reports each one as it is passed.
class PathMover : public Component {
public:
    MEMBER_ENUM(LoopType, None, Loop, PingPong);

    /// In the coordinates of the object's parent.
    std::vector<Vec3> points;
    /// A spline through the points rather than straight lines.
    bool smooth = true;
    /// Goes on from the last point to the first.
    bool closed = false;
    /// Units a second.
    float speed = 1;
    /// From the last point to the first; read by `StartMove`.
    bool reverse = false;
    LoopType loop = LoopType::None;
    bool moveOnStart = false;
    /// Mirrors the object, drawn facing right, while it travels left.
    bool faceTravel = false;
    /// What is done at a waypoint, by its index in `points`.
    std::map<int, ActionList<>> actions;
    FIELDS(points, smooth, closed, speed, reverse, loop, moveOnStart, faceTravel, actions)
    ACTIONS(StartMove, Stop, Pause, Resume, Reverse)

    Event<int> waypointReached;
    Event<> finished;

    /// Puts the object on the first waypoint of its way. That one is reported in the next frame.
    void StartMove();
    void Stop() { moving = false; }
    void Pause() { paused = true; }
    void Resume() { paused = false; }
    /// Turns round where it is.
    void Reverse();
    bool IsMoving() const { return moving && !paused; }

private:
    void OnStart() override;
    void OnFrame() override;
    void StartLap();
    void EndLap();
    void Place();

    Path path;
    float distance = 0;
    int direction = 1;
    int nextWaypoint = 0;
    bool moving = false;
    bool paused = false;
};

} // namespace zorbel
