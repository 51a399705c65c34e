#pragma once

class b2World;

namespace zorbel {

/// The one simulation in which rigid bodies fall.
class PhysicsWorld {
public:
    static b2World& Get();
    /// One fixed step; the objects follow their bodies.
    static void Step();
};

} // namespace zorbel
