#include "platform/render/Graphics.h"

#include "platform/render/Box.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorGrading.h"
#include "platform/render/DrawList.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/Window.h"
#include "platform/scene/Guarded.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/ImmediateGui.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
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

    Entry() = default;
    Entry(SortingLayer layer, int order, float z, unsigned serial, Renderer* renderer, bool overlay)
        : key(static_cast<unsigned __int128>(std::uint64_t{Biased(static_cast<int>(layer))} << 32 | Biased(order))
                  << 64 |
              (std::uint64_t{Behind(z)} << 32 | serial)),
          renderer(renderer), overlay(overlay) {}

    bool operator<(const Entry& other) const { return key < other.key; }
};

/// The renderers in the order in which they were last drawn, and the memory of their entries, kept from frame to frame.
/// The order seldom changes from one frame to the next, so the renderers are taken in last frame's order, and only
/// those made since and those that no longer follow in it are sorted, among themselves, and merged in; those destroyed
/// are let go. So renderers that come and go, or move, cost the frame little more than those that stay.
class DrawOrder {
public:
    static DrawOrder& Shared() {
        static DrawOrder order;
        return order;
    }

    /// The enabled renderers of active objects, in the order in which they are drawn.
    const std::vector<Entry>& Sorted() {
        if (std::exchange(changes, Renderer::Changes()) != Renderer::Changes() || order.empty())
            TakeChanges();
        entries.clear();
        made.clear();
        resting.clear();
        for (std::size_t i = 0; i < order.size(); ++i) {
            Renderer* renderer = order[i];
            if (!renderer->IsActiveAndEnabled()) {
                resting.push_back(renderer);
                continue;
            }
            const float z = renderer->Owner().Position().z;
            const Entry entry(renderer->sortingLayer, renderer->sortingOrder, std::isnan(z) ? 0 : z, renderer->Serial(),
                              renderer, renderer->IsOverlay());
            // Those that keep their place in last frame's order stay; those made since, and those that moved before
            // one already taken, are sorted apart.
            if (i < known && (entries.empty() || entries.back() < entry))
                entries.push_back(entry);
            else
                made.push_back(entry);
        }
        if (made.empty() && known == order.size())
            return entries;
        std::sort(made.begin(), made.end());
        merged.resize(entries.size() + made.size());
        std::merge(entries.begin(), entries.end(), made.begin(), made.end(), merged.begin());
        std::swap(entries, merged);
        // Those not drawn now keep a place behind, to be found when they are enabled again.
        order.resize(entries.size() + resting.size());
        std::ranges::copy(resting, std::ranges::transform(entries, order.begin(), &Entry::renderer).out);
        known = order.size();
        return entries;
    }

private:
    /// Lets go of the renderers destroyed since the order was last mended, and puts those made since at its end.
    void TakeChanges() {
        destroyed.clear();
        const bool isAnew = !Renderer::TakeDestroyed(destroyed) || order.empty();
        if (isAnew) {
            order.clear();
        } else if (!destroyed.empty()) {
            // Looked up by their addresses in a table of at least twice as many places, where a renderer that was not
            // destroyed most often finds an empty place at once: a search of the sorted list cost each of the
            // thousand renderers some forty instructions in a frame that destroyed a few dozen.
            const auto bits = std::bit_width(2 * destroyed.size() - 1);
            const std::size_t mask = (std::size_t{1} << bits) - 1;
            const auto placeOf = [&](const Renderer* renderer) {
                return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(renderer) >> 4) *
                                                    0x9E37'79B9'7F4A'7C15ull >>
                                                (64 - bits)) &
                       mask;
            };
            table.assign(mask + 1, nullptr);
            for (Renderer* renderer : destroyed) {
                std::size_t place = placeOf(renderer);
                while (table[place] && table[place] != renderer)
                    place = (place + 1) & mask;
                table[place] = renderer;
            }
            std::erase_if(order, [&](Renderer* renderer) {
                for (std::size_t place = placeOf(renderer); table[place]; place = (place + 1) & mask)
                    if (table[place] == renderer)
                        return true;
                return false;
            });
        }
        known = order.size();
        const unsigned madeFrom = std::exchange(nextSerial, 0);
        for (Renderer* renderer : Renderer::All()) {
            if (isAnew || renderer->Serial() >= madeFrom)
                order.push_back(renderer);
            nextSerial = std::max(nextSerial, renderer->Serial() + 1);
        }
    }

    /// The renderers last sorted, then those not drawn then, then from `known` on those made since.
    std::vector<Renderer*> order;
    std::size_t known = 0;
    unsigned long changes = 0;
    /// Serials from here on were not yet made when the order was last mended.
    unsigned nextSerial = 0;
    std::vector<Entry> entries, made, merged;
    /// Those not drawn this frame, and those destroyed since the order was last mended, with the table that finds them.
    std::vector<Renderer*> resting, destroyed, table;
};

/// A renderer found in one frame's walk and looked for in the next. Compared, never read, until it is found among the
/// renderers drawn.
class Remembered {
public:
    void Set(const Renderer* found) {
        renderer = found;
        serial = found ? found->Serial() : 0;
    }
    const Renderer* Get() const { return renderer; }

    /// Its place among `entries`, if it is still drawn.
    std::optional<std::size_t> PlaceIn(const std::vector<Entry>& entries) const {
        if (!renderer)
            return std::nullopt;
        const auto found = std::ranges::find(entries, renderer, &Entry::renderer);
        if (found == entries.end() || renderer->Serial() != serial)
            return std::nullopt;
        return static_cast<std::size_t>(found - entries.begin());
    }

private:
    const Renderer* renderer = nullptr;
    unsigned serial = 0;
};

/// What the last walk of a view found hidden under opaque quads of plain colour: all of it, under the sky of a page
/// over the map, and a band along its lower edge, under the map's bar. What they hid is not built in the next walk: it
/// begins with the renderer that hid all of the view, and leaves out what lies inside the band until it comes to the
/// renderer that hid that. It is made again from the first renderer, leaving nothing out, should either of them no
/// longer hide as much, as when the page or the bar moves. Either walk gives the same picture.
struct Hidden {
    Remembered all, band;
    Box bandBox;
    /// Whether the band stood where it stood in the frame before, as a bar at rest does: one that slides would have the
    /// walk made again in every frame.
    bool isBandSteady = false;

    /// The frame's views, in the order in which it draws them, each keep their own.
    static Hidden& OfView(std::size_t view) {
        static std::vector<Hidden> views;
        if (views.size() <= view)
            views.resize(view + 1);
        return views[view];
    }
};

/// The part of the box that the view shows.
Box InView(const Box& box, const Rect& view) {
    return {glm::max(box.min, view.Min()), glm::min(box.max, view.Max())};
}

/// What a walk of a view found.
struct Walked {
    /// The last renderer that hid all that the list held before it, and the last that hid a band along its lower edge,
    /// with that band.
    const Renderer* hidingAll = nullptr;
    const Renderer* hidingBand = nullptr;
    Box band;
    /// Whether the band that the walk left out was hidden again by the renderer that hid it before.
    bool isBandHeld = true;
};

/// One frame's walk over cameras and renderers. Without a device it only builds and counts the geometry, and notes
/// what it would draw of each texture, if given a place for that.
class Frame {
public:
    /// From `cover` on, if it is drawn, and without the cameras.
    Frame(GraphicsDevice* device, const Rect& area, GraphicsDevice::Drawn* drawn = nullptr,
          const Renderer* cover = nullptr)
        : device(device), area(area), drawn(drawn), cover(cover) {}

    /// Without a device: what the cameras would draw if they saw `seen`, one rectangle of the world for each in
    /// their order. What it finds hidden is its own, apart from what the frames drawn find.
    static Frame Seeing(const Rect& area, GraphicsDevice::Drawn& drawn, const std::vector<Rect>& seen) {
        Frame frame(nullptr, area, &drawn);
        frame.seen = &seen;
        frame.views = AROUND_VIEWS;
        return frame;
    }
    /// Without a device: what the frame would draw with nothing left out as hidden, as it would once what hides a
    /// band of a view is gone. It leaves what the frames drawn found hidden as it was.
    static Frame Uncovered(const Rect& area, GraphicsDevice::Drawn& drawn) {
        Frame frame(nullptr, area, &drawn);
        frame.isUncovered = true;
        return frame;
    }

    FrameStats Draw() {
        entries = &DrawOrder::Shared().Sorted();
        const bool isCovered =
            cover && std::ranges::any_of(*entries, [&](const Entry& entry) { return entry.renderer == cover; });
        if (!isCovered)
            for (const Camera* camera : Camera::All())
                DrawCamera(*camera);
        DrawOverlays(isCovered);
        return stats;
    }

private:
    /// The walks around the views keep what they find hidden in these and after.
    static constexpr std::size_t AROUND_VIEWS = 64;

    void DrawCamera(const Camera& camera) {
        const Rect viewport = Rect::FromCorners(area.Min() + camera.viewport.Min() * area.Size(),
                                                area.Min() + camera.viewport.Max() * area.Size());
        if (device) {
            device->SetViewport(viewport);
            if (camera.clear)
                device->ClearViewport(camera.backgroundColor);
        }
        const std::size_t index = cameras++;
        DrawView(seen && index < seen->size() ? (*seen)[index] : camera.WorldRect(), camera.ViewProjection(), viewport,
                 [&](const Entry& entry) { return !entry.overlay && entry.renderer->IsSeenBy(camera); });
        const auto grading = camera.GetComponent<ColorGrading>();
        if (device && grading && grading->IsEnabled() && grading->lookupTable)
            device->Grade(grading->lookupTable);
    }

    void DrawOverlays(bool isCovered) {
        if (device)
            device->SetViewport(area);
        const Vec2 size = Screen::Size();
        // Those before the cover lie under it.
        bool isUnder = isCovered;
        DrawView(
            {0, 0, size.x, size.y}, glm::ortho(0.f, size.x, 0.f, size.y), area,
            [&](const Entry& entry) {
                isUnder = isUnder && entry.renderer != cover;
                return entry.overlay && !isUnder;
            },
            &ImmediateGui::Draw);
    }

    /// Draws what `view` shows into `viewport`, pixels of the frame buffer; `last` adds what lies above all of the
    /// renderers.
    void DrawView(const Rect& view, const Mat4& viewProjection, const Rect& viewport, auto includes,
                  void (*last)(DrawList&) = nullptr) {
        DrawList& list = SharedList();
        Hidden& hidden = Hidden::OfView(views++);
        if (isUncovered) {
            Walk(list, view, 0, nullptr, {}, includes);
            Finish(list, viewProjection, viewport, last);
            return;
        }
        const std::size_t start = hidden.all.PlaceIn(*entries).value_or(0);
        const auto bandAt = hidden.band.PlaceIn(*entries);
        const Renderer* bandFrom = bandAt && *bandAt > start && hidden.isBandSteady ? hidden.band.Get() : nullptr;
        Walked walked = Walk(list, view, start, bandFrom, hidden.bandBox, includes);
        if ((start > 0 && !walked.hidingAll) || !walked.isBandHeld)
            walked = Walk(list, view, 0, nullptr, {}, includes);
        hidden.all.Set(walked.hidingAll);
        hidden.isBandSteady = walked.hidingBand && walked.hidingBand == hidden.band.Get() &&
                              walked.band.min == hidden.bandBox.min && walked.band.max == hidden.bandBox.max;
        hidden.band.Set(walked.hidingBand);
        hidden.bandBox = walked.band;
        Finish(list, viewProjection, viewport, last);
    }

    /// Adds what lies above all of the renderers to the view's list, and draws it or notes what it draws.
    void Finish(DrawList& list, const Mat4& viewProjection, const Rect& viewport, void (*last)(DrawList&)) {
        if (last)
            Guarded(nullptr, [&] { last(list); });
        const Geometry& geometry = list.Result();
        stats.batches += static_cast<int>(geometry.batches.size());
        stats.triangles += static_cast<int>(geometry.indices.size() / 3);
        if (device)
            stats.drawCalls += device->Draw(geometry, viewProjection);
        if (drawn) {
            const glm::ivec4 pixels = GraphicsDevice::ViewportOf(viewport);
            GraphicsDevice::NoteDrawn(geometry, viewProjection, Vec2(pixels.z, pixels.w), *drawn);
        }
    }

    /// Builds the list of the view from the entry at `start` on, leaving out what lies inside `band` until the
    /// renderer `bandFrom`, if given.
    Walked Walk(DrawList& list, const Rect& view, std::size_t start, const Renderer* bandFrom, const Box& band,
                auto includes) const {
        list.Reset(view);
        Walked walked;
        if (bandFrom) {
            list.LeaveOut(band);
            walked.isBandHeld = false;
        }
        for (auto entry = entries->begin() + static_cast<std::ptrdiff_t>(start); entry != entries->end(); ++entry) {
            if (!includes(*entry))
                continue;
            const bool isBandsOwn = entry->renderer == bandFrom;
            if (isBandsOwn)
                list.LeaveOut({});
            const unsigned covers = list.Covers(), bands = list.Bands();
            Guarded(entry->renderer, [&] { entry->renderer->Draw(list); });
            if (list.Covers() != covers)
                walked.hidingAll = entry->renderer;
            if (list.Bands() != bands) {
                walked.hidingBand = entry->renderer;
                walked.band = list.Band();
                walked.isBandHeld =
                    walked.isBandHeld || (isBandsOwn && InView(walked.band, view).Holds(InView(band, view)));
            }
        }
        return walked;
    }

    /// Keeps its memory from frame to frame.
    static DrawList& SharedList() {
        static DrawList list({});
        return list;
    }

    GraphicsDevice* device;
    Rect area;
    GraphicsDevice::Drawn* drawn;
    const Renderer* cover;
    const std::vector<Entry>* entries = nullptr;
    /// The views drawn so far.
    std::size_t views = 0, cameras = 0;
    const std::vector<Rect>* seen = nullptr;
    bool isUncovered = false;
    FrameStats stats;
};

/// Pages that the views would come to draw as they move on, made ready on the device a part at each frame drawn
/// (`GraphicsDevice::Prepare`) while the frames draw from what is there: a band of a page that grows as the map
/// scrolls would otherwise be read and uploaded again whole in the frame that first draws its new rows. Once a camera
/// has moved by `MOVED` of its view since the views were last taken, what it would show `AHEAD` views on in the way
/// that it moves, its view with them, is found and made ready. A camera that glides to a place that it was given
/// (`Graphics::GlidesTo`) has all that it shows on its way there, and `AHEAD` views beyond, found in the first frame
/// of its glide, before it has moved far, and not again on the way; once it no longer moves, it is taken as it stands.
/// A view at rest, such as the map's once it has settled, holds no more than it draws, and one that moves sideways
/// draws nothing of what lies above or below it.
class Ahead {
public:
    static constexpr float AHEAD = 1, MOVED = 0.125f;

    static Ahead& Shared() {
        static Ahead ahead;
        return ahead;
    }

    void GlideTo(const Camera& camera, Vec2 position) { glides[&camera] = {.to = position}; }

    /// For a frame that is drawn, once it has drawn, with what its own uploads left of the budget of a frame. Without
    /// `mayPrepare`, as under a cover or in the first frame of a new scene or view, whose pictures that frame chooses,
    /// the views are only taken as they stand, and nothing is made ready.
    void Prepare(GraphicsDevice& device, const Rect& area, bool mayPrepare) {
        const std::vector<Camera*> cameras = Camera::All();
        std::vector<Rect> now;
        for (const Camera* camera : cameras)
            now.push_back(camera->WorldRect());
        EndGlides(cameras, now);
        if (!mayPrepare || now.size() != taken.size()) {
            taken = std::move(now);
            wanted.clear();
            isReady = true;
        } else if (std::vector<Rect> seen = Onwards(cameras, now); !seen.empty()) {
            taken = std::move(now);
            wanted.clear();
            Frame::Seeing(area, wanted, seen).Draw();
            isReady = false;
        }
        if (!isReady) {
            isReady = device.PrepareAhead(wanted);
            // Once they are there, the textures are let go, so that none outlives its last renderer for this.
            if (isReady)
                wanted.clear();
        }
    }

private:
    struct Glide {
        Vec2 to{0};
        /// Whether its way has been found, and the view of the last frame drawn since.
        bool isBegun = false;
        Rect last;
    };

    /// Ends the glides of cameras that have come to rest or are gone; what such a camera shows is taken from where it
    /// rests, so that the way it came counts as no move.
    void EndGlides(const std::vector<Camera*>& cameras, const std::vector<Rect>& now) {
        for (auto glide = glides.begin(); glide != glides.end();) {
            const auto found = std::ranges::find(cameras, glide->first);
            const auto index = static_cast<std::size_t>(found - cameras.begin());
            const bool isGone = found == cameras.end();
            if (!isGone && (!glide->second.isBegun || !(now[index] == glide->second.last))) {
                glide->second.last = now[index];
                ++glide;
                continue;
            }
            if (!isGone && taken.size() == now.size())
                taken[index] = now[index];
            glide = glides.erase(glide);
        }
    }

    /// What the views will have come to show, if one has moved by enough or begun a glide; none otherwise.
    std::vector<Rect> Onwards(const std::vector<Camera*>& cameras, const std::vector<Rect>& now) {
        bool isMoved = false;
        std::vector<Rect> seen;
        for (std::size_t i = 0; i < now.size(); ++i) {
            const Rect &was = taken[i], &is = now[i];
            if (const auto glide = glides.find(cameras[i]); glide != glides.end()) {
                // All the way to where it stops, and on beyond in the way that it has come since the views were taken,
                // though it may be there already.
                const Vec2 goal = is.Min() + glide->second.to - Vec2(cameras[i]->Owner().Position());
                const Vec2 reach = goal + AHEAD * is.Size() * glm::sign(goal - was.Min());
                seen.push_back(Rect::FromCorners(glm::min(is.Min(), reach), glm::max(is.Max(), reach + is.Size())));
                isMoved = isMoved || !std::exchange(glide->second.isBegun, true);
                continue;
            }
            const Vec2 moved = is.Min() - was.Min();
            isMoved =
                isMoved || is.Size() != was.Size() || glm::any(glm::greaterThan(glm::abs(moved), MOVED * is.Size()));
            // Along each way in which it moves, by a view at least; a size that changes shows the whole view.
            const Vec2 way = is.Size() == was.Size() ? glm::sign(moved) : Vec2(0);
            const Vec2 reach = AHEAD * is.Size() * way;
            seen.push_back(
                Rect::FromCorners(glm::min(is.Min(), is.Min() + reach), glm::max(is.Max(), is.Max() + reach)));
        }
        if (!isMoved)
            seen.clear();
        return seen;
    }

    std::vector<Rect> taken;
    GraphicsDevice::Drawn wanted;
    bool isReady = true;
    std::map<const Camera*, Glide> glides;
};

/// Adds what `more` draws to `drawn`.
void AddDrawn(GraphicsDevice::Drawn& drawn, const GraphicsDevice::Drawn& more) {
    for (const auto& [data, sampled] : more)
        if (const auto [at, isNew] = drawn.try_emplace(data, sampled); !isNew) {
            at->second.strips |= sampled.strips;
            at->second.sharpest = std::min(at->second.sharpest, sampled.sharpest);
        }
}

/// What things about to open will draw (`Graphics::ComesToDraw`), each call's until its time is up. Holding the
/// textures, it keeps them loaded until then.
class Coming {
public:
    static Coming& Shared() {
        static Coming coming;
        return coming;
    }

    void Add(std::span<const Sprite> sprites, double until, const GraphicsDevice::Drawn* uncovered) {
        DrawList list(Rect::FromCorners(Vec2(-HUGE_REACH), Vec2(HUGE_REACH)));
        for (const Sprite& sprite : sprites)
            list.AddSprite(sprite, Mat4(1), Color::White());
        GraphicsDevice::Drawn drawn;
        GraphicsDevice::NoteDrawn(list.Result(), Mat4(1), Vec2(1), drawn);
        // Where on the screen and how large it will be is not known: the full size, as a pop-up shows its art.
        for (auto& [data, sampled] : drawn)
            sampled.sharpest = 0;
        // The same sprites again hold anew.
        std::erase_if(groups, [&](const Group& group) { return IsSame(group.sprites, drawn); });
        if (drawn.empty())
            return;
        GraphicsDevice::Drawn wanted = drawn;
        if (uncovered)
            AddDrawn(wanted, *uncovered);
        groups.push_back({std::move(drawn), std::move(wanted), until});
    }

    /// For a new scene: what the one before was coming to will not come.
    void Clear() { groups.clear(); }

    /// After a frame has drawn: what is to come is made ready in the order in which it was given, each group once
    /// those before it are there, so that what opens first is not kept waiting by what opens later.
    void Prepare(GraphicsDevice& device) {
        const double now = Time::Unscaled();
        std::erase_if(groups, [&](const Group& group) { return group.until <= now; });
        for (const Group& group : groups)
            if (!device.PrepareAhead(group.wanted))
                return;
    }

private:
    /// A sprite is drawn at its natural size from the origin: a view this large holds any.
    static constexpr float HUGE_REACH = 1e7f;

    struct Group {
        /// What the sprites given draw, by which the group is known when they are given again; and that with what
        /// it uncovers.
        GraphicsDevice::Drawn sprites, wanted;
        double until = 0;
    };

    static bool IsSame(const GraphicsDevice::Drawn& one, const GraphicsDevice::Drawn& other) {
        return std::ranges::equal(one, other, [](const auto& a, const auto& b) {
            return a.first == b.first && a.second.strips == b.second.strips;
        });
    }

    std::vector<Group> groups;
};

/// The active scene when a frame was last drawn. A new one draws mostly other pictures.
Ref<Scene> drawnScene;
/// Whether the view has changed within the scene since a frame was last drawn.
bool isViewChanged = false;
/// Whether the next frame drawn lets go of what it does not draw.
bool isUndrawnLetGo = false;
Ref<Renderer> screenCover;
/// The frame of the engine that was last drawn; long ago when none has been.
std::int64_t lastDrawnFrame = std::numeric_limits<std::int64_t>::min() / 2;
/// The kinds of drawing to make ready ahead, and the frames drawn so far.
std::vector<GraphicsDevice::Kind> kindsToWarm;
long framesDrawn = 0;

} // namespace

FrameStats Graphics::DrawFrame(const Rect& area) {
    GraphicsDevice& device = Window::Device();
    // The first frame of a new scene finds what it draws before the device uploads any of it, so that the old scene's
    // pictures, and the rows of a page that only the old scene drew, are not held beside the new ones. (Asking for the
    // active scene makes one when none is loaded.) So does the first after a change of view.
    const bool isNewScene = !Scenes::All().empty() && Scenes::Active() != drawnScene;
    const Renderer* cover = screenCover && screenCover->IsActiveAndEnabled() ? screenCover.Get() : nullptr;
    bool isFirstOfView = false;
    if (std::exchange(isViewChanged, false) || isNewScene) {
        if (isNewScene) {
            drawnScene = Scenes::Active();
            Coming::Shared().Clear();
        }
        GraphicsDevice::Drawn drawn;
        Frame(nullptr, area, &drawn, cover).Draw();
        device.KeepOnly(drawn);
        isFirstOfView = true;
    }
    const bool mayPrepare = !cover && !isFirstOfView && Graphics::AreFramesDrawn();
    lastDrawnFrame = Time::FrameCount();
    device.BeginFrame();
    const FrameStats stats = Frame(&device, area, nullptr, cover).Draw();
    if (!kindsToWarm.empty() && framesDrawn > 0 && !isFirstOfView && !cover && !device.WarmUp(kindsToWarm))
        kindsToWarm.clear();
    ++framesDrawn;
    // Under a cover, what is under it is made ready by `PrepareUnderCover`; where frames are drawn only now and then,
    // as shots, the next may be anywhere.
    Ahead::Shared().Prepare(device, area, mayPrepare);
    // Not under a cover, whose pictures would wait for a page begun for what comes.
    if (mayPrepare)
        Coming::Shared().Prepare(device);
    if (std::exchange(isUndrawnLetGo, false))
        device.LetGoOfUndrawn();
    device.EndFrame();
    return stats;
}

FrameStats Graphics::MeasureFrame() {
    return Frame(nullptr, {}).Draw();
}

void Graphics::ViewChanged() {
    isViewChanged = true;
}

void Graphics::GlidesTo(const Camera& camera, Vec2 position) {
    Ahead::Shared().GlideTo(camera, position);
}

void Graphics::LetGoOfUndrawn() {
    isUndrawnLetGo = true;
}

void Graphics::ComesToDraw(std::span<const Sprite> sprites, double seconds, bool uncovers) {
    GraphicsDevice::Drawn uncovered;
    if (uncovers && seconds > 0 && AreFramesDrawn())
        Frame::Uncovered(Rect::FromCorners({0, 0}, Screen::Size()), uncovered).Draw();
    Coming::Shared().Add(sprites, Time::Unscaled() + seconds, uncovers ? &uncovered : nullptr);
}

void Graphics::CoverWith(Ref<Renderer> cover) {
    screenCover = cover;
    if (!cover)
        return;
    if (AreFramesDrawn())
        LetGoOfUndrawn();
    else if (Window::HasDevice())
        Window::Device().LetGoOfAll();
}

bool Graphics::AreFramesDrawn() {
    // A slow machine steps up to five frames between two pictures, and this frame's step runs ahead of its drawing.
    constexpr int FRAMES_BETWEEN_PICTURES = 6;
    return Window::HasDevice() && Time::FrameCount() - lastDrawnFrame <= FRAMES_BETWEEN_PICTURES;
}

void Graphics::WarmUp(std::vector<GraphicsDevice::Kind> kinds) {
    kindsToWarm = std::move(kinds);
}

bool Graphics::PrepareUnderCover() {
    if (!AreFramesDrawn())
        return true;
    GraphicsDevice::Drawn wanted;
    Frame(nullptr, Rect::FromCorners({0, 0}, Screen::Size()), &wanted).Draw();
    return Window::Device().PrepareCovered(wanted);
}

} // namespace zorbel
