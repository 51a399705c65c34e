#include "platform/particles/ParticleSystem.h"

#include "platform/animation/View.h"
#include "platform/particles/ParticleGraphic.h"
#include "platform/particles/ParticleRenderer.h"
#include "platform/render/Box.h"
#include "platform/render/DrawList.h"
#include "platform/render/PackedColor.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/Time.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>

#ifdef __SSE2__
#include <xmmintrin.h>
#endif

namespace zorbel {

COMPONENT(ParticleSystem);

namespace {

constexpr float DISTANCE_OF_RATE = 100;
constexpr float PREWARM_STEP = 0.1f;
/// Radians a second.
constexpr float SWAY_PACE = 2.2f;
/// A fluttering particle seen edge on keeps this much of its width.
constexpr float EDGE_WIDTH = 0.15f;

/// Where a particle's own coordinates lie in the world: the columns of its matrix that reach the plane.
struct Placement {
    Vec2 across, up, origin;

    /// The corners of the sprite, as `Project` would place them, to the last bit: each product is the same for the
    /// two corners on one side, so it is taken once.
    std::array<Vec2, 4> Corners(float left, float bottom, float right, float top) const {
        const float leftX = across.x * left, rightX = across.x * right;
        const float leftY = across.y * left, rightY = across.y * right;
        const float bottomX = up.x * bottom, topX = up.x * top;
        const float bottomY = up.y * bottom, topY = up.y * top;
        return {Vec2(leftX + bottomX + origin.x, leftY + bottomY + origin.y),
                Vec2(rightX + bottomX + origin.x, rightY + bottomY + origin.y),
                Vec2(rightX + topX + origin.x, rightY + topY + origin.y),
                Vec2(leftX + topX + origin.x, leftY + topY + origin.y)};
    }

    /// The same placement within `space`, for a matrix that turns and stretches only in the plane.
    Placement In(const Mat4& space) const {
        const Vec2 x(space[0]), y(space[1]);
        return {x * across.x + y * across.y, x * up.x + y * up.y, x * origin.x + y * origin.y};
    }
};

/// The corners of a particle's quad as `Placement::Corners` gives them, and the box that `Box::Include` makes of them.
/// With the processor's vectors all four at once: each lane takes the steps that one corner takes there, and gives the
/// same bits; the least and the most of corners that are all numbers are what the box takes in, but for the sign of a
/// zero, which no test of the view tells apart.
/// `acrossSides` and `upSides` are the sides of the sprite that its corners take in turn, anticlockwise from the bottom
/// left.
void PlaceQuad(const Placement& placed, const std::array<float, 4>& acrossSides, const std::array<float, 4>& upSides,
               std::array<Vec2, 4>& corners, Box& box) {
#ifdef __SSE2__
    static_assert(sizeof(corners) == 8 * sizeof(float) && sizeof(Box) == 4 * sizeof(float));
    const __m128 across = _mm_loadu_ps(acrossSides.data()), up = _mm_loadu_ps(upSides.data());
    const __m128 xs = _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(_mm_set1_ps(placed.across.x), across), _mm_mul_ps(_mm_set1_ps(placed.up.x), up)),
        _mm_set1_ps(placed.origin.x));
    const __m128 ys = _mm_add_ps(
        _mm_add_ps(_mm_mul_ps(_mm_set1_ps(placed.across.y), across), _mm_mul_ps(_mm_set1_ps(placed.up.y), up)),
        _mm_set1_ps(placed.origin.y));
    const __m128 firstTwo = _mm_unpacklo_ps(xs, ys), lastTwo = _mm_unpackhi_ps(xs, ys);
    _mm_storeu_ps(reinterpret_cast<float*>(corners.data()), firstTwo);
    _mm_storeu_ps(reinterpret_cast<float*>(corners.data()) + 4, lastTwo);
    if (_mm_movemask_ps(_mm_cmpunord_ps(xs, ys)) == 0) {
        __m128 least = _mm_min_ps(firstTwo, lastTwo), most = _mm_max_ps(firstTwo, lastTwo);
        least = _mm_min_ps(least, _mm_movehl_ps(least, least));
        most = _mm_max_ps(most, _mm_movehl_ps(most, most));
        _mm_storeu_ps(reinterpret_cast<float*>(&box), _mm_movelh_ps(least, most));
        return;
    }
#else
    corners = placed.Corners(acrossSides[0], upSides[0], acrossSides[2], upSides[2]);
#endif
    // A corner that is not a number is left out.
    box = {};
    for (const Vec2& corner : corners)
        box.Include(corner);
}

/// Widens `around` to hold `box`, which holds no side that is not a number, as `Box::Include` of its two corners would
/// but for the sign of a zero.
void Widen(Box& around, const Box& box) {
#ifdef __SSE2__
    const __m128 was = _mm_loadu_ps(reinterpret_cast<const float*>(&around));
    const __m128 more = _mm_loadu_ps(reinterpret_cast<const float*>(&box));
    _mm_storeu_ps(reinterpret_cast<float*>(&around),
                  _mm_shuffle_ps(_mm_min_ps(was, more), _mm_max_ps(was, more), _MM_SHUFFLE(3, 2, 1, 0)));
#else
    around.Include(box.min);
    around.Include(box.max);
#endif
}

} // namespace

FloatRange Codec<FloatRange>::Read(const Value& value) {
    const Vec2 ends = FromValue<Vec2>(value);
    return {ends.x, ends.y};
}

void ParticleSystem::Play() {
    ForFamily(Owner(), [](ParticleSystem& system) {
        if (!system.emitting)
            system.Begin();
    });
}

void ParticleSystem::Stop() {
    ForFamily(Owner(), [](ParticleSystem& system) { system.emitting = false; });
}

void ParticleSystem::Clear() {
    ForFamily(Owner(), [](ParticleSystem& system) { system.particles.clear(); });
}

void ParticleSystem::Simulate(float seconds, bool restart) {
    ForFamily(Owner(), [&](ParticleSystem& system) {
        if (restart) {
            system.particles.clear();
            system.Begin();
        }
        system.Step(seconds);
        system.steppedByHand = true;
    });
}

bool ParticleSystem::IsAlive() const {
    return !ForFamily(Owner(), [](const ParticleSystem& system) { return !system.playing; });
}

void ParticleSystem::Emit(int count) {
    playing = true;
    EmitAlong(count, Vec3(0));
}

Vec3 ParticleSystem::FromWorld(Vec3 point) const {
    return InWorldSpace() ? point : Owner().WorldToLocal(point);
}

Vec3 ParticleSystem::ToWorld(Vec3 point) const {
    return InWorldSpace() ? point : Owner().LocalToWorld(point);
}

ParticleSystem::Look ParticleSystem::LookOf(const Sprite& sprite) {
    if (!sprite)
        return {};
    const std::array<Vec2, 4> corners = Corners(sprite.Bounds());
    const Vec2 natural = sprite.WorldSize();
    const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    return {&sprite.GetTexture(), {left, right, right, left}, {bottom, bottom, top, top},
            sprite.Uv({0, 0}),    sprite.Uv({1, 1}),          std::max(natural.x, natural.y)};
}

/// The looks of `sprites` that a system shows already, or new ones. Only the lists that some system shows are kept:
/// a level shows a few dozen.
std::shared_ptr<const ParticleSystem::Looks> ParticleSystem::LooksOf(const std::vector<Sprite>& sprites) {
    static std::vector<std::weak_ptr<const Looks>> shown;
    for (std::size_t i = 0; i < shown.size();) {
        if (auto looks = shown[i].lock()) {
            if (looks->sprites == sprites)
                return looks;
            ++i;
        } else {
            shown[i] = std::move(shown.back());
            shown.pop_back();
        }
    }
    auto made = std::make_shared<Looks>();
    made->sprites = sprites;
    for (const Sprite& sprite : sprites)
        made->looks.push_back(LookOf(sprite));
    shown.push_back(made);
    return made;
}

void ParticleSystem::Draw(DrawList& list, Color tint) const {
    // A burst's systems that are done wait for the rest of it, and have no particles: only the system's first line is
    // read of them.
    if (particles.empty() || sprites.empty())
        return;
    const std::optional<Mat4> space = InWorldSpace() ? std::nullopt : std::optional(Owner().WorldMatrix());
    const float scale = Scale();
    const int spriteCount = static_cast<int>(sprites.size());
    static const Material SHADED, ADDED = [] {
        Material material;
        material.additive = true;
        return material;
    }();
    const Material& material = additive ? ADDED : SHADED;
    // The looks hold their sprites, so that no other sprite can lie where one of them does.
    if (!looks || looks->sprites != sprites)
        looks = LooksOf(sprites);
    const std::vector<Look>& shown = looks->looks;
    // The list takes the particles in strips of one texture: one by one, adding each cost more than drawing it. Only
    // those that it would have drawn one by one go in, those in view and not wholly transparent, placed as it would:
    // each corner is placed once, for the test of the view and then for its vertex, and the list takes them as placed.
    thread_local std::vector<PlacedQuad> strip;
    strip.resize(std::max(strip.size(), particles.size()));
    std::size_t stripEnd = 0;
    Box stripBox;
    const Texture* stripTexture = nullptr;
    const auto addStrip = [&] {
        if (stripEnd > 0)
            list.AddPlaced(*stripTexture, std::span(strip).first(stripEnd), stripBox, material);
        stripEnd = 0;
        stripBox = {};
    };
    const bool isTinted = tint != Color::White();
    // Where the list tests a box against its bounds alone, they are tested here, which costs a particle far less.
    const std::optional<Box> bounds = list.PlainBounds();
    for (const Particle& particle : particles) {
        const float life = Clamp01(particle.age / particle.lifetime);
        int index = 0;
        if (spriteCount > 1) {
            const float frame =
                Lerp(frameRange.min, frameRange.max, std::min(animate ? life : particle.variation, 0.999f));
            index = Clamp(FloorToInt(frame * static_cast<float>(spriteCount)), 0, spriteCount - 1);
        }
        const Look& look = shown[index];
        // Multiplying by white changes no bit, so an empty gradient and a plain tint are passed over.
        Color shade = colorOverLife.Empty() ? particle.color : particle.color * colorOverLife.Evaluate(life);
        if (isTinted)
            shade = shade * tint;
        shade.a *= alphaOverLife.Empty() ? 1 : alphaOverLife.Evaluate(life);
        if (!look.texture || UnitToByte(shade.a * material.tint.a) == 0)
            continue;
        const float height =
            particle.size * scale * (sizeOverLife.Empty() ? 1 : sizeOverLife.Evaluate(life)) / look.longerSide;
        const float turned = flutter == 0 ? 1 : std::cos((particle.age * flutter + particle.variation * 7) * 2 * PI);
        const float width = height * std::max(std::abs(turned), EDGE_WIDTH);
        const float angle =
            particle.rotation * DEG_TO_RAD + (align ? std::atan2(-particle.velocity.x, particle.velocity.y) : 0);
        // Most particles are not turned, and the sine of either zero is that zero. Both at once cost two thirds of
        // the two apart, to the same bits.
        float sine = angle, cosine = 1;
        if (angle != 0)
            ::sincosf(angle, &sine, &cosine);
        Placement placed{Vec2(cosine, sine) * width, Vec2(-sine, cosine) * height, Vec2(particle.position)};
        if (space) {
            placed = placed.In(*space);
            placed.origin = placed.origin + Vec2((*space)[2]) * particle.position.z + Vec2((*space)[3]);
        }
        std::array<Vec2, 4> corners;
        Box box;
        PlaceQuad(placed, look.acrossSides, look.upSides, corners, box);
        if (!(bounds ? bounds->Overlaps(box) : list.IsVisible(box)))
            continue;
        if (stripTexture && *stripTexture != *look.texture)
            addStrip();
        stripTexture = look.texture;
        strip[stripEnd] = {corners, look.low, look.high, shade};
        Widen(stripBox, box);
        ++stripEnd;
    }
    addStrip();
}

void ParticleSystem::OnCreate() {
    // What the drawing reads lies in the system's first three lines of the cache, what the step reads in the first,
    // second and fourth; what only the birth of particles reads comes after.
    constexpr std::size_t LINE = 64;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(alignof(ParticleSystem) == LINE);
    static_assert(offsetof(ParticleSystem, playing) + 4 <= offsetof(ParticleSystem, particles) &&
                  offsetof(ParticleSystem, particles) + sizeof(particles) <= LINE);
    static_assert(offsetof(ParticleSystem, sizeOverLife) + sizeof(Curve) <= 3 * LINE);
    static_assert(offsetof(ParticleSystem, realTime) >= 3 * LINE &&
                  offsetof(ParticleSystem, velocityZ) + sizeof(Curve) <= 4 * LINE);
    static_assert(offsetof(ParticleSystem, velocityMultiplier) >= 4 * LINE);
#pragma GCC diagnostic pop

    // Each system its own, so that one that plays does not change how another does. The stream stays where it is,
    // reseeded in place, and is found once: a chain's bursts make dozens of systems a frame.
    static RandomGenerator& stream = Random::Stream("particles");
    random = RandomGenerator(stream.Next());
}

void ParticleSystem::OnEnable() {
    OnParentChanged();
    if (playOnEnable)
        Begin();
}

// A pooled burst is enabled again and again where it was: the view that was fitted to it stands while it lives and the
// object stays in the world or in UI, and fitting it anew would change nothing.
void ParticleSystem::OnParentChanged() {
    const bool inInterface = Appearance::IsInInterface(Owner());
    if (!fittedView || inInterface != isFittedInInterface) {
        FitView<ParticleRenderer, ParticleGraphic>(Owner());
        fittedView = inInterface ? Ref<Component>(GetComponent<ParticleGraphic>()) : GetComponent<ParticleRenderer>();
        isFittedInInterface = inInterface;
        // Art units follow from the same, which finding again would cost as much.
        unit = Appearance::ArtUnitWithin(Owner());
    }
}

void ParticleSystem::OnAfterFrame() {
    // Only a system that plays is stepped; the others are not read past their first line.
    if (!std::exchange(steppedByHand, false) && playing)
        Step(realTime ? Time::UnscaledDelta() : Time::Delta());
    if (finishDue && !playing && !IsAlive())
        Finish();
}

void ParticleSystem::OnDisable() {
    particles.clear();
    playing = emitting = finishDue = false;
}

/// Nothing is born before the first step, so that whoever starts an effect can still place and colour it.
void ParticleSystem::Begin() {
    time = -delay;
    owed = 0;
    playing = emitting = burstDue = fresh = true;
    finishDue = whenDone != DoneAction::Nothing;
}

void ParticleSystem::Step(float seconds) {
    if (!playing)
        return;
    if (std::exchange(fresh, false)) {
        lastPosition = Owner().Position();
        for (float warm = 0; prewarm && warm < lifetime.max; warm += PREWARM_STEP)
            Step(PREWARM_STEP);
    }
    MoveParticles(seconds);
    if (emitting)
        RunEmitter(seconds);
    playing = emitting || !particles.empty();
}

void ParticleSystem::MoveParticles(float seconds) {
    if (particles.empty())
        return;
    const float scale = Scale();
    const Vec3 down =
        InWorldSpace() || gravity == 0 ? Vec3(0, -1, 0) : glm::inverse(Owner().Rotation()) * Vec3(0, -1, 0);
    const Vec3 pull = down * (gravity * scale * seconds);
    const float kept = std::exp(-drag * seconds);
    const bool steered = !velocityX.Empty() || !velocityY.Empty() || !velocityZ.Empty();
    // Those that outlive their lifetime are dropped in the same pass, the others closing up in order.
    auto living = particles.begin();
    for (Particle& particle : particles) {
        particle.velocity = (particle.velocity + pull) * kept;
        Vec3 velocity = particle.velocity;
        if (steered) {
            const float life = (particle.age + seconds / 2) / particle.lifetime;
            velocity +=
                Vec3(velocityX.Evaluate(life), velocityY.Evaluate(life), velocityZ.Evaluate(life)) * velocityMultiplier;
        }
        if (sway != 0)
            velocity.x += sway * scale * SWAY_PACE * std::cos(particle.age * SWAY_PACE + particle.variation * 40);
        particle.position += velocity * seconds;
        particle.rotation += particle.spin * seconds;
        particle.age += seconds;
        if (!(particle.age >= particle.lifetime)) {
            if (&*living != &particle)
                *living = particle;
            ++living;
        }
    }
    particles.erase(living, particles.end());
}

void ParticleSystem::RunEmitter(float seconds) {
    const Vec3 moved = Owner().Position() - std::exchange(lastPosition, Owner().Position());
    time += seconds;
    if (time < 0)
        return;
    if (std::exchange(burstDue, false))
        EmitAlong(burst, Vec3(0));
    owed += rate * seconds;
    if (const float scale = Scale(); rateOverDistance > 0 && scale > 0)
        owed += std::min(Length(Vec2(moved)) / scale / DISTANCE_OF_RATE * rateOverDistance,
                         static_cast<float>(maxParticles));
    const int due = FloorToInt(owed);
    owed -= static_cast<float>(due);
    EmitAlong(due, InWorldSpace() ? -moved : Vec3(0));

    if (duration <= 0) {
        emitting = rate > 0 || rateOverDistance > 0;
    } else if (time >= duration) {
        time -= duration;
        emitting = burstDue = loop;
    }
}

/// Spreads the new particles over the way that the object has just come, from `fromOffset` to where it is.
void ParticleSystem::EmitAlong(int count, Vec3 fromOffset) {
    const Mat4 matrix = EmitterMatrix();
    const float fanStart = random.Value();
    // A burst's particles come at once, and get their room in one piece.
    if (particles.empty())
        particles.reserve(static_cast<std::size_t>(std::clamp(count, 0, std::max(maxParticles, 0))));
    for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) {
        // Each takes its own slice of the fan, since a purely random burst comes out lopsided.
        const float slice = Repeat(fanStart + (static_cast<float>(i) + random.Value()) / static_cast<float>(count), 1);
        const float angle = (direction + (slice - 0.5f) * spread) * DEG_TO_RAD;
        const Vec2 heading(std::cos(angle), std::sin(angle));
        const Vec2 inBox = box * Vec2{random.Value() - 0.5f, random.Value() - 0.5f};
        Particle& particle = particles.emplace_back();
        particle.position = Vec3(matrix * Vec4(inBox + heading * DrawFrom(radius), 0, 1)) +
                            fromOffset * (static_cast<float>(i) / static_cast<float>(count));
        particle.velocity = Vec3(matrix * Vec4(heading * DrawFrom(speed), 0, 0));
        particle.size = DrawFrom(size);
        particle.rotation = DrawFrom(rotation);
        particle.spin = DrawFrom(spin);
        particle.color = colors.empty() ? color : color * colors[random.Range(0, static_cast<int>(colors.size()))];
        particle.lifetime = std::max(DrawFrom(lifetime), Time::STEP);
        particle.variation = random.Value();
    }
}

/// The length that `EmitterMatrix` gives to a unit, to the bit, without making it: the systems of a chain's bursts
/// ask three times a frame, hundreds of them.
float ParticleSystem::Scale() const {
    const Vec4 up = InWorldSpace() ? Owner().WorldMatrix()[1] : Vec4(0, 1, 0, 0);
    return Length(Vec3(up * unit));
}

/// From art units to the coordinates of the particles.
Mat4 ParticleSystem::EmitterMatrix() const {
    Mat4 matrix = InWorldSpace() ? Owner().WorldMatrix() : Mat4(1);
    matrix[0] *= unit;
    matrix[1] *= unit;
    return matrix;
}

void ParticleSystem::Finish() {
    finishDue = false;
    if (whenDone == DoneAction::Destroy)
        Destroy(Owner());
    else
        Owner().SetActive(false);
}

float ParticleSystem::DrawFrom(FloatRange range) {
    return LerpUnclamped(range.min, range.max, random.Value());
}

} // namespace zorbel
