// Draws a contact sheet: a row of frames for each animation of a rig, or for each of some templates.
#include "platform/animation/Skeleton.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"

#include <fstream>
#include <iostream>

namespace zorbel {
namespace {

// Columns of the sheet. Posed divides by one less, so there must be at least two.
constexpr int FRAMES = 8;
constexpr int CELL_PIXELS = 220;
// Limits the height by shrinking the cells: up to 20 rows keep 220 pixels a cell, while 25 rows
// get 176.
constexpr int MAX_HEIGHT_PIXELS = 4400;
// How much of a cell the longer side of a row's common bounds fills; the rest is margin.
constexpr float FIGURE_SHARE = 0.88f;

constexpr const char* USAGE = "usage: rigsheet RIG OUT.png [--skin NAME+NAME] [ANIMATION...]\n"
                              "       rigsheet --templates OUT.png [--step SECONDS] [--span ART_UNITS] TEMPLATE...";

// An empty rig means that templates are drawn. The rows then name templates, and otherwise
// animations.
struct Options {
    std::string rig, output, skin;
    std::vector<std::string> rows;
    // Seconds of engine time between neighbouring columns of templates.
    float step = 0.08f;
    // How many art units of a template fit across one cell.
    float span = 720;
};

Options ReadOptions(const std::vector<std::string>& words) {
    if (words.size() < 2)
        throw std::runtime_error(USAGE);
    Options options;
    options.rig = words[0] == "--templates" ? "" : words[0];
    options.output = words[1];
    // Names and options may be mixed in any order after the first two words. An option takes the
    // next word as its value by advancing the index; without one, it falls through to the usage
    // error.
    for (size_t i = 2; i < words.size(); ++i) {
        const std::string& word = words[i];
        if (!word.starts_with("--"))
            options.rows.push_back(word);
        else if (word == "--skin" && ++i < words.size())
            options.skin = words[i];
        else if ((word == "--step" || word == "--span") && ++i < words.size())
            (word == "--step" ? options.step : options.span) = Value(words[i]).AsFloat();
        else
            throw std::runtime_error(USAGE);
    }
    return options;
}

/// The middle of a cell. A cell is one world unit, and the sheet hangs down and to the right from the origin.
Vec3 CellAt(size_t row, int frame) {
    // Row 2, frame 3 has its middle at (3.5, -2.5).
    return {static_cast<float>(frame) + 0.5f, -static_cast<float>(row) - 0.5f, 0};
}

void AddCaption(size_t row, const std::string& text) {
    const auto object = SceneObject::Create("Caption");
    object->EnsureRect().SetSize(Vec2(2, 1) * ART_UNITS_PER_WORLD_UNIT);
    object->SetPosition(CellAt(row, 0) + Vec3(0.53f, 0, 0));
    const auto label = object->AddComponent<Label>();
    label->text = text;
    label->size = 22;
    label->align = Alignment::TopLeft;
    label->outline = Color::FromHex(0x1b2a5c);
    object->AddComponent<WorldLabel>()->sortingLayer = SortingLayer::Overlay;
}

// Needs at least one row, as it divides by their number. The view is as high as the rows and as
// wide as the frames, one world unit to a cell: three rows give 1760 by 660 pixels, a half height
// of 1.5 and a centre at (4, -1.5).
void AddCamera(size_t rowCount) {
    const int rows = static_cast<int>(rowCount);
    const int cell = std::min(CELL_PIXELS, MAX_HEIGHT_PIXELS / rows);
    Screen::SetSize(FRAMES * cell, rows * cell);
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->orthographicSize = static_cast<float>(rows) / 2;
    camera->backgroundColor = Color::FromHex(0x5b9be6);
    camera->Owner().SetPosition({FRAMES / 2.f, -camera->orthographicSize, -10});
}

Ref<Skeleton> Posed(const SkeletonData& data, const std::string& skin, const std::string& animation, int frame) {
    const auto skeleton = SceneObject::Create(animation)->AddComponent<Skeleton>();
    skeleton->skin = skin;
    skeleton->SetData(data);
    skeleton->SetAnimation(animation, false);
    // Spreads the frames evenly from the start to the very end: in an animation of 1.4 seconds
    // they lie 0.2 apart, the last at 1.4.
    skeleton->Advance(data.Duration(animation) * static_cast<float>(frame) / (FRAMES - 1));
    return skeleton;
}

void LayOutRig(Options& options) {
    const SkeletonData data = SkeletonData::Find(options.rig);
    if (!data)
        throw std::runtime_error("there is no rig content/rigs/" + options.rig + ".yaml");
    // Filled in the caller's options, as DrawSheet sizes the picture by these rows afterwards.
    if (options.rows.empty())
        options.rows = data.AnimationNames();
    for (size_t row = 0; row < options.rows.size(); ++row) {
        const std::string& animation = options.rows[row];
        // All frames are posed before any is placed, because the scale depends on the bounds of
        // the whole row.
        std::vector<Ref<Skeleton>> figures;
        // Starting from this box rather than an empty one keeps the origin inside and the divisor
        // below at one or more, even if nothing is visible.
        Vec2 min(0), max(1);
        for (int frame = 0; frame < FRAMES; ++frame) {
            const Rect bounds = figures.emplace_back(Posed(data, options.skin, animation, frame))->PoseBounds();
            min = glm::min(min, bounds.Min());
            max = glm::max(max, bounds.Max());
        }
        // One scale and one origin for the row, so that its motion shows.
        const float scale = FIGURE_SHARE / std::max(max.x - min.x, max.y - min.y);
        for (int frame = 0; frame < FRAMES; ++frame) {
            figures[frame]->Owner().SetLocalScale(scale * ART_UNITS_PER_WORLD_UNIT);
            // The scale already turns bounds into cells, so the offset goes without the factor for
            // art units that the object's scale needs. Subtracting the scaled middle of the common
            // bounds centres the row's motion, not each pose.
            figures[frame]->Owner().SetPosition(CellAt(row, frame) - Vec3((min + max) / 2.f * scale, 0));
        }
        AddCaption(row, fmt::format("{} {:.2f}s", animation, data.Duration(animation)));
    }
}

void StartTemplate(const std::string& name, Vec3 position, float span) {
    const auto original = Resources::LoadTemplate(name);
    if (!original)
        throw std::runtime_error("there is no template " + name);
    const auto cell = SceneObject::Create("Cell");
    // A template with a rect is laid out under a canvas of its own in the world.
    if (original->Rect())
        cell->AddComponent<Canvas>()->mode = CanvasMode::World;
    cell->SetPosition(position);
    // Either way, `span` art units fill one cell. Under the canvas one unit is one art unit, so
    // only the other templates need the conversion.
    cell->SetLocalScale((original->Rect() ? 1 : ART_UNITS_PER_WORLD_UNIT) / span);
    Instantiate(original, cell)->SetActive(true);
}

/// The last column is started first, so that it is the oldest when the picture is taken.
void LayOutTemplates(const Options& options) {
    // A column goes on running while those to its left are started, and even the first column gets
    // one round of steps: at 0.08 seconds, column 0 is about 0.08 old and column 7 about 0.64.
    for (int frame = FRAMES - 1; frame >= 0; --frame) {
        for (size_t row = 0; row < options.rows.size(); ++row)
            StartTemplate(options.rows[row], CellAt(row, frame), options.span);
        // The time is rounded to whole engine steps, so a very short one may give none, and all
        // columns look alike.
        for (int steps = RoundToInt(options.step / Time::STEP); steps > 0; --steps)
            Engine::Step();
    }
    for (size_t row = 0; row < options.rows.size(); ++row)
        AddCaption(row, options.rows[row]);
}

void DrawSheet(Options options) {
    if (options.rig.empty())
        LayOutTemplates(options);
    else
        LayOutRig(options);
    // Checked only now, since LayOutRig may have filled the rows, but before AddCamera divides by
    // their number.
    if (options.rows.empty())
        throw std::runtime_error("there is nothing to draw");
    AddCamera(options.rows.size());
    // Flushing within the expression lets a failed write show in the stream's state before it is
    // tested.
    if (!(std::ofstream(options.output, std::ios::binary) << Screen::Capture().EncodePng() << std::flush))
        throw std::runtime_error("cannot write " + options.output);
}

} // namespace
} // namespace zorbel

int main(int argc, char** argv) {
    int status = 0;
    try {
        zorbel::DrawSheet(zorbel::ReadOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        status = 1;
    }
    // Reached after a failure too, which is why the status is kept instead of returned from the
    // handler.
    zorbel::Engine::Quit();
    return status;
}
