#include "shell/map/worlds/MapLandscape.h"

#include "platform/core/Random.h"
#include "platform/render/DrawList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Links.h"

#include <algorithm>
#include <cmath>

namespace zorbel {

COMPONENT(MapGround);
COMPONENT(MapRoad);
COMPONENT(MapScatter);

namespace {

constexpr float HALF_WIDTH = 2.25f, HALF_HEIGHT = 5.760015f;

/// The ground's lower edge: how far it reaches into the world below, and its waves.
constexpr float LAP = 0.3f, WAVE_HEIGHT = 0.1f, WAVE_NUMBER = 4.2f, EDGE_WIDTH = 0.05f;
constexpr int EDGE_SEGMENTS = 80;
/// The narrowest screens are letterboxed, and then see further to the sides.
constexpr float GROUND_HALF_WIDTH = 3.2f;

constexpr float ROAD_HALF_WIDTH = 0.23f, BORDER_WIDTH = 0.05f, SHADOW_DROP = 0.05f;
constexpr float POINT_SPACING = 0.06f;
constexpr int POINTS_PER_MARK = 4;
/// The straight stretch at either end, and the length of road that is left free of stops there.
constexpr float STRAIGHT = 0.45f, FREE_AT_START = 1.5f, FREE_AT_END = 1.5f;
/// How finely the road is searched for the places of its stops, and how many halvings find their gap.
constexpr float STOP_SEARCH_STEP = 0.005f;
constexpr int STOP_SEARCH_ROUNDS = 24;
constexpr double ALONG_ROAD_MARGIN = 1e-3;

/// From the middle of the road; wide enough for the buttons.
constexpr float ROAD_CLEARANCE = 0.36f;
constexpr float SMALLEST_PROP = 0.75f, LARGEST_PROP = 1.1f;
constexpr int TRIES_PER_PROP = 30;
/// The road's points taken together where a prop looks for room beside it.
constexpr std::size_t ROAD_RUN = 16;

/// A band's rows, given in pairs, and two more bands that fade out just beyond both, so that slanting edges show no
/// steps.
std::array<std::vector<Vertex>, 3> Feathered(const std::vector<Vertex>& pairs) {
    constexpr float FEATHER = 0.01f;
    std::array<std::vector<Vertex>, 3> bands{pairs};
    for (const std::size_t row : {0, 1}) {
        std::vector<Vertex>& fringe = bands[row + 1];
        fringe.reserve(pairs.size());
        for (std::size_t i = row; i < pairs.size(); i += 2) {
            Vertex outer = pairs[i];
            outer.position += Normalized(pairs[i].position - pairs[i ^ 1].position) * FEATHER;
            outer.color.a = 0;
            fringe.push_back(pairs[i]);
            fringe.push_back(outer);
        }
    }
    return bands;
}

Mat4 Placed(const Mat4& parent, Vec2 at, Vec2 scale) {
    Mat4 local(1);
    local[0][0] = scale.x;
    local[1][1] = scale.y;
    local[3] = Vec4(at, 0, 1);
    return parent * local;
}

/// The middle of a picture, without the corners that it leaves empty.
Rect Core(const Rect& bounds, Vec2 at, Vec2 scale) {
    constexpr float MARGIN = 0.14f;
    return {at.x + (bounds.x + bounds.width * MARGIN) * scale.x, at.y + (bounds.y + bounds.height * MARGIN) * scale.y,
            bounds.width * (1 - 2 * MARGIN) * scale.x, bounds.height * (1 - 2 * MARGIN) * scale.y};
}

float DistanceTo(const Rect& rect, Vec2 point) {
    return Distance(point, glm::clamp(point, Vec2(rect.x, rect.y), Vec2(rect.x + rect.width, rect.y + rect.height)));
}

} // namespace

MapStrip::MapStrip(std::vector<Vertex> rows) : pairs(std::move(rows)) {
    // Each quad as separate quads have it: its corners in turn around the edge, parted along the first diagonal.
    triangles.reserve(pairs.size() < 4 ? 0 : (pairs.size() / 2 - 1) * 6);
    for (std::size_t i = 0; i + 3 < pairs.size(); i += 2)
        for (const std::size_t offset : {0, 1, 3, 0, 3, 2})
            triangles.push_back(static_cast<std::uint16_t>(i + offset));
    Vec2 low = pairs.front().position, high = low;
    for (const Vertex& vertex : pairs) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds = Rect::FromCorners(low, high);
}

void MapStrip::Draw(DrawList& list, const Mat4& matrix) const {
    if (!list.IsVisible(bounds, matrix))
        return;
    if (pairs.size() == 4)
        list.AddQuads({}, std::array{pairs[0], pairs[1], pairs[3], pairs[2]}, matrix);
    else
        list.AddTriangles({}, pairs, triangles, matrix);
}

void MapGround::Build() {
    // The ground stops where the next world's edge is sure to cover it, so the order of the worlds does not matter.
    // Only its wavy edges need narrow pieces; the wash between them is one quad, which draws far faster than many
    // tall slivers.
    builtColors = {bottom, top, edge};
    const float lowest = -HALF_HEIGHT - LAP, height = 2 * HALF_HEIGHT - EDGE_WIDTH / 2;
    const float belowBody = lowest + WAVE_HEIGHT, aboveBody = lowest + height - WAVE_HEIGHT;
    const auto washAt = [&](float x, float y) {
        const Color shade = Lerp(bottom, top, (y - lowest) / height);
        return Vertex{.position = {x, y}, .color = shade};
    };
    std::vector<Vertex> lowEdge, highEdge, outline;
    for (int i = 0; i <= EDGE_SEGMENTS; ++i) {
        const float x = GROUND_HALF_WIDTH * (2.f * static_cast<float>(i) / EDGE_SEGMENTS - 1);
        const float wave = WAVE_HEIGHT * std::cos(x * WAVE_NUMBER);
        const Vec2 foot(x, lowest + wave), head(x, lowest + height + wave);
        lowEdge.insert(lowEdge.end(), {washAt(foot.x, foot.y), washAt(x, belowBody)});
        highEdge.insert(highEdge.end(), {washAt(x, aboveBody), washAt(head.x, head.y)});
        outline.insert(outline.end(),
                       {{.position = foot - Vec2(0, EDGE_WIDTH), .color = edge}, {.position = foot, .color = edge}});
    }
    const std::vector<Vertex> body{washAt(-GROUND_HALF_WIDTH, belowBody), washAt(-GROUND_HALF_WIDTH, aboveBody),
                                   washAt(GROUND_HALF_WIDTH, belowBody), washAt(GROUND_HALF_WIDTH, aboveBody)};
    pieces.clear();
    for (std::vector<Vertex>& rows : std::array{lowEdge, body, highEdge})
        pieces.emplace_back(std::move(rows));
    for (std::vector<Vertex>& rows : Feathered(outline))
        pieces.emplace_back(std::move(rows));
}

void MapGround::Draw(DrawList& list) {
    // With room for the waves and the soft outline.
    constexpr Rect AROUND{-GROUND_HALF_WIDTH, -HALF_HEIGHT - LAP - 2 * WAVE_HEIGHT, 2 * GROUND_HALF_WIDTH,
                          2 * HALF_HEIGHT + LAP + 4 * WAVE_HEIGHT};
    const Mat4& matrix = Owner().WorldMatrix();
    if (!list.IsVisible(AROUND, matrix))
        return;
    if (builtColors != std::array{bottom, top, edge} || pieces.empty())
        Build();
    for (const MapStrip& piece : pieces)
        piece.Draw(list, matrix);
}

void MapRoad::OnCreate() {
    std::vector<Vec3> way{{0, -HALF_HEIGHT, 0}, {0, STRAIGHT - HALF_HEIGHT, 0}};
    for (const Vec2& bend : bends)
        way.emplace_back(bend, 0);
    way.insert(way.end(), {{0, HALF_HEIGHT - STRAIGHT, 0}, {0, HALF_HEIGHT, 0}});
    const Path path = Path::Spline(way);

    const int spans = CeilToInt(path.Length() / POINT_SPACING);
    for (int i = 0; i <= spans; ++i)
        points.emplace_back(path.PointAt(static_cast<float>(i) / static_cast<float>(spans)));

    const float first = FREE_AT_START / path.Length(), last = 1 - FREE_AT_END / path.Length();
    const int samples = CeilToInt((last - first) * path.Length() / STOP_SEARCH_STEP);
    for (int i = 0; i <= samples; ++i)
        stopWay.push_back(path.PointAt(first + (last - first) * static_cast<float>(i) / static_cast<float>(samples)));
    stopWayAlong.assign(1, 0);
    for (std::size_t i = 1; i < stopWay.size(); ++i)
        stopWayAlong.push_back(stopWayAlong.back() + Distance(stopWay[i], stopWay[i - 1]));
    PlaceStops();
}

void MapRoad::MakeRoom(std::vector<float> wanted) {
    room = std::move(wanted);
    PlaceStops();
}

float MapRoad::RoomOf(int stop) const {
    return stop < std::ssize(room) ? room[static_cast<std::size_t>(stop)] : 1;
}

// An even gap along the road would bring the stops on either side of a hairpin bend close together, one over the
// other, where the stars of the lower button meet the number of the upper one. So the stops stand an even straight
// distance apart instead, the greatest that still fits them all between the free ends: two neighbours that take more
// room stand that much further apart.
void MapRoad::PlaceStops() {
    const int count = stops->ChildCount();
    if (count == 0 || stopWay.empty())
        return;
    // No sample lies further from a stop in a straight line than along the road, so those not yet far enough along
    // it are passed over unmeasured. The thousandth to spare is far more than the rounding of either length.
    const auto firstAlong = [&](std::size_t from, double by) {
        return static_cast<std::size_t>(std::lower_bound(stopWayAlong.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                                                         stopWayAlong.end(), stopWayAlong[from] + by) -
                                        stopWayAlong.begin());
    };
    const auto firstFarEnoughAlong = [&](std::size_t from, float need) {
        return firstAlong(from, need * (1 - ALONG_ROAD_MARGIN));
    };
    // The samples at which the stops stand, each the first far enough from the one before. The search tries two
    // dozen gaps over thousands of samples, so what the next stop needs is worked out once for each stop.
    const auto stopsAt = [&](float gap) {
        std::vector<std::size_t> at{0};
        const auto needed = [&] {
            const int stop = static_cast<int>(at.size());
            return gap * (RoomOf(stop - 1) + RoomOf(stop)) / 2;
        };
        Vec3 last = stopWay.front();
        float need = needed();
        for (std::size_t i = firstFarEnoughAlong(0, need); i < stopWay.size() && std::ssize(at) < count;) {
            const float distance = Distance(stopWay[i], last);
            if (distance >= need) {
                at.push_back(i);
                last = stopWay[i];
                need = needed();
                i = firstFarEnoughAlong(i, need);
            } else {
                // Nor does a sample further on come nearer to being far enough than it lies along the road from this
                // one: those within what this one lacks are passed over too, with the same thousandth of the need.
                i = firstAlong(i, static_cast<double>(need) - distance - need * ALONG_ROAD_MARGIN);
            }
        }
        return at;
    };
    float fits = 0, tooFar = 0;
    for (std::size_t i = 1; i < stopWay.size(); ++i)
        tooFar += Distance(stopWay[i], stopWay[i - 1]);
    for (int round = 0; round < STOP_SEARCH_ROUNDS; ++round) {
        const float gap = (fits + tooFar) / 2;
        (std::ssize(stopsAt(gap)) == count ? fits : tooFar) = gap;
    }
    const auto at = stopsAt(fits);
    for (int i = 0; i < count; ++i)
        stops->Child(i)->SetPosition(Owner().LocalToWorld(stopWay[at[std::min<std::size_t>(i, at.size() - 1)]]));
}

void MapRoad::BuildBands() {
    builtColors = {shadow, border, color};
    stretches.clear();
    AddBand(ROAD_HALF_WIDTH + BORDER_WIDTH + 0.015f, SHADOW_DROP, shadow);
    AddBand(ROAD_HALF_WIDTH + BORDER_WIDTH, 0, border);
    AddBand(ROAD_HALF_WIDTH, 0, color);
}

void MapRoad::AddBand(float halfWidth, float drop, Color paint) {
    constexpr std::size_t QUADS_A_STRETCH = 24;
    std::vector<Vertex> pairs;
    pairs.reserve(2 * points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool isEnd = i == 0 || i + 1 == points.size();
        const Vec2 ahead = isEnd ? Vec2(0, 1) : Normalized(points[i + 1] - points[i - 1]);
        const Vec2 side = Vec2(-ahead.y, ahead.x) * halfWidth;
        const Vec2 middle = points[i] - Vec2(0, isEnd ? 0 : drop);
        pairs.push_back({.position = middle + side, .color = paint});
        pairs.push_back({.position = middle - side, .color = paint});
    }
    // Each stretch begins with the last pair of the one before.
    for (const std::vector<Vertex>& rows : Feathered(pairs)) {
        for (std::size_t first = 0; first + 2 < rows.size(); first += 2 * QUADS_A_STRETCH) {
            const auto from = rows.begin() + static_cast<std::ptrdiff_t>(first);
            stretches.emplace_back(std::vector(
                from, from + static_cast<std::ptrdiff_t>(std::min(rows.size() - first, 2 * QUADS_A_STRETCH + 2))));
        }
    }
}

void MapRoad::Draw(DrawList& list) {
    const Mat4& matrix = Owner().WorldMatrix();
    if (!list.IsVisible({-HALF_WIDTH, -HALF_HEIGHT, 2 * HALF_WIDTH, 2 * HALF_HEIGHT}, matrix))
        return;
    if (builtColors != std::array{shadow, border, color} || stretches.empty())
        BuildBands();
    for (const MapStrip& stretch : stretches)
        stretch.Draw(list, matrix);
    if (!mark)
        return;
    // Most of the marks are out of view, and are passed over before their matrices are made.
    const Rect bounds = mark.Bounds();
    for (std::size_t i = POINTS_PER_MARK / 2; i < points.size(); i += POINTS_PER_MARK) {
        const Vec2 at = points[i];
        if (list.IsVisible({at.x + bounds.x, at.y + bounds.y, bounds.width, bounds.height}, matrix))
            list.AddSprite(mark, Placed(matrix, at, Vec2(1)), markColor);
    }
}

void MapScatter::OnStart() {
    RandomGenerator random(seed);
    Surroundings around{.clearings = Clearings()};
    const std::vector<Vec2>& points = road->Points();
    for (std::size_t first = 0; first < points.size(); first += ROAD_RUN) {
        Vec2 low = points[first], high = low;
        for (std::size_t i = first; i < std::min(first + ROAD_RUN, points.size()); ++i) {
            low = glm::min(low, points[i]);
            high = glm::max(high, points[i]);
        }
        around.roadRuns.push_back(Rect::FromCorners(low, high));
    }
    for (int i = 0; i < count; ++i) {
        const Sprite& sprite = props[i % props.size()];
        // A flat one must not spill onto the ground of another world.
        const float reach = flat ? HALF_HEIGHT - sprite.WorldSize().y / 2 - 2 * LAP : HALF_HEIGHT - 2 * LAP;
        for (int attempt = 0; attempt < TRIES_PER_PROP; ++attempt) {
            const Prop prop{sprite,
                            {random.Range(-HALF_WIDTH, HALF_WIDTH), random.Range(-reach - LAP, reach)},
                            random.Range(SMALLEST_PROP, LARGEST_PROP),
                            random.Value() < 0.5f};
            if (flat || HasRoom(prop, around)) {
                placed.push_back(prop);
                // Props may stand a little behind one another, which makes a wood of trees.
                around.crowded.push_back(Core(prop.sprite.Bounds(), prop.at, Vec2(prop.scale * 0.7f)));
                break;
            }
        }
    }
    std::ranges::stable_sort(placed, std::greater(), [](const Prop& prop) { return prop.at.y; });
}

std::vector<Rect> MapScatter::Clearings() const {
    std::vector<Rect> clearings;
    for (const auto& group : avoid) {
        for (const auto& sight : group->Children()) {
            if (const auto picture = sight->GetComponent<SpriteRenderer>())
                clearings.push_back(Core(picture->LocalBounds(), Vec2(sight->LocalPosition()),
                                         glm::abs(Vec2(sight->LocalScale())) * 1.25f));
        }
    }
    return clearings;
}

bool MapScatter::HasRoom(const Prop& prop, const Surroundings& around) const {
    const Rect core = Core(prop.sprite.Bounds(), prop.at, Vec2(prop.scale));
    if (std::ranges::any_of(around.clearings, [&](const Rect& clearing) { return clearing.Overlaps(core); }) ||
        std::ranges::any_of(around.crowded, [&](const Rect& other) { return core.Overlaps(other); }))
        return false;
    // Most of the road lies far from the prop: the points of a run whose box lies further from the core than twice the
    // clearance are passed over before their distances are taken.
    constexpr float NEAR = 2 * ROAD_CLEARANCE;
    const Rect near{core.x - NEAR, core.y - NEAR, core.width + 2 * NEAR, core.height + 2 * NEAR};
    const std::vector<Vec2>& points = road->Points();
    for (std::size_t run = 0; run < around.roadRuns.size(); ++run) {
        const Rect& box = around.roadRuns[run];
        if (box.x > near.x + near.width || box.x + box.width < near.x || box.y > near.y + near.height ||
            box.y + box.height < near.y)
            continue;
        const std::size_t first = run * ROAD_RUN;
        for (std::size_t i = first; i < std::min(first + ROAD_RUN, points.size()); ++i)
            if (DistanceTo(core, points[i]) < ROAD_CLEARANCE)
                return false;
    }
    return true;
}

void MapScatter::Draw(DrawList& list) {
    for (const Prop& prop : placed) {
        const Vec2 scale(flat && prop.mirrored ? -prop.scale : prop.scale, prop.scale);
        list.AddSprite(prop.sprite, Placed(Owner().WorldMatrix(), prop.at, scale), color);
    }
}

} // namespace zorbel
