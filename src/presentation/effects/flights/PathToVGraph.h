#pragma once

#include "foundation/QelSingleton.h"
#include "platform/tween/Curve.h"

#include <vector>

namespace zorbel {

class ParticleSystem;

/// Sends a stream of particles along a row of points, by turning the row into velocity curves. The snake booster draws
/// its trail with it. The first child is the emitter, which is shown only while it follows its object.
class PathToVGraph : public QelSingletonScene<PathToVGraph> {
public:
    float travelSpeed = 1;
    std::vector<Ref<ParticleSystem>> particleSys;
    FIELDS(travelSpeed, particleSys)

    std::vector<Vec3> wayPoints;
    /// Worked out from `wayPoints`: the direction of travel over a particle's life, that life, and the path's length.
    Curve x, y, z;
    /// The keys of the three curves.
    std::vector<Curve::Key> kx, ky, kz;
    float timeTaken = 1;
    float totalDisctance = 9;

    void StartFollowingPath(std::vector<Vec3> path, const Ref<SceneObject>& t, float sec);
    void UpdateParticleSystem();
    static int Dir(float n) { return (n > 0) - (n < 0); }

private:
    std::vector<Curve::Key> DirectionKeys(int axis) const;
    Routine FollowTransform(Ref<SceneObject> t, float sec);
};

} // namespace zorbel
