#include "platform/render/Graphics.h"

#include "platform/render/Camera.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Window.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/ImmediateGui.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

namespace zorbel {
namespace {

/// Sorts signed numbers as unsigned ones.
constexpr std::uint32_t Biased(std::int32_t value) {
    return static_cast<std::uint32_t>(value) ^ 0x8000'0000u;
}

/// Sorts floats as unsigned numbers, the greater behind: z descending. Both zeros are one.
std::uint32_t Behind(float z) {
    const auto bits = std::bit_cast<std::uint32_t>(z == 0 ? 0.f : z);
    const std::uint32_t ascending = bits & 0x8000'0000u ? ~bits : bits | 0x8000'0000u;
    return ~ascending;
}

/// Sorting layer, then order, then z (the greater is behind), then age, in one number: every frame compares them
/// all, and one comparison is far cheaper than four.
struct Entry {
    unsigned __int128 key;
    Renderer* renderer;
    bool overlay;

    Entry(SortingLayer layer, int order, float z, unsigned serial, Renderer* renderer, bool overlay)
        : key(static_cast<unsigned __int128>(std::uint64_t{Biased(static_cast<int>(layer))} << 32 | Biased(order))
                  << 64 |
              (std::uint64_t{Behind(z)} << 32 | serial)),
          renderer(renderer), overlay(overlay) {}

    bool operator<(const Entry& other) const { return key < other.key; }
};

/// One frame's walk over cameras and renderers. Without a device it only builds and counts the geometry, and notes
/// what it would draw of each texture, if given a place for that.
class Frame {
public:
    Frame(GraphicsDevice* device, const Rect& area, GraphicsDevice::Drawn* drawn = nullptr)
        : device(device), area(area), drawn(drawn) {}

    FrameStats Draw() {
        SortRenderers();
        for (const Camera* camera : Camera::All())
            DrawCamera(*camera);
        DrawOverlays();
        return stats;
    }

private:
    /// The order seldom changes from one frame to the next, so the renderers are taken in last frame's order, and
    /// sorted only when that no longer holds.
    void SortRenderers() {
        static std::vector<Renderer*> lastOrder;
        static unsigned long lastChanges = 0;
        if (std::exchange(lastChanges, Renderer::Changes()) != Renderer::Changes() || lastOrder.empty())
            lastOrder.assign(Renderer::All().begin(), Renderer::All().end());
        entries.reserve(lastOrder.size());
        for (Renderer* renderer : lastOrder) {
            if (!renderer->IsActiveAndEnabled())
                continue;
            const float z = renderer->Owner().Position().z;
            entries.emplace_back(renderer->sortingLayer, renderer->sortingOrder, std::isnan(z) ? 0 : z,
                                 renderer->Serial(), renderer, renderer->IsOverlay());
        }
        if (std::is_sorted(entries.begin(), entries.end()))
            return;
        std::sort(entries.begin(), entries.end());
        // Those not drawn now keep a place behind, to be found when they are enabled again.
        std::erase_if(lastOrder, [](const Renderer* renderer) { return renderer->IsActiveAndEnabled(); });
        lastOrder.insert(lastOrder.begin(), entries.size(), nullptr);
        std::ranges::transform(entries, lastOrder.begin(), &Entry::renderer);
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
        DrawView(
            {0, 0, size.x, size.y}, glm::ortho(0.f, size.x, 0.f, size.y),
            [](const Entry& entry) { return entry.overlay; }, &ImmediateGui::Draw);
    }

    /// `last` adds what lies above all of the renderers.
    void DrawView(const Rect& view, const Mat4& viewProjection, auto includes, void (*last)(DrawList&) = nullptr) {
        DrawList& list = SharedList();
        list.Reset(view);
        for (const Entry& entry : entries)
            if (includes(entry))
                Guarded(entry.renderer, [&] { entry.renderer->Draw(list); });
        if (last)
            Guarded(nullptr, [&] { last(list); });
        const Geometry& geometry = list.Result();
        stats.batches += static_cast<int>(geometry.batches.size());
        stats.triangles += static_cast<int>(geometry.indices.size() / 3);
        if (device)
            stats.drawCalls += device->Draw(geometry, viewProjection);
        if (drawn)
            GraphicsDevice::NoteDrawn(geometry, *drawn);
    }

    /// Keeps its memory from frame to frame.
    static DrawList& SharedList() {
        static DrawList list({});
        return list;
    }

    GraphicsDevice* device;
    Rect area;
    GraphicsDevice::Drawn* drawn;
    std::vector<Entry> entries;
    FrameStats stats;
};

/// The active scene when a frame was last drawn. A new one draws mostly other pictures.
Ref<Scene> drawnScene;
/// Whether the view has changed within the scene since a frame was last drawn.
bool isViewChanged = false;

} // namespace

FrameStats Graphics::DrawFrame(const Rect& area) {
    GraphicsDevice& device = Window::Device();
    // The first frame of a new scene finds what it draws before the device uploads any of it, so that the old scene's
    // pictures, and the rows of a page that only the old scene drew, are not held beside the new ones. (Asking for the
    // active scene makes one when none is loaded.) So does the first after a change of view.
    const bool isNewScene = !Scenes::All().empty() && Scenes::Active() != drawnScene;
    if (std::exchange(isViewChanged, false) || isNewScene) {
        if (isNewScene)
            drawnScene = Scenes::Active();
        GraphicsDevice::Drawn drawn;
        Frame(nullptr, area, &drawn).Draw();
        device.KeepOnly(drawn);
    }
    device.BeginFrame();
    const FrameStats stats = Frame(&device, area).Draw();
    device.EndFrame();
    return stats;
}

FrameStats Graphics::MeasureFrame() {
    return Frame(nullptr, {}).Draw();
}

void Graphics::ViewChanged() {
    isViewChanged = true;
}

} // namespace zorbel
