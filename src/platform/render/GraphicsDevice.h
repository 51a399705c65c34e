#pragma once

#include "platform/render/Box.h"
#include "platform/render/Geometry.h"

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zorbel {

class PageReader;

/// The OpenGL ES 3.0 side of drawing. It lives as long as the context that was current when it was made, and keeps the
/// device's copies of the textures: each is uploaded when first drawn, and dropped when long unused, when told, or when
/// the copies would pass `keptBytes`. Areas are in pixels of the frame buffer, from the bottom left.
class GraphicsDevice {
public:
    /// The most that the copies of textures take before those drawn longest ago make room for a new one. A frame keeps
    /// every texture that it draws, and the copies are as large as that needs. Within a screen the game rarely draws
    /// more than this, so what makes room is mostly what the screen before showed, such as the map under a page.
    static constexpr std::size_t KEPT_BYTES = 224u << 20;

    GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    ~GraphicsDevice();

    std::size_t keptBytes = KEPT_BYTES;

    /// The rows of pages, in bytes at their full size, that `Prepare` reads and uploads at one call: a quarter of a
    /// whole page, a few milliseconds with its smaller copies, so that a frame that does this besides stays short.
    static constexpr std::size_t PREPARED_BYTES = 5u << 20;
    std::size_t preparedBytes = PREPARED_BYTES;
    /// What `PrepareCovered` does at one call, the room made for a copy counted too: some ten milliseconds of a quiet
    /// machine, as much as the room of a whole page takes alone, so that the frames under a cover stay alike and the
    /// scene under it is ready no later than with 5 MB of rows alone.
    static constexpr std::size_t COVERED_BYTES = 10u << 20;
    std::size_t coveredBytes = COVERED_BYTES;

    /// A software rasteriser runs every branch of a shader for every pixel, so there each run of one texture and
    /// shading is drawn by itself with the simplest shader that will do. Chosen from the device's name.
    bool splitBatches = false;
    /// Whether the device copies between textures, so that a page's copy that grows takes the strips that it held from
    /// the one before rather than reading them again. Chosen from the device's version.
    bool copiesImages = false;

    /// There, too, the first runs of a view that stay as they were from one frame to the next, such as the landscape
    /// of the map at rest under its buttons and timers, are drawn from a picture of them once there are at least this
    /// many triangles of them: the rasteriser sets up each triangle on the drawing thread alone, and a picture is one
    /// opaque call. Their picture is kept while they stay, and is the same to the last bit. None is kept at 0.
    static constexpr std::size_t STILL_TRIANGLES = 1024;
    std::size_t stillTriangles = STILL_TRIANGLES;
    /// So are fewer whose pixels cost at least this many times what the picture's do, such as a page's plain sky and
    /// the large picture of its backdrop: a pixel costs one to write; art's three more for the four texels that it
    /// filters, times the texels of its copy to a pixel where they are more than one, up to four; the picture's one
    /// more for its one texel.
    static constexpr float STILL_COST = 1.5f;
    float stillCost = STILL_COST;
    /// There, too, a call's pixels that opaque upright rectangles drawn after it hide wholly, such as the cards' white
    /// middles over the rays that turn behind them, are left out with the scissor: the call is drawn again for each
    /// upright rectangle of what they leave, where each one more spares at least this many of its pixels, counted as
    /// art's, for the driver sets up every call drawn again anew on the drawing thread, some 90,000 instructions for a
    /// few large triangles, while the pixels are shared among the rasteriser's threads. A call that they hide wholly
    /// is not drawn. None is left out at 0.
    static constexpr float HIDDEN_PIXELS_A_CALL = 32768;
    float hiddenPixelsACall = HIDDEN_PIXELS_A_CALL;

    /// A kind of drawing on a software rasteriser: a shading, and whether the art is drawn as it is, untinted. The
    /// rasteriser makes its code for a kind in the frame that first draws with it, some milliseconds each.
    struct Kind {
        std::uint8_t shading = 0;
        bool isUntinted = false;
    };
    /// Has the rasteriser make the code of the first of `kinds` that it has not made yet, with a triangle that covers
    /// no pixel, so that no frame that draws that kind later waits for it, and answers whether any of them is left.
    /// For a frame being drawn, on its frame buffer: the code is made for the frame buffer drawn on. A graphics card
    /// needs none of this, and has none left. With the last of them it also makes the program that draws the picture
    /// of a view's first runs, and has the driver let go of its compiler's own memory, and so after any program made
    /// later: a software rasteriser keeps the built-in functions that it reads each shader against, 6.6 MB, until
    /// told, and reads them again, some 4 ms, for the next program that it makes.
    bool WarmUp(std::span<const Kind> kinds);
    /// How many programs for the shadings of kinds have been made.
    int ProgramsMade() const { return programsMade; }

    /// Makes the whole frame buffer black.
    void BeginFrame();
    void EndFrame();
    /// The triangles that the last frame drew from the picture of a view's first runs; none if it drew them all.
    std::size_t StillTrianglesDrawn() const { return stillTrianglesDrawn; }
    /// The rows at the foot of the view that the last frame did not draw of that picture, for a later run hid them.
    int StillRowsHidden() const { return stillRowsHidden; }
    /// The pixels of the last frame's calls that were left out under opaque rectangles drawn after them, as the
    /// scissor left them out, and the calls drawn again for it.
    std::size_t PixelsLeftOutUnder() const { return pixelsLeftOutUnder; }
    int CallsDrawnAgain() const { return callsDrawnAgain; }
    /// The vertices that the last frame's views handed to the driver, which copies each: on a software rasteriser only
    /// those from the first to the last that its calls draw, and so mostly none of those drawn from the picture.
    std::size_t VerticesGiven() const { return verticesGiven; }

    void SetViewport(const Rect& area);
    void ClearViewport(Color color);
    /// Answers the number of draw calls.
    int Draw(const Geometry& geometry, const Mat4& viewProjection);
    /// Maps what is in the viewport through a lookup table.
    void Grade(const Texture& lookupTable);

    /// Runs `draw` on a frame buffer of its own and reads that back.
    Bitmap Capture(int width, int height, const std::function<void()>& draw);
    /// Runs `draw` on that frame buffer and waits until the picture is finished, as a frame for the screen is, without
    /// reading it back: what a player waits for.
    void DrawFinished(int width, int height, const std::function<void()>& draw);
    /// Reads back the picture that the last capture or finished frame left on that frame buffer.
    Bitmap ReadBack();

    /// Strips of an atlas page's rows, one bit each from the top; those of a page taller than it has bits are held
    /// whole.
    using Strips = std::uint64_t;
    /// What a frame draws of a texture: for an atlas page, the strips of rows that it samples, with those beside them
    /// that filtering and the smaller copies may blend in.
    struct Sampled {
        Texture texture;
        Strips strips = 0;
        /// Of a page: the sharpest of its copies that the art drawn from it may take, 0 for its full size. A page's art
        /// drawn only shrunk, as icons of pictures that pop-ups show larger are, never takes the larger ones.
        int sharpest = 0;
    };
    using Drawn = std::map<const TextureData*, Sampled>;
    /// Adds the textures that `geometry` draws to `drawn`, drawn with `viewProjection` into a viewport of `pixels`.
    static void NoteDrawn(const Geometry& geometry, const Mat4& viewProjection, Vec2 pixels, Drawn& drawn);
    /// The viewport that `SetViewport` makes of `area`: left, bottom, width and height in whole pixels.
    static glm::ivec4 ViewportOf(const Rect& area);

    /// Drops the device's copies of all other textures, and of each page keeps only the strips drawn and the copies
    /// from the sharpest drawn down. For a change of scene: the new one mostly shows other pictures, or other rows of a
    /// page that both draw, and holding the old ones until they are long unused would double the memory.
    void KeepOnly(const Drawn& drawn);
    /// Drops the copies of the textures that the frame being drawn has not drawn, nor made ready. Unlike `KeepOnly`, it
    /// leaves the bands of those drawn as they are, so that none is read again.
    void LetGoOfUndrawn();
    /// Between frames, where none may be drawn for long, as under a driver between its shots: drops every copy, and has
    /// the driver let go of its memory at once rather than at the next frame that it draws.
    void LetGoOfAll();

    /// Makes the device's copies of the pages that `wanted` holds a part at a time, a few milliseconds' worth at each
    /// call, so that they are there before they are first drawn, and answers whether all of them are. Meanwhile they
    /// count as this frame's. A page drawn before it is ready is finished then. A page that has a copy which holds
    /// fewer of its strips keeps drawing from that one until the larger one is finished.
    bool Prepare(const Drawn& wanted);
    /// The same for what frames that are drawn come to show, after a frame's drawing: within what that frame has left
    /// of `preparedBytes` after its own uploads, the room that a copy takes counted besides, so that a frame which
    /// draws a new page or band makes nothing else ready.
    bool PrepareAhead(const Drawn& wanted);
    /// The same for the scene under a cover, whose frames draw only the cover: within `coveredBytes`, the room that a
    /// copy takes counted besides, so that a call that makes a whole page's room reads little else.
    bool PrepareCovered(const Drawn& wanted);

    int ResidentTextureCount() const { return static_cast<int>(textures.size()); }
    /// What the device's copies of textures take, their smaller copies included.
    std::size_t ResidentBytes() const { return residentBytes; }
    bool HoldsCopyOf(const Texture& texture) const;
    /// How many copies of textures, or of pages' bands of rows, have been uploaded, and how often the heaps have been
    /// trimmed: what a change of scene costs beside the memory that it saves.
    int UploadCount() const { return uploads; }
    int TrimCount() const { return trims; }

private:
    struct Resident {
        unsigned name = 0;
        long lastFrame = 0;
        std::size_t bytes = 0;
        /// The copy that it is sampled from, or the first of those it is sampled from, counted from the sharpest held.
        int firstCopy = 0;
        /// For a page: the sharpest of its copies that it holds, 0 for its full size. A software rasteriser keeps its
        /// copies in the process, and those sharper than any that the art drawn from a page takes are left out.
        int sharpest = 0;
        /// For art drawn by a software rasteriser: which squares of its texels are wholly opaque, `blocksAcross` to a
        /// row.
        std::vector<std::uint8_t> opaqueBlocks;
        int blocksAcross = 0;
        /// For a page of which only some rows are drawn: the strips that the copy holds, one after another; 0 when it
        /// holds them all.
        Strips strips = 0;
        /// While the copy is made a part at a time: what reads the rest of the page.
        std::unique_ptr<PageReader> reading;
        /// Of a page whose copy frames go on drawing from: a copy that holds more of its strips, made a part at a
        /// time, which takes this one's place once it is finished or once a frame draws what only it holds.
        std::unique_ptr<Resident> larger;
        /// While the copy is made a part at a time: its room is made, and its strips, those that it takes from the
        /// copy drawn and those that it reads, wait for a later call.
        bool awaitsStrips = false;
        /// Counts the uploads of its pixels, so that a picture drawn from it can tell that they changed.
        unsigned version = 0;
    };
    struct Program {
        unsigned name = 0;
        int viewProjection = 0;
    };
    /// Kept from one capture to the next, as tests and benchmarks take many of one size.
    struct CaptureTarget {
        unsigned frameBuffer = 0, pixels = 0;
        Vec2i size{0};
    };

    /// Makes the frame buffer of captures the given size, and binds it.
    void BindCaptureTarget(int width, int height);
    /// `firstCopy` 1 or more draws the texture from its smaller copies, beginning with that one.
    void Bind(int unit, const Texture& texture, int firstCopy = 0);
    /// Makes room for the copy and begins it: all of it, unless it is of a page, whose strips come by `UploadStrip`.
    /// Of a page, the strips that `from`, a finished copy of it, holds are copied from there on the device; answers
    /// the bytes of their rows at full size.
    std::size_t BeginUpload(TextureData& data, Resident& resident, const Resident* from = nullptr);
    /// The first part of that: the room, bound.
    void MakeRoomOfCopy(TextureData& data, Resident& resident);
    /// The rest: the strips copied from `from`, and the reading of the others begun; answers the same.
    std::size_t BeginStrips(TextureData& data, Resident& resident, const Resident* from);
    /// Copies the strips that both copies of a page hold from one to the other, and answers them.
    Strips CopyStrips(const TextureData& data, const Resident& from, Resident& to) const;
    /// Makes the copy of a page drawn now hold `strips` and its copies from `sharpest` on, a copy that holds more,
    /// before the frame draws it: from the copy that there is, where it may.
    void Grow(TextureData& data, Resident& resident, Strips strips, int sharpest);
    /// The sharpest copy of a page that a copy holding `strips` of it keeps where the art drawn takes `drawn` at its
    /// sharpest: all of them on a graphics card, and where a side of the copy cannot be halved exactly down to it.
    int SharpestHeld(const TextureData& data, Strips strips, int drawn) const;
    /// Rows of the full size, from `pageRow`, with their smaller copies. The texture is bound.
    void UploadStrip(const TextureData& data, Resident& resident, int pageRow, int rows, const std::uint8_t* pixels);
    void EndUpload(Resident& resident);
    /// Whether its copy notes which squares of its texels are wholly opaque.
    bool NotesOpaque(const TextureData& data) const;
    /// Drops the copies drawn longest ago, none of this frame's, until `bytes` more would stay within `keptBytes`.
    void MakeRoom(std::size_t bytes);
    void Drop(const Resident& resident);
    /// Drops the copy but keeps the entry, to be uploaded again with the band of rows that it now has.
    void DropCopy(Resident& resident);
    /// Drops the copy, which its larger one replaces.
    void TakeLarger(Resident& resident);
    /// Triangles in a row of a run, which the device draws the same way.
    struct Part {
        /// The smaller copy that they are sampled from, or -1 for whichever each pixel needs.
        int copy = 0;
        /// Whether they hide what is under them wholly.
        bool opaque = false;
        bool operator==(const Part&) const = default;
    };

    void DrawPart(const Texture& texture, Part part, std::uint32_t firstIndex, std::uint32_t indexCount);
    static int RowsHeld(const Resident& resident, const TextureData& data);
    /// Sets the strips that each page of the geometry is to hold, dropping a copy whose strips no longer hold what is
    /// drawn, and answers the vertices with their texture coordinates over the strips held.
    const std::vector<DeviceVertex>& FitPages(const Geometry& geometry, const Mat4& viewProjection);
    /// Whether a triangle hides what is under it wholly, sampling the texture of `resident` from `copy`.
    bool IsOpaque(std::uint8_t shading, std::array<const DeviceVertex*, 3> corners, const Resident& resident,
                  Vec2i size, int copy) const;
    void SetBlending(bool on);
    void UseProgram(std::optional<std::uint8_t> shading, const Mat4& viewProjection, bool isUntinted = false);
    void MakeCopyProgram();
    /// Once the kinds warmed up are made, with the copy program, the driver lets go of its compiler.
    void LetGoOfCompiler();
    /// And again after each program made later.
    void ProgramMade();
    int DrawWhole(const Geometry::Batch& batch, const Mat4& viewProjection);
    /// Triangles of one texture, second texture and shading, drawn one after another from `stretchIndices`.
    struct Stretch {
        const Texture* texture = nullptr;
        const Texture* second = nullptr;
        std::uint8_t shading = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
    };
    /// Whole pixels, from the left and the bottom of the viewport to the right and the top, not included.
    using Pixels = glm::ivec4;
    /// The pixels that opaque triangles of the stretches wholly hide, in upright rectangles, from where in
    /// `stretchIndices` they are drawn.
    struct Cover {
        Pixels pixels;
        std::uint32_t at = 0;
    };
    /// Finds the covers of the stretches: fans of opaque triangles that make up an upright rectangle, as a quad's two
    /// do, or one cut by a mask does, in `covers`.
    void FindCovers(std::span<const DeviceVertex> vertices, std::span<const Stretch> stretches,
                    const Mat4& viewProjection);
    /// Where a triangle lies in the viewport's pixels, and how many of them it covers.
    struct Placed {
        Box box;
        float inView = 0;
    };
    /// Draws the indices of one part, its `triangles` placed so, whose pixels cost `share` of art's, with what the
    /// covers drawn after it hide of them left out where that pays; answers the calls made, none if they hide it
    /// wholly. `isScissored` keeps the scissor on the viewport afterwards.
    int DrawUncovered(const Texture& texture, Part part, std::uint32_t firstIndex, std::uint32_t indexCount,
                      std::span<const Placed> triangles, float share, bool isScissored);
    /// For a software rasteriser: the batches' runs from `firstRun` to `endRun`, counted across them, those of a kind
    /// drawn together where no run of another kind that comes between them in the list overlaps them, in blocks, and
    /// blocks of a kind together where no block of another kind between them overlaps them, each stretch by itself.
    int DrawStretches(const Geometry& geometry, const std::vector<DeviceVertex>& vertices, const Mat4& viewProjection,
                      std::size_t firstRun, std::size_t endRun);
    /// What a run drew, to be told apart from what it draws in the next frame.
    struct DrawnRun {
        Texture texture, second;
        unsigned version = 0, secondVersion = 0;
        std::uint8_t shading = 0;
        std::uint32_t firstIndex = 0, indexCount = 0;
        bool operator==(const DrawnRun&) const = default;
    };
    DrawnRun DrawnRunOf(const Geometry::Batch& batch, const Geometry::Run& run) const;
    /// Compares the view with the one that the last frame drew first, and keeps it for the next frame: answers how
    /// many of its first runs are drawn as they were, with their triangles.
    std::pair<std::size_t, std::size_t> RunsAlike(const Geometry& geometry, const std::vector<DeviceVertex>& vertices,
                                                  const Mat4& viewProjection);
    /// Whether the runs from `firstRun` to `endRun`, with `triangles` triangles, are worth a picture of their own.
    bool IsWorthAPicture(const Geometry& geometry, const std::vector<DeviceVertex>& vertices,
                         const Mat4& viewProjection, std::size_t firstRun, std::size_t endRun,
                         std::size_t triangles) const;
    /// The view's runs drawn the software way, the first of them from their picture if they stayed as they were.
    int DrawSoftware(const Geometry& geometry, const std::vector<DeviceVertex>& vertices, const Mat4& viewProjection);
    /// Copies the viewport into the picture of its first runs, which are drawn. False where the driver refuses.
    bool KeepStillPicture();
    /// The rows at the foot of the viewport that a run from `firstRun` on hides wholly under an opaque upright
    /// rectangle of plain colour across the viewport's whole width, such as the map's bar: what is drawn under it
    /// before it does not show.
    int RowsHiddenAtFoot(const Geometry& geometry, const std::vector<DeviceVertex>& vertices,
                         const Mat4& viewProjection, std::size_t firstRun) const;
    /// From row `bottom` of the viewport up.
    void DrawStillPicture(int bottom);
    void DropStillPicture();
    /// `projection` is what the shaders take, in the viewport that they draw into; `vertices` are those that the
    /// indices count from.
    int DrawStretch(std::span<const DeviceVertex> vertices, const Stretch& stretch, const Mat4& viewProjection,
                    const Mat4& projection, bool isScissored);
    /// `countsRoom` counts the room made for a copy against the budget too.
    bool Prepare(const Drawn& wanted, std::size_t budget, bool countsRoom);

    std::map<std::weak_ptr<TextureData>, Resident, std::owner_less<>> textures;
    /// The indices in the order that the stretches draw them, kept from frame to frame.
    std::vector<std::uint32_t> stretchIndices;
    /// Those of the stretches being drawn, in the order drawn.
    std::vector<Cover> covers;
    /// The triangles of the stretch being drawn, where there are covers.
    std::vector<Placed> placed;
    /// The vertices with their texture coordinates over the bands of their pages, kept from frame to frame.
    std::vector<DeviceVertex> fittedVertices;
    /// By shading, and whether untinted.
    std::map<std::pair<std::optional<std::uint8_t>, bool>, Program> programs;
    /// What the frame's first view drawn over a clear of its own drew in the last frame: its viewport, projection and
    /// clear colour, its runs, indices and vertices as drawn.
    struct FirstView {
        glm::ivec4 viewport{0};
        Mat4 viewProjection{0};
        Color clear;
        std::vector<DrawnRun> runs;
        std::vector<std::uint32_t> indices;
        std::vector<DeviceVertex> vertices;
    };
    FirstView firstView;
    /// The picture of the first `runs` runs of that view over its clear colour, while they stay as they were.
    struct StillPicture {
        unsigned texture = 0, format = 0;
        Vec2i size{0};
        std::size_t runs = 0, triangles = 0;
        long lastFrame = 0;
    };
    StillPicture still;
    unsigned copyProgram = 0;
    /// What the kinds warmed up draw from: a tiny picture with smaller copies, as most art has.
    unsigned warmUpTexture = 0;
    int programsMade = 0;
    /// Whether the kinds warmed up are made and the driver has let go of its compiler since.
    bool isCompilerLetGo = false;
    /// The colour and area that the frame buffer was last cleared to since a view was drawn; none once one is.
    std::optional<std::pair<Color, glm::ivec4>> cleared;
    /// Whether this frame has drawn that view.
    bool isViewStillTaken = false;
    /// Whether the driver takes a copy of the frame buffer into a texture.
    bool arePicturesKept = true;
    std::size_t stillTrianglesDrawn = 0;
    int stillRowsHidden = 0;
    std::size_t pixelsLeftOutUnder = 0;
    int callsDrawnAgain = 0;
    std::size_t verticesGiven = 0;
    int copyBottom = 0;
    CaptureTarget capture;
    /// Samples a texture at full size only; the other its nearest texel.
    unsigned fullSizeSampler = 0, nearestSampler = 0;
    unsigned gradingProgram = 0;
    unsigned ungradedPicture = 0;
    glm::ivec4 viewport{0};
    Vec2i largestViewport{0};
    bool blending = true;
    /// Whether the frame is the first of a scene or view, which `KeepOnly` began.
    bool isSceneChanged = false;
    long frame = 0;
    std::size_t residentBytes = 0;
    int uploads = 0, trims = 0;
    /// What this frame has read, copied and made room for, in bytes of rows at their full size: the rows read, a
    /// quarter of those copied and half of the room.
    std::size_t uploadedBytes = 0;
};

} // namespace zorbel
