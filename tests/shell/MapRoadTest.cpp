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

TEST(MapRoad, StandsEachStopAtTheFirstPlaceFarEnoughFromTheOneBefore) {
    // Where they stand with the usual room, and with more for the sixth and the thirteenth, as a search that measured
    // each place of the road in turn found them: one that passes places over must pass over none that is far enough.
    const std::vector<Vec2> usual{
        {0.890242696f, -4.80697346f},  {1.48238361f, -4.03276443f},   {0.61336863f, -3.58081889f},
        {-0.30755648f, -3.26131988f},  {-1.22075927f, -2.90784311f},  {-0.936698973f, -1.97398007f},
        {0.0183460359f, -1.77937162f}, {0.978167951f, -1.58322263f},  {1.2737695f, -0.654175282f},
        {0.391664952f, -0.228941903f}, {-0.502628088f, 0.158930779f}, {-1.37761128f, 0.597456098f},
        {-1.02899551f, 1.50770009f},   {-0.0938855857f, 1.79975033f}, {0.840586483f, 2.09374094f},
        {1.03874302f, 3.04807043f},    {0.111738011f, 3.36361504f},   {-0.820324719f, 3.64893055f},
        {-1.63747919f, 4.18516636f},   {-0.891983688f, 4.81487036f}};
    const std::vector<Vec2> wider{
        {0.890242696f, -4.80697346f},   {1.54787421f, -4.17659473f},   {0.800741673f, -3.65062428f},
        {-0.0569728538f, -3.3473568f},  {-0.913605154f, -3.04112196f}, {-0.276373714f, -1.83505642f},
        {1.06050932f, -1.56221271f},    {1.34580469f, -0.699238122f},  {0.533486903f, -0.291399717f},
        {-0.301123857f, 0.0707582384f}, {-1.12698078f, 0.452047735f},  {-1.50067973f, 1.28146565f},
        {-0.395864338f, 1.710361f},     {0.736957133f, 2.05692196f},   {1.50452244f, 2.5494554f},
        {0.81111604f, 3.13840652f},     {-0.0558626838f, 3.4138329f},  {-0.924543262f, 3.68403959f},
        {-1.63386428f, 4.25482416f},    {-0.911445439f, 4.81027794f}};
    std::vector<float> room(STOPS, 1);
    room[5] = 2;
    room[12] = 1.6f;
    const auto road = WindingRoad();
    for (const auto& [given, places] : {std::pair{std::vector<float>{}, usual}, {room, wider}, {{}, usual}}) {
        road->MakeRoom(given);
        for (int i = 0; i < STOPS; ++i) {
            EXPECT_NEAR(road->stops->Child(i)->Position().x, places[i].x, 1e-5f) << "stop " << i;
            EXPECT_NEAR(road->stops->Child(i)->Position().y, places[i].y, 1e-5f) << "stop " << i;
        }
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
