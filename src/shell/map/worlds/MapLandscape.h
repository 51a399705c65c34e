#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Path.h"

#include <array>
#include <cstdint>
#include <vector>

namespace zorbel {

// The pieces from which a world's landscape is drawn. They share one set of coordinates, in which the screen is 4.5
// wide and a world 11.52 high, both about the origin.

/// The quads that fill the space between two rows of vertices, given in pairs, as triangles that share their corners:
/// half the vertices of separate quads, which the software rasteriser sets up one by one. Only what is in view is
/// drawn. A single quad goes as a quad, so that one over the whole view hides what is under it.
class MapStrip {
public:
    explicit MapStrip(std::vector<Vertex> pairs);

    void Draw(DrawList& list, const Mat4& matrix) const;

private:
    std::vector<Vertex> pairs;
    std::vector<std::uint16_t> triangles;
    Rect bounds;
};

/// The ground: a wash of colour with soft patches, whose wavy lower edge laps over the world below.
class MapGround : public Renderer {
public:
    Color bottom, top;
    /// The outline of the lower edge.
    Color edge;
    FIELDS(bottom, top, edge)

    void Draw(DrawList& list) override;

private:
    /// Its pieces do not change while their colours stay, so they are built once and then handed on as they are.
    void Build();

    std::array<Color, 3> builtColors;
    std::vector<MapStrip> pieces;
};

/// The road, which winds from the middle of the lower edge through `bends` to the middle of the upper, so that any two
/// worlds join up. It lays the children of `stops` out along itself.
class MapRoad : public Renderer {
public:
    std::vector<Vec2> bends;
    Ref<SceneObject> stops;
    Color color, border, shadow;
    /// Dotted along the middle.
    Sprite mark;
    Color markColor{1, 1, 1, 1};
    FIELDS(bends, stops, color, border, shadow, mark, markColor)

    /// Close enough together to stand for the line.
    const std::vector<Vec2>& Points() const { return points; }
    /// Lays the stops out again, each taking its share of `room` against the usual one, so that a stop with a larger
    /// picture keeps as clear of its neighbours as the others do of theirs. Those past the end of `room` take 1.
    void MakeRoom(std::vector<float> room);
    void Draw(DrawList& list) override;

private:
    void OnCreate() override;
    void PlaceStops();
    float RoomOf(int stop) const;
    /// The bands do not change while their colours stay, so they are built once and then handed on as they are.
    void BuildBands();
    void AddBand(float halfWidth, float drop, Color paint);

    std::vector<Vec2> points;
    /// The road between its free ends, finely enough for the search of the stops' places.
    std::vector<Vec3> stopWay;
    /// How far along the road each sample of `stopWay` lies.
    std::vector<double> stopWayAlong;
    std::vector<float> room;
    /// Runs of the road's quads, short enough that most of those out of view are passed over at once.
    std::vector<MapStrip> stretches;
    /// Shadow, border and road, as the stretches were built with them.
    std::array<Color, 3> builtColors;
};

/// Strews props over the ground, clear of the road, of each other and of the sights that were placed by hand. The same
/// seed always gives the same picture.
class MapScatter : public Renderer {
public:
    Ref<MapRoad> road;
    /// Nothing is put on the sprites of these objects' children.
    std::vector<Ref<SceneObject>> avoid;
    /// Taken in turn; name one twice to see more of it.
    std::vector<Sprite> props;
    Color color{1, 1, 1, 1};
    int count = 40;
    int seed = 1;
    /// The props lie flat on the ground, anywhere, and everything else may cover them.
    bool flat = false;
    FIELDS(road, avoid, props, color, count, seed, flat)

    void Draw(DrawList& list) override;

private:
    struct Prop {
        Sprite sprite;
        Vec2 at;
        float scale;
        bool mirrored;
    };

    /// What a prop must keep clear of.
    struct Surroundings {
        std::vector<Rect> clearings;
        /// What each prop placed keeps others out of.
        std::vector<Rect> crowded;
        /// The box around each run of the road's points, in order.
        std::vector<Rect> roadRuns;
    };

    void OnStart() override;
    std::vector<Rect> Clearings() const;
    bool HasRoom(const Prop& prop, const Surroundings& around) const;

    std::vector<Prop> placed;
};

} // namespace zorbel
