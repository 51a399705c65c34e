#pragma once

#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/tween/Curve.h"

#include <array>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace zorbel {

class DrawList;

/// A value drawn anew for each particle. Written as one number or `[least, most]`.
struct FloatRange {
    FloatRange(float value = 0) : min(value), max(value) {}
    FloatRange(float min, float max) : min(min), max(max) {}

    float min, max;
};

template <>
struct Codec<FloatRange> {
    static FloatRange Read(const Value& value);
};

/// Position and velocity are in the object's own coordinates, or the world's if its system is in `worldSpace`.
struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    /// In art units.
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color{1, 1, 1, 1};
    float age = 0;
    float lifetime = 1;
    /// From 0 to 1, fixed at birth: picks the sprite and the phase of any flutter.
    float variation = 0;
};

/// Emits and moves small sprites, in the world or in UI. Lengths are in art units and grow with the object's scale.
/// It gives its object a `ParticleRenderer` or, under a canvas, a `ParticleGraphic`, unless it has one.
///
/// A chain's frames step and draw some five hundred systems of a few particles each, and each line of a system that
/// they read is one that the cache has lost since the frame before: what the drawing reads lies in the system's first
/// three lines, what the step reads in the first, second and fourth, and what only the birth of particles reads after.
class alignas(64) ParticleSystem : public Component {
public:
    MEMBER_ENUM(DoneAction, Nothing, Deactivate, Destroy);

private:
    // In the component's last bytes, beside what the frame's steps read of every component.
    bool playing = false;
    bool steppedByHand = false;
    bool finishDue = false;
    bool emitting = false;
    std::vector<Particle> particles;

public:
    // What the drawing reads, and the step of its particles' places.
    /// Particles stay behind when the object moves, as they always do with `rateOverDistance`.
    bool worldSpace = false;
    /// Each particle takes one of `sprites` at random, or with `animate`, all in turn over its life.
    bool animate = false;
    bool additive = false;
    /// The sprite's top points the way it flies.
    bool align = false;
    /// Particles for each 100 art units that the object moves.
    float rateOverDistance = 0;

private:
    float unit = 1;

public:
    /// Turns a second about its own length, as confetti does.
    float flutter = 0;
    /// The part of `sprites` in use, from 0 to 1.
    FloatRange frameRange{0, 1};
    std::vector<Sprite> sprites;
    /// These run over a particle's life, from 0 to 1. By default it fades out towards its end.
    Gradient colorOverLife;

private:
    /// What the particles need of one of the system's sprites.
    struct Look {
        const Texture* texture = nullptr;
        /// The sides of its bounds that its corners take in turn, anticlockwise from the bottom left, across and up.
        std::array<float, 4> acrossSides{}, upSides{};
        Vec2 low{0, 0}, high{0, 0};
        float longerSide = 0;
    };
    /// The looks of a list of sprites, made when a system first shows the list and shared by every system that shows
    /// the same, as a pool's bursts do, so that they read the same lines. It holds the sprites, and so the textures
    /// that its looks point to.
    struct Looks {
        std::vector<Sprite> sprites;
        std::vector<Look> looks;
    };
    /// Found again only when `sprites` change: a burst's system is drawn in some thirty frames, and a frame draws
    /// hundreds.
    mutable std::shared_ptr<const Looks> looks;

public:
    Curve alphaOverLife{{{0.6f, 1}, {1, 0}}};
    Curve sizeOverLife;

    // What only the step reads, from the fourth line on.
    alignas(64) bool realTime = false;

private:
    bool fresh = false;
    bool burstDue = false;

public:
    /// Downward, a second squared.
    float gravity = 0;
    /// How quickly speed is lost: at 4, nearly all of it within a second.
    float drag = 0;
    /// How far a particle swings sideways, as snow does.
    float sway = 0;
    /// An added velocity, in the units of `Particle::position`, times `velocityMultiplier`.
    Curve velocityX, velocityY, velocityZ;
    float velocityMultiplier = 1;

    /// Particles at the start, and a second.
    int burst = 0;
    float rate = 0;
    /// How long the rates last; 0 is for ever. With `loop` it then starts again, burst included.
    float duration = 0;
    bool loop = false;
    float delay = 0;
    /// Starts as though it had been running for a while.
    bool prewarm = false;
    bool playOnEnable = true;
    int maxParticles = 300;
    /// What becomes of the object when this system and those of its children have run out.
    DoneAction whenDone = DoneAction::Nothing;

    /// Particles are born this far from the middle along their direction, and anywhere in a box of this size.
    FloatRange radius;
    Vec2 box{0, 0};
    /// The middle of the fan of directions (90 is up), and its width.
    float direction = 90;
    float spread = 360;

    FloatRange lifetime{0.5f, 0.8f};
    FloatRange speed;
    /// The longer side of the sprite.
    FloatRange size{40};
    FloatRange rotation;
    /// Degrees a second.
    FloatRange spin;
    /// The start colour, times one of `colors` if there are any.
    Color color{1, 1, 1, 1};
    std::vector<Color> colors;

    FIELDS(sprites, animate, frameRange, additive, burst, rate, rateOverDistance, duration, loop, delay, prewarm,
           playOnEnable, realTime, maxParticles, whenDone, radius, box, direction, spread, worldSpace, lifetime, speed,
           size, rotation, spin, color, colors, gravity, drag, sway, flutter, align, sizeOverLife, alphaOverLife,
           colorOverLife, velocityX, velocityY, velocityZ, velocityMultiplier)
    ACTIONS(Play, Stop, Clear, Emit)

    /// These act on the systems of its active children too. `Play` starts again unless it is still emitting; `Stop`
    /// lets the live particles finish.
    void Play();
    void Stop();
    void Clear();
    /// Moves time on by hand, in place of this frame's own step.
    void Simulate(float seconds, bool restart = false);
    bool IsAlive() const;

    void Emit(int count);
    bool IsPlaying() const { return playing; }
    int ParticleCount() const { return static_cast<int>(particles.size()); }
    /// The live particles, to read and write until the next step.
    std::span<Particle> Particles() { return particles; }
    /// A point of the world in the coordinates of `Particle::position`, and back.
    Vec3 FromWorld(Vec3 point) const;
    Vec3 ToWorld(Vec3 point) const;

    void Draw(DrawList& list, Color tint) const;

    /// Visits the systems of the object and of its active children, parents first, and stops at the first visit that
    /// answers false: what `Play` and the others act on. Nothing is gathered, for a burst asks this of its family in
    /// every frame until the last of it is done.
    template <class Visit>
    static bool ForFamily(const SceneObject& object, const Visit& visit) {
        for (Component* component : object.ComponentsView())
            if (auto* system = static_cast<ParticleSystem*>(SceneObject::CastTo<ParticleSystem>(component))) {
                if constexpr (std::is_void_v<decltype(visit(*system))>)
                    visit(*system);
                else if (!visit(*system))
                    return false;
            }
        for (const SceneObject* child : object.ChildrenView())
            if (child->IsActiveSelf() && !ForFamily(*child, visit))
                return false;
        return true;
    }

private:
    void OnEnable() override;
    void OnCreate() override;
    void OnParentChanged() override;
    void OnAfterFrame() override;
    void OnDisable() override;

    void Begin();
    void Step(float seconds);
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    void EmitAlong(int count, Vec3 fromOffset);
    bool InWorldSpace() const { return worldSpace || rateOverDistance > 0; }
    Mat4 EmitterMatrix() const;
    float Scale() const;
    void Finish();
    float DrawFrom(FloatRange range);

    static Look LookOf(const Sprite& sprite);
    static std::shared_ptr<const Looks> LooksOf(const std::vector<Sprite>& sprites);

    RandomGenerator random;
    /// The component that draws the system, as it was fitted to where the object was.
    Ref<Component> fittedView;
    bool isFittedInInterface = false;
    Vec3 lastPosition{0, 0, 0};
    float time = 0;
    float owed = 0;
};

} // namespace zorbel
