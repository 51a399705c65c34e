#pragma once

#include "platform/core/Math.h"
#include "platform/render/GraphicsDevice.h"
#include "platform/scene/Ref.h"

#include <span>
#include <vector>

namespace zorbel {

class Camera;
class Renderer;
class Sprite;

/// What one frame took.
struct FrameStats {
    /// Groups of triangles that share their textures. A graphics card takes each in one draw call.
    int batches = 0;
    /// Calls really made. More than `batches` with a software rasteriser, which is faster with many simple calls.
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws the loaded scenes: each camera in turn, then the overlays.
class Graphics {
public:
    /// Draws into `area` (pixels from the bottom left) of the current context's frame buffer, and black around it.
    static FrameStats DrawFrame(const Rect& area);
    /// Does all the work of a frame short of handing it to the device, so it needs no context.
    static FrameStats MeasureFrame();
    /// For a change of what the screen shows within a scene, such as a page of a strip that has come to rest: the next
    /// frame drawn keeps only the textures that it draws, as the first frame of a new scene does.
    static void ViewChanged();

    /// For a change after which the frames no longer draw what those before drew, as when a transition has gone: the
    /// next frame drawn lets go of the device's copies of the textures that it does not draw, and of no more.
    static void LetGoOfUndrawn();

    /// While `cover`, an overlay, is active and hides the whole screen, as a transition does while a scene loads under
    /// it, frames draw only it and the overlays above it; an empty one ends that. The first frame under it lets go of
    /// the textures that it does not draw, so that the scene loaded under it is not built beside the pictures of the
    /// one before; where frames are not being drawn, they are let go at once.
    static void CoverWith(Ref<Renderer> cover);
    /// Makes the device's copies of the pictures that the frame would draw if nothing covered it, a part at each call,
    /// and answers whether all of them are there: the scene under a cover is shown once it draws without waiting for
    /// its pictures. Where frames are not being drawn there is nothing to wait for.
    static bool PrepareUnderCover();
    /// For a camera that glides to `position` by itself, as the map's does to a level: what it shows on its way there,
    /// and as far beyond as a moving view looks ahead, is made ready a part a frame from the glide's first frame on.
    static void GlidesTo(const Camera& camera, Vec2 position);
    /// For what is about to open and draw `sprites`, as the pictures that a pop-up which the map's visit will show is
    /// given: their pages' rows are made ready ahead, after a frame not under a cover has drawn, within what the
    /// frame's own uploads left of the budget, and are held for `seconds` of the game's unscaled clock, or until the
    /// same sprites are given again with none once it has opened, from when frames hold them as they hold what they
    /// draw. What is given first is made first. With `uncovers`, for what takes away what hides a band of the views
    /// as it opens, as the thief's jump on the map takes its bars: what the views show under it, as they stand now, is
    /// made ready and held with them. A change of view lets them go as it does all that it does not draw.
    static void ComesToDraw(std::span<const Sprite> sprites, double seconds, bool uncovers = false);
    /// Whether frames are being drawn: one was, in the last six frames of the engine.
    static bool AreFramesDrawn();
    /// Kinds of drawing that the scenes to come draw, whose code a software rasteriser is to make before a frame of
    /// theirs needs it: one at each frame drawn after the first, unless that frame is the first of a scene or view or
    /// lies under a cover, which have work enough of their own.
    static void WarmUp(std::vector<GraphicsDevice::Kind> kinds);
};

} // namespace zorbel
