#include "platform/render/DrawList.h"

#include "platform/render/ClipStack.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

#ifdef __SSE2__
#include <xmmintrin.h>
#endif

namespace zorbel {
namespace {

constexpr int MOST_TILES_EACH_WAY = 128;
/// The width of a cut-out's soft edge, as a share of half its shorter side.
constexpr float CUT_OUT_BLUR = 0.12f;
/// A shape that covers the view but for this share of its size at the edges still covers every pixel's centre, and
/// rounding error in where a page has come to rest is far less.
constexpr float VIEW_EDGE_SHARE = 1e-4f;
/// What is left out as hidden lies this share of the view's size inside the shape that hides it, more than a pixel on
/// a screen of a few thousand, so that the rounding of either edge cannot leave one of its pixels uncovered.
constexpr float LEFT_OUT_HAIR = 1e-3f;

/// Writes the two triangles of the quad whose corners, in order around its edge, begin at vertex `first`, and answers
/// where the next go.
std::uint32_t* PutQuad(std::uint32_t* out, std::uint32_t first) {
    out[0] = first;
    out[1] = first + 1;
    out[2] = first + 2;
    out[3] = first;
    out[4] = first + 2;
    out[5] = first + 3;
    return out + 6;
}

/// Adds `count` elements to the end of `to`, the one at `i` of them as `make(i)` gives it. Each is written once, where
/// growing the vector first would write each whole before it is written again, as many as ten thousand vertices a
/// frame.
template <class T, class Make>
void Append(std::vector<T>& to, std::size_t count, const Make& make) {
    // The vector counts the steps between the two and then makes each element in its place from what this gives.
    struct Made {
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = T;
        const Make* make;
        std::size_t at;
        T operator*() const { return (*make)(at); }
        Made& operator++() {
            ++at;
            return *this;
        }
        bool operator==(const Made& other) const { return at == other.at; }
    };
    to.insert(to.end(), Made{&make, 0}, Made{&make, count});
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Whether four points, in order around the edge of a convex quad, enclose every corner of the box.
bool Encloses(const std::array<Vec2, 4>& quad, const Box& box) {
    const float winding = Cross(quad[2] - quad[0], quad[3] - quad[1]);
    if (winding == 0)
        return false;
    const std::array<Vec2, 4> corners{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 from = quad[i], along = quad[(i + 1) % 4] - from;
        if (Cross(along, quad[(i + 2) % 4] - from) * winding <= 0)
            return false; // Not convex.
        for (const Vec2& corner : corners)
            if (Cross(along, corner - from) * winding < 0)
                return false;
    }
    return true;
}

const Texture& White() {
    static const Texture white(Bitmap::Filled(1, 1, {1, 1, 1, 1}));
    return white;
}

/// The part of `sprite` between the points `from` and `to` (0 to 1), laid over the area between `min` and `max`.
std::array<Vertex, 4> Quad(const Sprite& sprite, Vec2 min, Vec2 max, Vec2 from, Vec2 to, Color color) {
    const Vec2 low = sprite.Uv(from);
    const Vec2 high = sprite.Uv(to);
    return {{{min, low, color},
             {{max.x, min.y}, {high.x, low.y}, color},
             {max, high, color},
             {{min.x, max.y}, {low.x, high.y}, color}}};
}

/// The four lines that part one direction of a nine-slice: where they lie, and where in the sprite.
struct Slices {
    std::array<float, 4> at, inSprite;

    Slices(float start, float length, float lowBorder, float highBorder, float spriteLength, float unit) {
        const float borders = lowBorder + highBorder;
        const float scale = borders > 0 ? std::copysign(std::min(unit, std::abs(length) / borders), length) : 0;
        at = {start, start + lowBorder * scale, start + length - highBorder * scale, start + length};
        inSprite = {0, lowBorder / spriteLength, 1 - highBorder / spriteLength, 1};
    }
};

/// Triangles with all that decides their look. Without indices, the vertices are quads.
struct Shape {
    const Texture& texture;
    std::span<const Vertex> vertices;
    std::span<const std::uint16_t> indices;
    const Mat4& matrix;
    const Material& material;
    const GlyphStyle* glyphs = nullptr;

    void ForEachTriangle(auto visit) const {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            visit(indices[i], indices[i + 1], indices[i + 2]);
        if (!indices.empty())
            return;
        for (std::uint32_t i = 0; i + 3 < vertices.size(); i += 4) {
            visit(i, i + 1, i + 2);
            visit(i, i + 2, i + 3);
        }
    }
};

std::uint8_t ShadingOf(const Shape& shape, bool masked) {
    const Material& material = shape.material;
    std::uint8_t shading = material.additive ? Shading::ADDITIVE : 0;
    if (material.grey > 0 || material.flash > 0)
        shading |= Shading::RECOLOR;
    if (masked)
        shading |= Shading::MASK;
    if (shape.glyphs)
        return shading | Shading::GLYPH;
    if (masked)
        return shading;
    if (material.cutOut.width > 0 && material.cutOut.height > 0)
        return shading | Shading::CUT_OUT;
    if (material.blendTexture)
        return shading | Shading::BLEND;
    return material.fill < 1 ? shading | Shading::FILL : shading;
}

/// The members that all vertices of the shape share, but for the texture slots.
DeviceVertex CommonVertex(const Shape& shape, std::uint8_t shading) {
    const Material& material = shape.material;
    DeviceVertex vertex{};
    vertex.shading = shading;
    if (shading & Shading::RECOLOR) {
        vertex.grey = UnitToByte(material.grey);
        vertex.secondColor = Pack(material.flashColor.WithAlpha(material.flash));
    }
    if (const GlyphStyle* style = shape.glyphs) {
        const float edge = 0.5f - style->dilate;
        vertex.detail = {edge, edge - style->outlineWidth, style->softness, 0};
        vertex.secondColor = Pack(style->outlineColor * material.tint.WithAlpha(1));
    } else if (shading & Shading::BLEND) {
        vertex.detail = Vec4(material.blendTexture.Uv({0, 1}), material.blendTexture.Uv({1, 0}));
    } else if (shading & Shading::CUT_OUT) {
        const Vec2 half = material.cutOut.Size() / 2.f;
        const float shorter = std::min(half.x, half.y);
        vertex.detail = Vec4(half, shorter * Clamp01(material.cutOutRoundness), shorter * CUT_OUT_BLUR);
    }
    return vertex;
}

} // namespace

struct DrawList::State {
    Geometry geometry;
    ClipStack clips;
    /// The view less a hair at its edges.
    Box view;
    std::vector<Vertex> quads;
    std::vector<DeviceVertex> uncut;
    /// Placed quads given as corners, for the shapes that the quick way does not take.
    std::vector<Vertex> spelledOut;
    /// The corners of the shape being added, in the world.
    std::vector<Vec2> placed;
    /// Batches let go of since they were last drawn, which keep their room for the next: each view of a frame makes
    /// some dozens of runs.
    std::vector<Geometry::Batch> spareBatches;
    unsigned covers = 0, bands = 0;
    Box band;
    /// Less a hair all round than what `LeaveOut` was given.
    Box leftOut;

    bool MayShow(const Box& box) const { return clips.MayShow(box) && !leftOut.Holds(box); }
    /// Empties the geometry, keeping the room of its batches for the next.
    void Clear();

    void Add(const Shape& shape);
    void AddPlaced(const Texture& texture, std::span<const PlacedQuad> quads, const Box& around,
                   const Material& material);
    void AddQuad(const std::array<Vertex, 4>& quad) { quads.insert(quads.end(), quad.begin(), quad.end()); }

private:
    /// What placing a shape's corners found out about them.
    struct Bounds {
        Box box;
        float alpha = 0;
        /// Whether a corner has a coordinate that is not a number, which no box takes in.
        bool isPartlyNaN = false;
    };

    /// Places each corner of the shape in the world, into `placed`.
    Bounds Place(const Shape& shape);
    /// Whether the shape, of plain colour, hides all that the view shows of what came before it.
    bool HidesView(const Shape& shape) const;
    /// Notes the band of the view that the shape, of plain colour, hides from the view's lower edge up, if it lies
    /// across the whole width.
    void NoteBand(const Shape& shape);
    inline Geometry::Run& RunFor(const Texture& texture, const Texture& second, std::uint8_t shading);
    /// The run for a shape that cannot go on with the last one; `shading` is without the additive bit.
    [[gnu::noinline]] Geometry::Run& NewRun(const Texture& texture, const Texture& second, std::uint8_t shading);
    /// Adds the shape's vertices: the placed corners, their texture coordinates and their colours, with the rest as in
    /// `common`.
    void Fill(const Shape& shape, const DeviceVertex& common);
    void PlaceSecondUvs(const Shape& shape, std::span<DeviceVertex> placed) const;
    void IndexUncut(const Shape& shape, std::uint32_t first, const Bounds& bounds);
    void CutAndIndex(const Shape& shape, std::uint32_t first);
};

void DrawList::State::Clear() {
    geometry.vertices.clear();
    geometry.indices.clear();
    for (Geometry::Batch& batch : geometry.batches) {
        batch.textures.clear();
        batch.runs.clear();
        spareBatches.push_back(std::move(batch));
    }
    geometry.batches.clear();
}

void DrawList::State::Add(const Shape& shape) {
    const Bounds bounds = Place(shape);
    if (!MayShow(bounds.box) || UnitToByte(bounds.alpha * shape.material.tint.a) == 0)
        return;

    const std::uint8_t shading =
        ShadingOf(shape, static_cast<bool>(clips.Mask())) | (shape.texture ? 0 : Shading::PLAIN);
    // Such as the sky of a page that covers the map: what lies under it need not be drawn at all.
    if (shading == Shading::PLAIN && HidesView(shape)) {
        Clear();
        ++covers;
    }
    if (shading == Shading::PLAIN)
        NoteBand(shape);
    const Texture& texture = shape.texture ? shape.texture : White();
    const Sprite& second = shading & Shading::BLEND ? shape.material.blendTexture : clips.Mask();
    Geometry::Run& run = RunFor(texture, second ? second.GetTexture() : texture, shading);

    DeviceVertex common = CommonVertex(shape, shading);
    common.slot = run.slot;
    common.secondSlot = run.secondSlot;
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    Fill(shape, common);
    const auto added = std::span(geometry.vertices).subspan(first);
    if (shading & (Shading::MASK | Shading::BLEND | Shading::FILL | Shading::CUT_OUT))
        PlaceSecondUvs(shape, added);

    if (clips.Cuts(bounds.box)) {
        CutAndIndex(shape, first);
    } else {
        IndexUncut(shape, first, bounds);
    }
    run.indexCount = static_cast<std::uint32_t>(geometry.indices.size()) - run.firstIndex;
}

void DrawList::State::AddPlaced(const Texture& texture, std::span<const PlacedQuad> quads, const Box& around,
                                const Material& material) {
    static const Mat4 IDENTITY(1);
    const Shape plain{texture, {}, {}, IDENTITY, material};
    const std::uint8_t shading = ShadingOf(plain, static_cast<bool>(clips.Mask()));
    // The identity takes a corner that is a number to itself, but that a zero loses its sign; a box that holds every
    // corner and has no side beyond the numbers says that each is one, unless it is not a number at all.
    bool isPlain = texture && !clips.Mask() && !(shading & (Shading::BLEND | Shading::FILL | Shading::CUT_OUT)) &&
                   std::isfinite(around.min.x) && std::isfinite(around.min.y) && std::isfinite(around.max.x) &&
                   std::isfinite(around.max.y) && !clips.Cuts(around);
    float alpha = 0;
#ifdef __SSE2__
    // The eight coordinates of a quad's corners in two tests of four.
    static_assert(sizeof(PlacedQuad::corners) == 8 * sizeof(float));
    __m128 unordered = _mm_setzero_ps();
    for (const PlacedQuad& quad : quads) {
        alpha = std::max(alpha, quad.color.a);
        const float* const corners = reinterpret_cast<const float*>(quad.corners.data());
        unordered = _mm_or_ps(unordered, _mm_cmpunord_ps(_mm_loadu_ps(corners), _mm_loadu_ps(corners + 4)));
    }
    isPlain &= _mm_movemask_ps(unordered) == 0;
#else
    for (const PlacedQuad& quad : quads) {
        alpha = std::max(alpha, quad.color.a);
        for (const Vec2& corner : quad.corners)
            isPlain &= !std::isunordered(corner.x, corner.y);
    }
#endif
    if (!isPlain) {
        spelledOut.clear();
        for (const PlacedQuad& quad : quads) {
            const auto& [corners, low, high, color] = quad;
            spelledOut.insert(spelledOut.end(), {{corners[0], low, color},
                                                 {corners[1], {high.x, low.y}, color},
                                                 {corners[2], high, color},
                                                 {corners[3], {low.x, high.y}, color}});
        }
        return Add({texture, spelledOut, {}, IDENTITY, material});
    }
    if (!MayShow(around) || UnitToByte(alpha * material.tint.a) == 0)
        return;

    Geometry::Run& run = RunFor(texture, texture, shading);
    DeviceVertex common = CommonVertex(plain, shading);
    common.slot = run.slot;
    common.secondSlot = run.secondSlot;
    const auto first = static_cast<std::uint32_t>(geometry.vertices.size());
    geometry.vertices.resize(first + 4 * quads.size(), common);
    DeviceVertex* to = geometry.vertices.data() + first;
    const Color tint = material.tint;
    for (const PlacedQuad& quad : quads) {
        const PackedColor packed = Pack(quad.color * tint);
        const std::array<Vec2, 4> uvs{quad.low, Vec2(quad.high.x, quad.low.y), quad.high,
                                      Vec2(quad.low.x, quad.high.y)};
        for (std::size_t i = 0; i < 4; ++i, ++to) {
            to->position = quad.corners[i] + 0.f;
            to->uv = uvs[i];
            to->color = packed;
        }
    }

    // As `IndexUncut` does for a strip.
    std::vector<std::uint32_t>& indices = geometry.indices;
    const bool testsEach = quads.size() > 1 && (!clips.Holds(around) || leftOut.Overlaps(around));
    const std::size_t start = indices.size();
    indices.resize(start + 6 * quads.size());
    std::uint32_t* out = indices.data() + start;
    const DeviceVertex* const placedAt = geometry.vertices.data() + first;
    for (std::uint32_t quad = 0; quad < quads.size(); ++quad) {
        const std::uint32_t at = 4 * quad, i = first + at;
        if (testsEach) {
            Box part;
            for (std::uint32_t corner = at; corner < at + 4; ++corner)
                part.Include(placedAt[corner].position);
            if (!MayShow(part))
                continue;
        }
        out = PutQuad(out, i);
    }
    indices.resize(static_cast<std::size_t>(out - indices.data()));
    run.indexCount = static_cast<std::uint32_t>(indices.size()) - run.firstIndex;
}

DrawList::State::Bounds DrawList::State::Place(const Shape& shape) {
    // Each corner is placed once, for the box and then for its vertex. What the loop reads is held apart from what it
    // writes: as far as the compiler knows, a store through glm's vectors, which are unions, may change anything, and
    // it would read it all again after each corner.
    const Mat4 matrix = shape.matrix;
    const Vertex* const from = shape.vertices.data();
    const std::size_t count = shape.vertices.size();
    placed.resize(count);
    Vec2* const to = placed.data();
    Box box;
    float alpha = 0;
    bool isPartlyNaN = false;
    std::size_t i = 0;
#ifdef __SSE2__
    // Four corners at a time, each lane taking the steps that `Project` takes, so the same bits: a score's runs of
    // glyphs hold a dozen corners each. The least and the most of each side are those of the corners one by one, where
    // all are numbers, but for which zero's sign a tie keeps, which no test of the box tells apart; the alpha is the
    // same, for a channel that is not a number is passed over either way.
    if (count >= 4) {
        const __m128 acrossX = _mm_set1_ps(matrix[0].x), upX = _mm_set1_ps(matrix[1].x), atX = _mm_set1_ps(matrix[3].x);
        const __m128 acrossY = _mm_set1_ps(matrix[0].y), upY = _mm_set1_ps(matrix[1].y), atY = _mm_set1_ps(matrix[3].y);
        __m128 leastX = _mm_set1_ps(box.min.x), leastY = _mm_set1_ps(box.min.y);
        __m128 mostX = _mm_set1_ps(box.max.x), mostY = _mm_set1_ps(box.max.y);
        __m128 alphas = _mm_setzero_ps(), unordered = _mm_setzero_ps();
        for (; i + 4 <= count; i += 4) {
            const Vertex* const four = from + i;
            const auto pair = [&](std::size_t first) {
                return _mm_loadh_pi(
                    _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&four[first].position)),
                    reinterpret_cast<const __m64*>(&four[first + 1].position));
            };
            const __m128 firstTwo = pair(0), lastTwo = pair(2);
            const __m128 xs = _mm_shuffle_ps(firstTwo, lastTwo, _MM_SHUFFLE(2, 0, 2, 0));
            const __m128 ys = _mm_shuffle_ps(firstTwo, lastTwo, _MM_SHUFFLE(3, 1, 3, 1));
            const __m128 placedX = _mm_add_ps(_mm_add_ps(_mm_mul_ps(acrossX, xs), _mm_mul_ps(upX, ys)), atX);
            const __m128 placedY = _mm_add_ps(_mm_add_ps(_mm_mul_ps(acrossY, xs), _mm_mul_ps(upY, ys)), atY);
            _mm_storeu_ps(reinterpret_cast<float*>(to + i), _mm_unpacklo_ps(placedX, placedY));
            _mm_storeu_ps(reinterpret_cast<float*>(to + i + 2), _mm_unpackhi_ps(placedX, placedY));
            unordered = _mm_or_ps(unordered, _mm_cmpunord_ps(placedX, placedY));
            // As `Box::Include` and `std::max` take them: the new one where it is less, or more.
            leastX = _mm_min_ps(placedX, leastX);
            leastY = _mm_min_ps(placedY, leastY);
            mostX = _mm_max_ps(placedX, mostX);
            mostY = _mm_max_ps(placedY, mostY);
            alphas =
                _mm_max_ps(_mm_setr_ps(four[0].color.a, four[1].color.a, four[2].color.a, four[3].color.a), alphas);
        }
        // The four lanes of each, x beside y.
        __m128 least = _mm_min_ps(_mm_unpacklo_ps(leastX, leastY), _mm_unpackhi_ps(leastX, leastY));
        __m128 most = _mm_max_ps(_mm_unpacklo_ps(mostX, mostY), _mm_unpackhi_ps(mostX, mostY));
        least = _mm_min_ps(least, _mm_movehl_ps(least, least));
        most = _mm_max_ps(most, _mm_movehl_ps(most, most));
        _mm_storel_pi(reinterpret_cast<__m64*>(&box.min), least);
        _mm_storel_pi(reinterpret_cast<__m64*>(&box.max), most);
        alphas = _mm_max_ps(alphas, _mm_movehl_ps(alphas, alphas));
        alpha = _mm_cvtss_f32(_mm_max_ss(alphas, _mm_shuffle_ps(alphas, alphas, _MM_SHUFFLE(1, 1, 1, 1))));
        isPartlyNaN = _mm_movemask_ps(unordered) != 0;
        if (isPartlyNaN) {
            box = {};
            for (std::size_t corner = 0; corner < i; ++corner)
                box.Include(to[corner]);
        }
    }
#endif
    for (; i < count; ++i) {
        const Vec2 point = Project(matrix, from[i].position);
        to[i] = point;
        box.Include(point);
        alpha = std::max(alpha, from[i].color.a);
        isPartlyNaN |= std::isunordered(point.x, point.y);
    }
    return {box, alpha, isPartlyNaN};
}

void DrawList::State::Fill(const Shape& shape, const DeviceVertex& common) {
    // Held apart from what the vertices take, as in `Place`, and copied as bytes, which the compiler moves whole.
    const Vertex* const from = shape.vertices.data();
    const Vec2* const corners = placed.data();
    const Color tint = shape.material.tint;
    // Most shapes have one colour at every corner, packed only once. The same bits pack the same.
    Color unpacked = from->color;
    PackedColor packed = Pack(unpacked * tint);
    Append(geometry.vertices, shape.vertices.size(), [&](std::size_t i) {
        if (std::memcmp(&from[i].color, &unpacked, sizeof(Color)) != 0) {
            unpacked = from[i].color;
            packed = Pack(unpacked * tint);
        }
        DeviceVertex vertex = common;
        std::memcpy(&vertex.position, &corners[i], sizeof(Vec2));
        std::memcpy(&vertex.uv, &from[i].uv, sizeof(Vec2));
        vertex.color = packed;
        return vertex;
    });
}

bool DrawList::State::HidesView(const Shape& shape) const {
    if (shape.vertices.size() != 4 || !shape.indices.empty() || clips.Cuts(view))
        return false;
    std::array<Vec2, 4> corners;
    for (std::size_t i = 0; i < 4; ++i) {
        if (UnitToByte(shape.vertices[i].color.a * shape.material.tint.a) != 255)
            return false;
        corners[i] = Project(shape.matrix, shape.vertices[i].position);
    }
    return Encloses(corners, view);
}

void DrawList::State::NoteBand(const Shape& shape) {
    if (shape.vertices.size() != 4 || !shape.indices.empty() || clips.Cuts(view))
        return;
    std::array<Vec2, 4> corners;
    Box around;
    for (std::size_t i = 0; i < 4; ++i) {
        if (UnitToByte(shape.vertices[i].color.a * shape.material.tint.a) != 255)
            return;
        corners[i] = Project(shape.matrix, shape.vertices[i].position);
        around.Include(corners[i]);
    }
    // Upright, as bars are; a turned quad would need the largest upright box inside it found.
    if (around.min.x > view.min.x || around.max.x < view.max.x || around.min.y > view.min.y ||
        around.max.y <= view.min.y || !Encloses(corners, around))
        return;
    band = around;
    ++bands;
}

inline Geometry::Run& DrawList::State::RunFor(const Texture& texture, const Texture& second, std::uint8_t shading) {
    // Every shader can add light, so that alone parts no run.
    shading &= ~Shading::ADDITIVE;
    // Most shapes go on with the run before them.
    if (!geometry.batches.empty() && !geometry.batches.back().runs.empty()) {
        auto& [textures, runs] = geometry.batches.back();
        Geometry::Run& last = runs.back();
        if (last.shading == shading && textures[last.slot] == texture && textures[last.secondSlot] == second)
            return last;
    }
    return NewRun(texture, second, shading);
}

Geometry::Run& DrawList::State::NewRun(const Texture& texture, const Texture& second, std::uint8_t shading) {
    const auto fits = [&](const std::vector<Texture>& bound) {
        const auto lacks = [&](const Texture& wanted) { return std::ranges::find(bound, wanted) == bound.end(); };
        return bound.size() + lacks(texture) + (second != texture && lacks(second)) <= Geometry::TEXTURE_SLOTS;
    };
    if (geometry.batches.empty() || !fits(geometry.batches.back().textures)) {
        if (spareBatches.empty()) {
            geometry.batches.emplace_back();
        } else {
            geometry.batches.push_back(std::move(spareBatches.back()));
            spareBatches.pop_back();
        }
    }
    auto& [textures, runs] = geometry.batches.back();

    const auto slotOf = [&](const Texture& wanted) {
        const auto slot = std::ranges::find(textures, wanted) - textures.begin();
        if (slot == std::ssize(textures))
            textures.push_back(wanted);
        return static_cast<std::uint8_t>(slot);
    };
    const Geometry::Run run{static_cast<std::uint32_t>(geometry.indices.size()), 0, slotOf(texture), slotOf(second),
                            shading};
    if (runs.empty() || runs.back().slot != run.slot || runs.back().secondSlot != run.secondSlot ||
        runs.back().shading != run.shading)
        runs.push_back(run);
    return runs.back();
}

void DrawList::State::PlaceSecondUvs(const Shape& shape, std::span<DeviceVertex> placed) const {
    const Material& material = shape.material;
    Box own;
    for (const Vertex& vertex : shape.vertices)
        own.Include(vertex.position);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        DeviceVertex& vertex = placed[i];
        const Vec2 within = (shape.vertices[i].position - own.min) / (own.max - own.min);
        if (vertex.shading & Shading::MASK)
            vertex.secondUv = clips.MaskUv(vertex.position);
        else if (vertex.shading & Shading::CUT_OUT)
            vertex.secondUv = vertex.position - material.cutOut.Center();
        else if (vertex.shading & Shading::BLEND)
            vertex.secondUv = material.blendTexture.Uv(within * material.blendScale + material.blendOffset);
        else
            vertex.secondUv = {0, within.y - material.fill};
    }
}

void DrawList::State::IndexUncut(const Shape& shape, std::uint32_t first, const Bounds& bounds) {
    std::vector<std::uint32_t>& indices = geometry.indices;
    // Of a long strip of quads or triangles, such as a road, only those in view; a strip that lies wholly inside the
    // view, as the particles' strips and most runs of glyphs do, keeps every one of them.
    const bool isStrip = shape.vertices.size() > 4;
    const bool testsEach = isStrip && (bounds.isPartlyNaN || !clips.Holds(bounds.box) || leftOut.Overlaps(bounds.box));
    const auto mayShow = [&](auto... corners) {
        Box part;
        (part.Include(placed[corners]), ...);
        return MayShow(part);
    };
    const std::size_t start = indices.size();
    if (!shape.indices.empty()) {
        indices.resize(start + shape.indices.size() / 3 * 3);
        std::uint32_t* out = indices.data() + start;
        for (std::size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
            const std::uint16_t a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
            if (!testsEach || mayShow(a, b, c)) {
                out[0] = first + a;
                out[1] = first + b;
                out[2] = first + c;
                out += 3;
            }
        }
        indices.resize(static_cast<std::size_t>(out - indices.data()));
        return;
    }
    // Written out, as almost everything drawn is quads.
    const auto quads = static_cast<std::uint32_t>(shape.vertices.size() / 4);
    indices.resize(start + std::size_t{6} * quads);
    std::uint32_t* out = indices.data() + start;
    for (std::uint32_t quad = 0; quad < quads; ++quad) {
        const std::uint32_t at = 4 * quad, i = first + at;
        if (!testsEach || mayShow(at, at + 1, at + 2, at + 3))
            out = PutQuad(out, i);
    }
    indices.resize(static_cast<std::size_t>(out - indices.data()));
}

void DrawList::State::CutAndIndex(const Shape& shape, std::uint32_t first) {
    uncut.assign(geometry.vertices.begin() + first, geometry.vertices.end());
    geometry.vertices.resize(first);
    shape.ForEachTriangle([&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const std::span<const DeviceVertex> polygon = clips.Cut(uncut[a], uncut[b], uncut[c]);
        const auto fan = static_cast<std::uint32_t>(geometry.vertices.size());
        geometry.vertices.insert(geometry.vertices.end(), polygon.begin(), polygon.end());
        for (std::uint32_t i = 2; i < polygon.size(); ++i)
            geometry.indices.insert(geometry.indices.end(), {fan, fan + i - 1, fan + i});
    });
}

DrawList::DrawList(const Rect& view) : state(std::make_unique<State>()) {
    Reset(view);
}

DrawList::~DrawList() = default;

void DrawList::Reset(const Rect& view) {
    state->Clear();
    state->clips.Reset(view);
    state->covers = state->bands = 0;
    state->band = state->leftOut = {};
    const Vec2 hair = VIEW_EDGE_SHARE * Vec2(view.width, view.height);
    state->view = {Vec2(view.x, view.y) + hair, Vec2(view.x + view.width, view.y + view.height) - hair};
}

void DrawList::AddSprite(const Sprite& sprite, const Mat4& matrix, Color color, const Material& material) {
    if (sprite)
        AddStretched(sprite, sprite.Bounds(), matrix, color, material);
}

void DrawList::AddStretched(const Sprite& sprite, const Rect& rect, const Mat4& matrix, Color color,
                            const Material& material) {
    const auto quad = Quad(sprite, rect.Min(), rect.Max(), {0, 0}, {1, 1}, color);
    AddQuads(sprite.GetTexture(), quad, matrix, material);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, float unit, const Mat4& matrix, Color color,
                         const Material& material, bool fillCenter) {
    if (!sprite.HasBorder())
        return AddStretched(sprite, rect, matrix, color, material);
    const SpriteBorder border = sprite.Border();
    const Slices across(rect.x, rect.width, border.left, border.right, sprite.Size().x, unit);
    const Slices up(rect.y, rect.height, border.bottom, border.top, sprite.Size().y, unit);
    state->quads.clear();
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (across.at[x] == across.at[x + 1] || up.at[y] == up.at[y + 1] || (x == 1 && y == 1 && !fillCenter))
                continue;
            state->AddQuad(Quad(sprite, {across.at[x], up.at[y]}, {across.at[x + 1], up.at[y + 1]},
                                {across.inSprite[x], up.inSprite[y]}, {across.inSprite[x + 1], up.inSprite[y + 1]},
                                color));
        }
    }
    AddQuads(sprite.GetTexture(), state->quads, matrix, material);
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, float unit, const Mat4& matrix, Color color,
                        const Material& material) {
    if (!sprite || rect.width <= 0 || rect.height <= 0)
        return AddStretched(sprite, rect, matrix, color, material);
    if (!IsVisible(rect, matrix))
        return;
    const Vec2 origin(rect.x, rect.y);
    const Vec2 area(rect.width, rect.height);
    const Vec2 tile = glm::max(sprite.Size() * unit, area / static_cast<float>(MOST_TILES_EACH_WAY));
    state->quads.clear();
    for (int y = 0; y * tile.y < area.y; ++y) {
        for (int x = 0; x * tile.x < area.x; ++x) {
            const Vec2 min = Vec2(x, y) * tile;
            const Vec2 max = glm::min(Vec2(x + 1, y + 1) * tile, area);
            state->AddQuad(Quad(sprite, origin + min, origin + max, {0, 0}, (max - min) / tile, color));
        }
    }
    AddQuads(sprite.GetTexture(), state->quads, matrix, material);
}

void DrawList::AddQuads(const Texture& texture, std::span<const Vertex> vertices, const Mat4& matrix,
                        const Material& material) {
    state->Add({texture, vertices, {}, matrix, material});
}

void DrawList::AddPlaced(const Texture& texture, std::span<const PlacedQuad> quads, const Box& around,
                         const Material& material) {
    state->AddPlaced(texture, quads, around, material);
}

void DrawList::AddTriangles(const Texture& texture, std::span<const Vertex> vertices,
                            std::span<const std::uint16_t> indices, const Mat4& matrix, const Material& material) {
    if (indices.empty())
        return;
    if (std::ranges::max(indices) >= vertices.size())
        throw std::out_of_range("A triangle names a vertex that does not exist");
    state->Add({texture, vertices, indices, matrix, material});
}

void DrawList::AddGlyphs(const Texture& texture, std::span<const Vertex> vertices, const Mat4& matrix,
                         const GlyphStyle& style, const Material& material) {
    state->Add({texture, vertices, {}, matrix, material, &style});
}

void DrawList::PushClip(const Rect& rect, const Mat4& matrix, float cornerRadius) {
    state->clips.Push(rect, matrix, cornerRadius, {});
}

void DrawList::PushMask(const Sprite& sprite, const Rect& rect, const Mat4& matrix) {
    state->clips.Push(rect, matrix, 0, sprite);
}

void DrawList::PopClip() {
    state->clips.Pop();
}

bool DrawList::IsVisible(const Rect& rect, const Mat4& matrix) const {
    return IsVisible(Box::Around(rect, matrix));
}

bool DrawList::IsVisible(const Box& box) const {
    return state->MayShow(box);
}

std::optional<Box> DrawList::PlainBounds() const {
    // A box that overlaps the bounds is not empty, so it lies inside no box whose least lies beyond its most.
    const Box& leftOut = state->leftOut;
    if (leftOut.min.x > leftOut.max.x || leftOut.min.y > leftOut.max.y)
        return state->clips.Bounds();
    return std::nullopt;
}

const Geometry& DrawList::Result() const {
    return state->geometry;
}

unsigned DrawList::Covers() const {
    return state->covers;
}

const Box& DrawList::Band() const {
    return state->band;
}

unsigned DrawList::Bands() const {
    return state->bands;
}

void DrawList::LeaveOut(const Box& box) {
    const Vec2 hair = LEFT_OUT_HAIR * (state->view.max - state->view.min);
    state->leftOut = {box.min + hair, box.max - hair};
}

} // namespace zorbel
