/*
 * Turns a list of points into three velocity curves over a particle's life, one for each axis, and
 * gives them to the particle systems with a matching lifetime. The curves hold unit directions and
 * `travelSpeed` scales them, so the speed is the same on long and short segments.
 * StartFollowingPath stores the points first, since UpdateParticleSystem reads them, and then
 * starts the routine that keeps this object on a moving one for a given time.
 */
#include "presentation/effects/flights/PathToVGraph.h"

#include "platform/particles/ParticleSystem.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace zorbel {

COMPONENT(PathToVGraph);

void PathToVGraph::StartFollowingPath(std::vector<Vec3> path, const Ref<SceneObject>& t, float sec) {
    wayPoints = std::move(path);
    UpdateParticleSystem();
    StartRoutine(FollowTransform(t, sec));
}

void PathToVGraph::UpdateParticleSystem() {
    totalDisctance = 0;
    for (size_t i = 1; i < wayPoints.size(); ++i)
        totalDisctance += Distance(wayPoints[i - 1], wayPoints[i]);
    timeTaken = totalDisctance / travelSpeed;
    kx = DirectionKeys(0);
    ky = DirectionKeys(1);
    kz = DirectionKeys(2);
    x = Curve(kx, Ease::Linear);
    y = Curve(ky, Ease::Linear);
    z = Curve(kz, Ease::Linear);
    for (const auto& system : particleSys) {
        system->lifetime = timeTaken;
        system->velocityX = x;
        system->velocityY = y;
        system->velocityZ = z;
        system->velocityMultiplier = travelSpeed;
    }
}

/// Two keys for each segment, so that the curve steps at each corner.
std::vector<Curve::Key> PathToVGraph::DirectionKeys(int axis) const {
    // Key times are shares of the path's length. The points (0, 0), (3, 0), (3, 1) have segments
    // of 3 and 1 out of 4, so the x keys after the first are (0, 1), (0.75, 1), (0.75, 0) and (1,
    // 0). A path without length skips the loop, which would divide by zero, and keeps only the
    // first key.
    std::vector<Curve::Key> keys{{0, 0}};
    for (size_t i = 1; i < wayPoints.size() && totalDisctance > 0; ++i) {
        const Vec3 segment = wayPoints[i] - wayPoints[i - 1];
        const float start = keys.back().time, direction = Normalized(segment)[axis];
        keys.push_back({start, direction});
        keys.push_back({start + Length(segment) / totalDisctance, direction});
    }
    return keys;
}

Routine PathToVGraph::FollowTransform(Ref<SceneObject> t, float sec) {
    Owner().Child(0)->SetActive(true);
    // The routine also ends early when the followed object is gone, and still hides the emitter.
    while (t && sec > 0) {
        Owner().SetPosition(t->Position());
        sec -= Time::Delta();
        co_await NextFrame();
    }
    Owner().Child(0)->SetActive(false);
}

} // namespace zorbel
