#include "platform/render/Graphics.h"

#include "platform/render/Camera.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/Guarded.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace zorbel {
namespace {

struct Entry {
    SortingLayer layer;
    int order;
    float z;
    unsigned serial;
    Renderer* renderer;
    bool overlay;

    bool operator<(const Entry& other) const {
        if (layer != other.layer)
            return layer < other.layer;
        if (order != other.order)
            return order < other.order;
        return z != other.z ? z > other.z : serial < other.serial;
    }
};

/// One frame's walk over cameras and renderers. Without a device it only builds and counts the geometry.
class Frame {
public:
    Frame(GraphicsDevice* device, const Rect& area) : device(device), area(area) {}

    FrameStats Draw() {
        SortRenderers();
        for (const Camera* camera : Camera::All())
            DrawCamera(*camera);
        DrawOverlays();
        return stats;
    }

private:
    void SortRenderers() {
        entries.reserve(Renderer::All().size());
        for (Renderer* renderer : Renderer::All()) {
            if (!renderer->IsActiveAndEnabled())
                continue;
            const float z = renderer->Owner().Position().z;
            entries.push_back({renderer->sortingLayer, renderer->sortingOrder, std::isnan(z) ? 0 : z,
                               renderer->Serial(), renderer, renderer->IsOverlay()});
        }
        std::sort(entries.begin(), entries.end());
    }

    void DrawCamera(const Camera& camera) {
        if (device) {
            device->SetViewport(Rect::FromCorners(area.Min() + camera.viewport.Min() * area.Size(),
                                                  area.Min() + camera.viewport.Max() * area.Size()));
            if (camera.clear)
                device->ClearViewport(camera.backgroundColor);
        }
        DrawView(camera.WorldRect(), camera.ViewProjection(),
                 [&](const Entry& entry) { return !entry.overlay && entry.renderer->IsSeenBy(camera); });
        const auto grading = camera.GetComponent<ColorGrading>();
        if (device && grading && grading->IsEnabled() && grading->lookupTable)
            device->Grade(grading->lookupTable);
    }

    void DrawOverlays() {
        if (device)
            device->SetViewport(area);
        const Vec2 size = Screen::Size();
        DrawView({0, 0, size.x, size.y}, glm::ortho(0.f, size.x, 0.f, size.y),
                 [](const Entry& entry) { return entry.overlay; });
    }

    void DrawView(const Rect& view, const Mat4& viewProjection, auto includes) {
        DrawList& list = SharedList();
        list.Reset(view);
        for (const Entry& entry : entries)
            if (includes(entry))
                Guarded(entry.renderer, [&] { entry.renderer->Draw(list); });
        const Geometry& geometry = list.Result();
        stats.batches += static_cast<int>(geometry.batches.size());
        stats.triangles += static_cast<int>(geometry.indices.size() / 3);
        if (device)
            stats.drawCalls += device->Draw(geometry, viewProjection);
    }

    /// Keeps its memory from frame to frame.
    static DrawList& SharedList() {
        static DrawList list({});
        return list;
    }

    GraphicsDevice* device;
    Rect area;
    std::vector<Entry> entries;
    FrameStats stats;
};

} // namespace

FrameStats Graphics::DrawFrame(const Rect& area) {
    GraphicsDevice& device = Window::Device();
    device.BeginFrame();
    const FrameStats stats = Frame(&device, area).Draw();
    device.EndFrame();
    return stats;
}

FrameStats Graphics::MeasureFrame() {
    return Frame(nullptr, {}).Draw();
}

} // namespace zorbel
