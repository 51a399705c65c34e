#include "platform/render/DrawList.h"
#include "platform/render/Geometry.h"
#include "platform/scene/SceneObject.h"
#include "shell/map/worlds/MapLandscape.h"
#include "support/Harness.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ranges>

namespace zorbel {
namespace {

constexpr int STOPS = 20;
/// Half a dozen hairpins, where a stop on one side of a bend stands near one on the other in a straight line.
const std::vector<Vec2> WINDING{{0.55f, -4.92f}, {1.32f, -4.61f}, {1.32f, -3.89f}, {-1.36f, -2.83f}, {-1.36f, -2.11f},
                                {1.39f, -1.45f}, {1.39f, -0.73f}, {-1.41f, 0.62f}, {-1.41f, 1.34f},  {1.19f, 2.25f},
                                {1.19f, 2.97f},  {-1.41f, 3.89f}, {-1.41f, 4.61f}, {-0.55f, 4.92f}};
/// The road is searched for its stops' places at steps of this length, or less.
constexpr float SEARCH_STEP = 0.005f;

Ref<MapRoad> WindingRoad() {
    const auto owner = SceneObject::Create("Road");
    owner->SetActive(false);
    const auto road = owner->AddComponent<MapRoad>();
    road->bends = WINDING;
    road->stops = SceneObject::Create("Stops");
    for (int i = 0; i < STOPS; ++i)
        SceneObject::Create(fmt::format("Stop{}", i), road->stops);
    owner->SetActive(true);
    return road;
}

/// The straight distance from each stop to the next.
std::vector<float> Gaps(const MapRoad& road) {
    std::vector<float> gaps;
    for (int i = 1; i < STOPS; ++i)
        gaps.push_back(Distance(road.stops->Child(i)->Position(), road.stops->Child(i - 1)->Position()));
    return gaps;
}

TEST(MapRoad, StandsItsStopsAnEvenStraightDistanceApartRoundItsBendsAndMoreWhereTheyTakeMoreRoom) {
    const auto road = WindingRoad();
    const std::vector<float> even = Gaps(*road);
    const auto [narrowest, widest] = std::ranges::minmax(even);
    EXPECT_GT(narrowest, 0.3f);
    EXPECT_LT(widest - narrowest, SEARCH_STEP);

    // The sixth stop takes twice the room of the others, which its two neighbours share.
    std::vector<float> room(STOPS, 1);
    room[5] = 2;
    road->MakeRoom(room);
    const std::vector<float> gaps = Gaps(*road);
    const float gap = std::min(gaps[0], gaps[8]);
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        const float share = i == 4 || i == 5 ? 1.5f : 1;
        EXPECT_NEAR(gaps[i], gap * share, 2 * SEARCH_STEP) << "from stop " << i;
    }
}

/// The middle of a rectangle, as a prop keeps others and the road out of it.
Rect Core(const Rect& drawn, float share = 1) {
    constexpr float MARGIN = 0.14f;
    const Vec2 middle = drawn.Center(), half = Vec2(drawn.width, drawn.height) * (0.5f - MARGIN) * share;
    return Rect::FromCorners(middle - half, middle + half);
}

TEST(MapScatter, PropsStandClearOfTheRoadAndOfEachOther) {
    constexpr float ROAD_CLEARANCE = 0.36f;
    const auto road = WindingRoad();
    const auto scatter = SceneObject::Create("Trees")->AddComponent<MapScatter>();
    scatter->road = road;
    scatter->props = {Sprite::FromRegion(Texture(Bitmap::Filled(60, 60, {0, 1, 0})), {0, 0, 60, 60}, 100)};
    scatter->count = 80;
    test::RunFrames();
    DrawList list({-10, -10, 20, 20});
    scatter->Draw(list);
    const auto& vertices = list.Result().vertices;
    std::vector<Rect> drawn;
    for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
        Vec2 low = vertices[i].position, high = low;
        for (std::size_t corner = i; corner < i + 4; ++corner) {
            low = glm::min(low, vertices[corner].position);
            high = glm::max(high, vertices[corner].position);
        }
        drawn.push_back(Rect::FromCorners(low, high));
    }
    ASSERT_GT(drawn.size(), 10u) << "room for some";
    ASSERT_LT(drawn.size(), 80u) << "the road and the others keep some out";
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Rect core = Core(drawn[i]);
        for (const Vec2& point : road->Points()) {
            const Vec2 nearest =
                glm::clamp(point, Vec2(core.x, core.y), Vec2(core.x + core.width, core.y + core.height));
            ASSERT_GE(Distance(point, nearest), ROAD_CLEARANCE * 0.999f) << "prop " << i;
        }
        // Whichever of two came first kept the other out of the middle of its own.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(core.Overlaps(Core(drawn[j], 0.7f)) && Core(drawn[j]).Overlaps(Core(drawn[i], 0.7f)))
                << "props " << j << " and " << i;
    }
    // Yet some stand a little behind others, as a wood's trees do.
    const auto behindAnother = [&](std::size_t i) {
        return std::any_of(drawn.begin(), drawn.begin() + i,
                           [&](const Rect& other) { return Core(drawn[i]).Overlaps(Core(other)); });
    };
    EXPECT_TRUE(std::ranges::any_of(std::views::iota(std::size_t{0}, drawn.size()), behindAnother));
}

} // namespace
} // namespace zorbel
