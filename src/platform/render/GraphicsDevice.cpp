#include "platform/render/GraphicsDevice.h"

#include "platform/render/Box.h"
#include "platform/render/Shaders.h"
#include "platform/render/TextureData.h"

#include <GLES3/gl32.h>
#include <malloc.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>
#include <numeric>
#include <span>
#include <string_view>
#include <utility>

namespace zorbel {
namespace {

/// Half a minute of drawing.
constexpr long FRAMES_UNTIL_UNLOADED = 30 * 60;
/// The padding of atlas pages allows no more.
constexpr int SMALLEST_MIP_LEVEL = 2;
/// A software rasteriser reckons a level of detail a little below ours: it takes the first smaller copy from 0.53 on,
/// where the rule is 0.5. A triangle is taken to use one copy throughout only when its level, lowered by the first
/// margin and raised by the second, still leads to that copy.
constexpr float DETAIL_MARGIN_BELOW = 0.07f, DETAIL_MARGIN_ABOVE = 0.02f;
/// The side of the squares of texels whose opacity is noted.
constexpr int OPAQUE_BLOCK = 16;
/// A triangle drawn less cheaply than it might be, so that it joins the draw call before it, costs a few pixels more
/// than the call would; a call holds at most this many such pixels. A call's setup falls on the drawing thread alone,
/// while the pixels are shared among all the rasteriser's threads, and a small call costs that thread what some tens
/// of thousands of pixels cost them.
constexpr float SPARE_CALL_PIXELS = 65536;
/// Runs of at most this many triangles are told apart triangle by triangle where their boxes overlap: a page's art
/// drawn in turn with another's, such as buttons with their numbers, lies in runs whose boxes overlap far more often
/// than their triangles do.
constexpr std::uint32_t FEW_TRIANGLES = 32;
/// The rows of an atlas page read and uploaded at once. Each strip of them begins where both the smaller copies and
/// the squares of opaque texels begin a row.
constexpr int PAGE_ROWS_AT_A_TIME = 64;
static_assert(PAGE_ROWS_AT_A_TIME % OPAQUE_BLOCK == 0 && PAGE_ROWS_AT_A_TIME % (1 << SMALLEST_MIP_LEVEL) == 0);

/// Rows of a page copied from one copy to another on the device, against rows read and uploaded in the same time.
constexpr std::size_t COPIED_PER_READ = 4;
/// Rows of room made for a copy, which the system touches first and the driver clears, against rows read and uploaded
/// in the same time.
constexpr std::size_t ROOM_PER_READ = 2;
/// A page of which a screen draws only a band of rows holds only those, widened to whole strips, unless they would be
/// more than this share of it.
constexpr float MOST_OF_A_PAGE = 0.75f;
/// Blocks at least this large are mapped from the system one by one, and go back to it when freed. A band of a page of
/// two strips or more is one: the bands of a screen's pages, made again as they grow and dropped with their scene, left
/// holes in the heaps that later blocks filled only in part, and what the heaps held free grew by a few tens of
/// megabytes over a long run.
constexpr int OWN_MAPPING_BYTES = 256 << 10;
/// What is freed at the top of the heap goes back to the system only past this much.
constexpr int KEPT_TOP_BYTES = 8 << 20;
/// The area of a clear of the whole frame buffer, whatever the viewport.
constexpr glm::ivec4 WHOLE_FRAME{-1};

std::size_t StillPictureBytes(Vec2i size) {
    return static_cast<std::size_t>(size.x) * size.y * 4;
}

/// The format of a copy of the bound frame buffer: one without alpha, as a window's may be, copies only into one
/// without it. Every pixel drawn has an alpha of 1, which such a copy gives back.
GLenum CopyFormat() {
    GLint bound = 0, alpha = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, bound == 0 ? GL_BACK : GL_COLOR_ATTACHMENT0,
                                          GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &alpha);
    return alpha > 0 ? GL_RGBA8 : GL_RGB8;
}

bool IsSoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

/// Copying between textures came with OpenGL ES 3.2.
bool CopiesImages() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0, minor = 0;
    return version && std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) == 2 &&
           (major > 3 || (major == 3 && minor >= 2));
}

const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): how OpenGL takes offsets.
}

void DescribeVertices() {
    constexpr GLsizei STRIDE = sizeof(DeviceVertex);
    GLuint location = 0;
    const auto attribute = [&](int count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type == GL_UNSIGNED_BYTE, STRIDE, BufferOffset(offset));
    };
    attribute(2, GL_FLOAT, offsetof(DeviceVertex, position));
    attribute(2, GL_FLOAT, offsetof(DeviceVertex, uv));
    attribute(2, GL_FLOAT, offsetof(DeviceVertex, secondUv));
    attribute(4, GL_FLOAT, offsetof(DeviceVertex, detail));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, secondColor));
    glEnableVertexAttribArray(location);
    glVertexAttribIPointer(location, 4, GL_BYTE, STRIDE, BufferOffset(offsetof(DeviceVertex, slot)));
}

GLuint BindNewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

GLenum PixelFormat(const TextureData& data) {
    return data.format == Texture::Format::Rgba ? GL_RGBA : GL_RED;
}

/// The next smaller copy of `rows` rows of a texture's pixels, of `size` in all: each is the mean of the two by two it
/// stands for. At an odd size the last row or column is left out, as a graphics driver would do.
template <int CHANNELS>
std::vector<std::uint8_t> Halved(const std::uint8_t* pixels, Vec2i size, int rows) {
    const int halfWidth = std::max(size.x / 2, 1);
    const int halfRows = size.y > 1 ? rows / 2 : 1;
    std::vector<std::uint8_t> result(static_cast<std::size_t>(halfWidth) * halfRows * CHANNELS);
    const std::size_t rowBytes = static_cast<std::size_t>(size.x) * CHANNELS;
    // A side of one pixel stays one pixel, and takes that pixel twice.
    const int stepX = size.x > 1 ? CHANNELS : 0;
    for (int y = 0; y < halfRows; ++y) {
        const std::uint8_t* low = pixels + 2 * y * rowBytes;
        const std::uint8_t* high = size.y > 1 ? low + rowBytes : low;
        std::uint8_t* out = result.data() + static_cast<std::size_t>(y) * halfWidth * CHANNELS;
        if constexpr (CHANNELS == 4) {
            // A pixel's four channels at once, two to a word in lanes of 16 bits, which four of them and the
            // rounding cannot overflow: the same bytes as one channel at a time, in a fraction of the time.
            constexpr std::uint32_t LANES = 0x00FF00FF, ROUNDING = 0x00020002;
            const auto load = [](const std::uint8_t* at) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, at, sizeof pixel);
                return pixel;
            };
            for (int x = 0; x < halfWidth; ++x) {
                const int left = 8 * x;
                const std::uint32_t a = load(low + left), b = load(low + left + stepX), c = load(high + left),
                                    d = load(high + left + stepX);
                const std::uint32_t even = (a & LANES) + (b & LANES) + (c & LANES) + (d & LANES) + ROUNDING;
                const std::uint32_t odd =
                    (a >> 8 & LANES) + (b >> 8 & LANES) + (c >> 8 & LANES) + (d >> 8 & LANES) + ROUNDING;
                const std::uint32_t mean = (even >> 2 & LANES) | (odd >> 2 & LANES) << 8;
                std::memcpy(out + 4 * x, &mean, sizeof mean);
            }
            continue;
        }
        for (int x = 0; x < halfWidth * CHANNELS; x += CHANNELS) {
            const int left = 2 * x;
            for (int channel = 0; channel < CHANNELS; ++channel)
                out[x + channel] =
                    static_cast<std::uint8_t>((low[left + channel] + low[left + stepX + channel] +
                                               high[left + channel] + high[left + stepX + channel] + 2) >>
                                              2);
        }
    }
    return result;
}

/// The full size and its smaller copies, each half the one before, while a side can still be halved.
int LevelCount(const TextureData& data) {
    if (!data.mipmapped)
        return 1;
    return std::min(SMALLEST_MIP_LEVEL,
                    static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(data.width, data.height)))) - 1) +
           1;
}

/// What the device's copy of `rows` rows of a texture takes, its smaller copies included, from the `sharpest` on.
std::size_t DeviceBytes(const TextureData& data, int rows, int sharpest = 0) {
    std::size_t bytes = 0;
    Vec2i size(data.width, rows);
    for (int level = 0; level < LevelCount(data); ++level) {
        if (level >= sharpest)
            bytes += static_cast<std::size_t>(size.x) * size.y * data.BytesPerPixel();
        size = glm::max(size / 2, Vec2i(1));
    }
    return bytes;
}

/// Notes which squares of `OPAQUE_BLOCK` texels are wholly opaque, `across` to a row, from `rows` rows of pixels
/// beginning with `firstRow`: a square stays 255 in `opaque` while all its texels seen so far are.
void NoteOpaqueBlocks(const std::uint8_t* pixels, int width, int firstRow, int rows, int across,
                      std::vector<std::uint8_t>& opaque) {
    for (int y = 0; y < rows; ++y) {
        const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * width * 4;
        std::uint8_t* blocks = &opaque[static_cast<std::size_t>((firstRow + y) / OPAQUE_BLOCK) * across];
        for (int start = 0; start < width; start += OPAQUE_BLOCK) {
            // Whole pixels at once, alpha being the highest byte of each.
            std::uint32_t all = ~0u;
            for (int x = start, end = std::min(start + OPAQUE_BLOCK, width); x < end; ++x) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, row + 4 * x, sizeof pixel);
                all &= pixel;
            }
            blocks[start / OPAQUE_BLOCK] &= static_cast<std::uint8_t>(all >> 24);
        }
    }
}

/// A software rasteriser makes smaller copies as slowly as it draws, and first compiles a shader for it, so they
/// are made here, from `rows` rows of the full size beginning with `firstRow`, which is even, as is `rows` unless they
/// end the texture, whose copy on the device is of `size` at full size and begins with the copy `sharpest`. The
/// texture is bound.
void UploadSmallerCopies(const TextureData& data, Vec2i size, const std::uint8_t* pixels, int firstRow, int rows,
                         int sharpest = 0) {
    const GLenum format = PixelFormat(data);
    std::vector<std::uint8_t> copy;
    for (int level = 1; level < LevelCount(data); ++level) {
        const std::uint8_t* from = level == 1 ? pixels : copy.data();
        copy = data.format == Texture::Format::Rgba ? Halved<4>(from, size, rows) : Halved<1>(from, size, rows);
        rows = size.y > 1 ? rows / 2 : 1;
        firstRow /= 2;
        size = glm::max(size / 2, Vec2i(1));
        if (rows > 0 && level >= sharpest)
            glTexSubImage2D(GL_TEXTURE_2D, level - sharpest, 0, firstRow, size.x, rows, format, GL_UNSIGNED_BYTE,
                            copy.data());
    }
}

void UploadChangedRows(const TextureData& data) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, data.firstChangedRow, data.width, data.endOfChangedRows - data.firstChangedRow,
                    PixelFormat(data), GL_UNSIGNED_BYTE, &data.pixels[data.firstChangedRow * data.RowBytes()]);
    if (data.mipmapped)
        UploadSmallerCopies(data, {data.width, data.height}, data.pixels.data(), 0, data.height);
}

/// The most texels of a texture of `size` that one pixel spans in any direction over a triangle, whose corners
/// `toPixels` takes to the viewport's pixels; 0 if it covers no pixel.
float TexelsPerPixel(const glm::mat2& toPixels, const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c,
                     Vec2 size) {
    const glm::mat2 edges = toPixels * glm::mat2(b.position - a.position, c.position - a.position);
    if (std::abs(glm::determinant(edges)) < 1e-6f)
        return 0;
    // Texels over pixels; its columns are the steps of one pixel to the right and one up.
    const glm::mat2 texels = glm::mat2((b.uv - a.uv) * size, (c.uv - a.uv) * size) * glm::inverse(edges);
    return std::max(glm::length(texels[0]), glm::length(texels[1]));
}

/// The pixels that a triangle covers.
float PixelArea(const glm::mat2& toPixels, const DeviceVertex& a, const DeviceVertex& b, const DeviceVertex& c) {
    return 0.5f * std::abs(glm::determinant(toPixels * glm::mat2(b.position - a.position, c.position - a.position)));
}

/// The pixels of a view of `view` pixels that a triangle covers, its corners in pixels of the view; of one that reaches
/// out of it, its area in the share of its bounds that lies within, which comes to the pixels within of the two
/// triangles of an upright rectangle together.
float PixelsInView(Vec2 a, Vec2 b, Vec2 c, Vec2 view) {
    const Vec2 low = glm::min(glm::min(a, b), c), high = glm::max(glm::max(a, b), c);
    const Vec2 bounds = high - low, within = glm::clamp(high, Vec2(0), view) - glm::clamp(low, Vec2(0), view);
    if (bounds.x <= 0 || bounds.y <= 0)
        return 0;
    const Vec2 ab = b - a, ac = c - a;
    return 0.5f * std::abs(ab.x * ac.y - ab.y * ac.x) * within.x / bounds.x * within.y / bounds.y;
}

/// The copy that the device takes at this many texels to a pixel: its level of detail, rounded.
int CopyFor(float texelsPerPixel, float margin, int levels) {
    const float detail = std::log2(std::max(texelsPerPixel, 1e-6f)) + MIP_BIAS + margin;
    return std::clamp(static_cast<int>(std::ceil(detail + 0.5f)) - 1, 0, levels - 1);
}

/// What takes the coordinates that `viewProjection` gives to the pixels of a viewport of `pixels`.
glm::mat2 ToPixels(const Mat4& viewProjection, Vec2 pixels) {
    // Clip coordinates run from -1 to 1 over the viewport.
    return glm::mat2(0.5f * pixels.x, 0, 0, 0.5f * pixels.y) * glm::mat2(viewProjection);
}

/// Whether a corner's colour changes its texels: all but opaque white, and all that adds light.
bool IsTinted(const DeviceVertex& corner) {
    return corner.color != PackedColor{255, 255, 255, 255} || (corner.shading & Shading::ADDITIVE) != 0;
}

void DrawIndices(std::uint32_t first, std::uint32_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, BufferOffset(first * sizeof first));
}

template <class T>
void FillBuffer(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// The device's rows run from the bottom up, a bitmap's from the top down.
void TurnRightWayUp(Bitmap& bitmap) {
    const std::size_t row = static_cast<std::size_t>(bitmap.width) * 4;
    std::vector<std::uint8_t> spare(row);
    for (int y = 0; y < bitmap.height / 2; ++y) {
        std::uint8_t* top = &bitmap.pixels[y * row];
        std::uint8_t* bottom = &bitmap.pixels[(bitmap.height - 1 - y) * row];
        std::memcpy(spare.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, spare.data(), row);
    }
}

using Strips = GraphicsDevice::Strips;
constexpr int STRIP_COUNT = std::numeric_limits<Strips>::digits;

int StripCount(int height) {
    return (height + PAGE_ROWS_AT_A_TIME - 1) / PAGE_ROWS_AT_A_TIME;
}

/// The strips of a page of `height` rows that hold the rows sampled from `low` to `high`, as texture coordinates, and
/// those that may blend into them.
Strips StripsSampled(float low, float high, int height) {
    if (StripCount(height) > STRIP_COUNT)
        return ~Strips{0};
    // Texels this far beyond the last sampled may blend in, through filtering and the smaller copies.
    constexpr int REACH = (2 << SMALLEST_MIP_LEVEL) + 1;
    const auto row = [&](float v, int beyond) {
        return std::clamp(static_cast<int>(std::floor(v * static_cast<float>(height))) + beyond, 0, height - 1);
    };
    const int first = row(low, -REACH) / PAGE_ROWS_AT_A_TIME, last = row(high, REACH) / PAGE_ROWS_AT_A_TIME;
    const Strips upToLast = last + 1 == STRIP_COUNT ? ~Strips{0} : (Strips{1} << (last + 1)) - 1;
    return upToLast & ~((Strips{1} << first) - 1);
}

/// The rows of a page of `height` that `strips` hold, all of them for 0.
int RowsIn(Strips strips, int height) {
    if (strips == 0)
        return height;
    const int last = StripCount(height) - 1;
    const bool holdsLast = strips >> last & 1;
    return (std::popcount(strips) - holdsLast) * PAGE_ROWS_AT_A_TIME +
           (holdsLast ? height - last * PAGE_ROWS_AT_A_TIME : 0);
}

/// The strips that a page of `height` rows holds so that those `sampled` draw as the whole page does: 0, for the
/// whole, when they are most of it.
Strips StripsHolding(Strips sampled, int height) {
    const int count = StripCount(height);
    if (count > STRIP_COUNT)
        return 0;
    const Strips all = count == STRIP_COUNT ? ~Strips{0} : (Strips{1} << count) - 1;
    sampled &= all;
    if (sampled == all || static_cast<float>(RowsIn(sampled, height)) > MOST_OF_A_PAGE * static_cast<float>(height))
        return 0;
    return sampled;
}

/// All the strips of a page of `height` rows.
Strips AllStrips(int height) {
    const int count = StripCount(height);
    return count >= STRIP_COUNT ? ~Strips{0} : (Strips{1} << count) - 1;
}

/// Whether a copy that holds `held` of a page's strips holds those `wanted`, where 0 is the whole page.
bool HoldsStrips(Strips held, Strips wanted) {
    return held == 0 || (wanted != 0 && (wanted & ~held) == 0);
}

/// Where row `row` of a page of `height` rows, in one of the strips held, lies in its copy: the rows of the strips not
/// held above it are left out.
float RowInCopy(float row, Strips strips, int height) {
    const int strip = std::clamp(static_cast<int>(row) / PAGE_ROWS_AT_A_TIME, 0, StripCount(height) - 1);
    const int above = std::popcount(~strips & ((Strips{1} << strip) - 1));
    return row - static_cast<float>(above * PAGE_ROWS_AT_A_TIME);
}

/// Whole pixels, as `GraphicsDevice::Pixels`.
using Pixels = glm::ivec4;

std::int64_t AreaOf(const Pixels& pixels) {
    return static_cast<std::int64_t>(std::max(pixels.z - pixels.x, 0)) * std::max(pixels.w - pixels.y, 0);
}

/// What `box` leaves of itself beside `over`, rectangles that lie within it: upright rectangles, in bands from the
/// bottom, a band taken into the one below where they leave the same columns of both.
std::vector<Pixels> UncoveredInBands(const Pixels& box, std::span<const Pixels> over) {
    std::vector<int> rows{box.y, box.w};
    for (const Pixels& each : over) {
        rows.push_back(each.y);
        rows.push_back(each.w);
    }
    std::ranges::sort(rows);
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::vector<Pixels> pieces;
    std::vector<std::pair<int, int>> columns, below, spans;
    for (std::size_t band = 0; band + 1 < rows.size(); ++band) {
        const int bottom = rows[band], top = rows[band + 1];
        spans.clear();
        for (const Pixels& each : over)
            if (each.y <= bottom && each.w >= top)
                spans.emplace_back(each.x, each.z);
        std::ranges::sort(spans);
        columns.clear();
        int left = box.x;
        for (const auto& [from, to] : spans) {
            if (from > left)
                columns.emplace_back(left, from);
            left = std::max(left, to);
        }
        if (left < box.z)
            columns.emplace_back(left, box.z);
        if (columns == below && band > 0)
            for (auto piece = pieces.end() - static_cast<std::ptrdiff_t>(columns.size()); piece != pieces.end();
                 ++piece)
                piece->w = top;
        else
            for (const auto& [from, to] : columns)
                pieces.emplace_back(from, bottom, to, top);
        std::swap(below, columns);
    }
    return pieces;
}

Pixels Across(const Pixels& pixels) {
    return {pixels.y, pixels.x, pixels.w, pixels.z};
}

/// The same in the fewer rectangles of bands across and bands from the left, as beside cards one above another.
std::vector<Pixels> Uncovered(const Pixels& box, std::span<const Pixels> over) {
    std::vector<Pixels> inBands = UncoveredInBands(box, over);
    if (inBands.size() <= 2)
        return inBands;
    std::vector<Pixels> turned(over.size());
    std::ranges::transform(over, turned.begin(), Across);
    std::vector<Pixels> inColumns = UncoveredInBands(Across(box), turned);
    if (inColumns.size() >= inBands.size())
        return inBands;
    std::ranges::transform(inColumns, inColumns.begin(), Across);
    return inColumns;
}

} // namespace

GraphicsDevice::GraphicsDevice() : splitBatches(IsSoftwareRasteriser()), copiesImages(CopiesImages()) {
    glGenSamplers(1, &fullSizeSampler);
    glSamplerParameteri(fullSizeSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(fullSizeSampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(fullSizeSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(fullSizeSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenSamplers(1, &nearestSampler);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Decoded pages, and a software rasteriser's textures, are blocks of many megabytes. Left to itself, the allocator
    // raises its threshold for mapping blocks after the first is freed, and then keeps the later ones on its heap,
    // where the memory of dropped textures stays with the process.
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_BYTES);
    // Below `KEPT_TOP_BYTES`, what is freed at the top of the heap stays there for the next blocks, rather than going
    // back to the system and being faulted in again page by page.
    mallopt(M_TRIM_THRESHOLD, KEPT_TOP_BYTES);
    GLuint vertexArray = 0;
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    for (GLenum kind : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER}) {
        GLuint buffer = 0;
        glGenBuffers(1, &buffer);
        glBindBuffer(kind, buffer);
    }
    FillBuffer(GL_ARRAY_BUFFER, std::vector<DeviceVertex>(3));
    DescribeVertices();
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, &largestViewport.x);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::BeginFrame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    cleared = {Color::Black(), WHOLE_FRAME};
    isViewStillTaken = false;
    stillTrianglesDrawn = 0;
    stillRowsHidden = 0;
    pixelsLeftOutUnder = 0;
    callsDrawnAgain = 0;
    verticesGiven = 0;
    uploadedBytes = 0;
}

void GraphicsDevice::EndFrame() {
    ++frame;
    std::erase_if(textures, [&](const auto& entry) {
        const auto& [data, resident] = entry;
        const bool unused = data.expired() || frame - resident.lastFrame > FRAMES_UNTIL_UNLOADED;
        if (unused)
            Drop(resident);
        return unused;
    });
    if (still.texture != 0 && frame - still.lastFrame > FRAMES_UNTIL_UNLOADED)
        DropStillPicture();
    // The scene before and the copies that it alone drew leave holes in the heaps, among them copies too small to
    // have a mapping of their own, which the next scene fills only in part: what it leaves goes back to the system.
    if (std::exchange(isSceneChanged, false)) {
        malloc_trim(0);
        ++trims;
    }
}

void GraphicsDevice::NoteDrawn(const Geometry& geometry, const Mat4& viewProjection, Vec2 pixels, Drawn& drawn) {
    const glm::mat2 toPixels = ToPixels(viewProjection, pixels);
    for (const Geometry::Batch& batch : geometry.batches) {
        for (const Texture& texture : batch.textures)
            drawn.try_emplace(texture.Data().get(), Sampled{texture, 0, LevelCount(*texture.Data()) - 1});
        for (const Geometry::Run& run : batch.runs) {
            const Texture &texture = batch.textures[run.slot], &second = batch.textures[run.secondSlot];
            const bool isPage = texture.Data()->IsPage();
            const bool isSecondPage = second.Data()->IsPage() && (run.shading & (Shading::MASK | Shading::BLEND));
            if (!isPage && !isSecondPage)
                continue;
            Sampled& sampled = drawn.find(texture.Data().get())->second;
            Strips& strips = sampled.strips;
            Sampled& secondSampled = drawn.find(second.Data().get())->second;
            Strips& secondStrips = secondSampled.strips;
            // A blend texture is sampled at whichever copy each pixel needs.
            if (isSecondPage)
                secondSampled.sharpest = 0;
            const int levels = LevelCount(*texture.Data());
            const Vec2 size(texture.Width(), texture.Height());
            // Each triangle by itself, for the rows between two of them may be drawn by neither.
            for (std::uint32_t i = run.firstIndex; i + 2 < run.firstIndex + run.indexCount; i += 3) {
                // The copy that the device would take at the least detail that a rasteriser may reckon for it.
                if (isPage && sampled.sharpest > 0 && !(run.shading & Shading::PLAIN)) {
                    const DeviceVertex* corners = &geometry.vertices[0];
                    const std::uint32_t* at = &geometry.indices[i];
                    if (const float scale =
                            TexelsPerPixel(toPixels, corners[at[0]], corners[at[1]], corners[at[2]], size);
                        scale > 0)
                        sampled.sharpest = std::min(sampled.sharpest, CopyFor(scale, -DETAIL_MARGIN_BELOW, levels));
                }
                float low = 1, high = 0, secondLow = 1, secondHigh = 0;
                for (std::uint32_t corner = i; corner < i + 3; ++corner) {
                    const DeviceVertex& vertex = geometry.vertices[geometry.indices[corner]];
                    low = std::min(low, vertex.uv.y);
                    high = std::max(high, vertex.uv.y);
                    // A blend texture is sampled within the corners in `detail`.
                    if (run.shading & Shading::MASK) {
                        secondLow = std::min(secondLow, vertex.secondUv.y);
                        secondHigh = std::max(secondHigh, vertex.secondUv.y);
                    }
                    if (run.shading & Shading::BLEND) {
                        secondLow = std::min({secondLow, vertex.detail.y, vertex.detail.w});
                        secondHigh = std::max({secondHigh, vertex.detail.y, vertex.detail.w});
                    }
                }
                if (isPage)
                    strips |= StripsSampled(low, high, texture.Height());
                if (isSecondPage)
                    secondStrips |= StripsSampled(secondLow, secondHigh, second.Height());
            }
        }
    }
}

void GraphicsDevice::KeepOnly(const Drawn& drawn) {
    isSceneChanged = true;
    DropStillPicture();
    firstView = {};
    for (auto entry = textures.begin(); entry != textures.end();) {
        auto& [data, resident] = *entry;
        const auto texture = data.lock();
        const auto found = drawn.find(texture.get());
        if (found == drawn.end()) {
            Drop(resident);
            entry = textures.erase(entry);
            continue;
        }
        // A page of which the scene before drew more, or other rows, is uploaded again with the rows drawn now.
        if (resident.larger) {
            Drop(*resident.larger);
            resident.larger.reset();
        }
        const Sampled& sampled = found->second;
        if (texture->IsPage() && sampled.strips != 0) {
            const Strips held = StripsHolding(sampled.strips, texture->height);
            const int sharpest = SharpestHeld(*texture, held, sampled.sharpest);
            if (held != resident.strips || sharpest != resident.sharpest) {
                DropCopy(resident);
                resident.strips = held;
                resident.sharpest = sharpest;
            }
        }
        ++entry;
    }
}

void GraphicsDevice::LetGoOfUndrawn() {
    std::erase_if(textures, [&](const auto& entry) {
        const auto& [data, resident] = entry;
        const bool undrawn = resident.lastFrame != frame;
        if (undrawn)
            Drop(resident);
        return undrawn;
    });
    if (still.lastFrame != frame)
        DropStillPicture();
    isSceneChanged = true;
}

void GraphicsDevice::LetGoOfAll() {
    for (const auto& [data, resident] : textures)
        Drop(resident);
    textures.clear();
    DropStillPicture();
    firstView = {};
    // A software rasteriser frees a texture once no state of its own refers to it, which a draw call sets anew: one
    // with no texture bound, over one pixel that it leaves as it was. It draws plain colour, the kind that frames draw
    // most and whose code the rasteriser makes quickest: the program of every kind, which it draws nothing else with,
    // would be made and turned into code for this call alone, half as much work again.
    for (GLuint unit = 0; unit < Geometry::TEXTURE_SLOTS; ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindSampler(unit, 0);
    }
    std::vector<DeviceVertex> covering(3);
    covering[0].position = {-1, -1};
    covering[1].position = {3, -1};
    covering[2].position = {-1, 3};
    FillBuffer(GL_ARRAY_BUFFER, covering);
    UseProgram(splitBatches ? std::optional(Shading::PLAIN) : std::nullopt, Mat4(1));
    glViewport(0, 0, 1, 1);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    glFinish();
    malloc_trim(0);
    ++trims;
    isSceneChanged = false;
}

bool GraphicsDevice::HoldsCopyOf(const Texture& texture) const {
    const auto found = textures.find(texture.Data());
    return found != textures.end() && found->second.name != 0 && !found->second.reading && !found->second.awaitsStrips;
}

void GraphicsDevice::MakeRoom(std::size_t bytes) {
    while (residentBytes + bytes > keptBytes) {
        auto oldest = textures.end();
        for (auto entry = textures.begin(); entry != textures.end(); ++entry)
            if (entry->second.name != 0 && entry->second.lastFrame < frame &&
                (oldest == textures.end() || entry->second.lastFrame < oldest->second.lastFrame))
                oldest = entry;
        if (oldest == textures.end())
            return;
        Drop(oldest->second);
        textures.erase(oldest);
    }
}

void GraphicsDevice::Drop(const Resident& resident) {
    glDeleteTextures(1, &resident.name);
    residentBytes -= resident.bytes;
    if (resident.larger)
        Drop(*resident.larger);
}

void GraphicsDevice::DropCopy(Resident& resident) {
    Drop(resident);
    resident.reading.reset();
    resident.awaitsStrips = false;
    resident.larger.reset();
    resident.name = 0;
    resident.bytes = 0;
    resident.firstCopy = 0;
}

void GraphicsDevice::TakeLarger(Resident& resident) {
    const std::unique_ptr<Resident> larger = std::move(resident.larger);
    Drop(resident);
    larger->lastFrame = resident.lastFrame;
    larger->version = resident.version + 1;
    resident = std::move(*larger);
}

glm::ivec4 GraphicsDevice::ViewportOf(const Rect& area) {
    const int left = RoundToInt(area.x);
    const int bottom = RoundToInt(area.y);
    return {left, bottom, std::max(0, RoundToInt(area.x + area.width) - left),
            std::max(0, RoundToInt(area.y + area.height) - bottom)};
}

void GraphicsDevice::SetViewport(const Rect& area) {
    viewport = ViewportOf(area);
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
}

void GraphicsDevice::ClearViewport(Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    cleared = {Color{color.r, color.g, color.b, 1}, viewport};
}

int GraphicsDevice::Draw(const Geometry& geometry, const Mat4& viewProjection) {
    if (geometry.indices.empty())
        return 0;
    const std::vector<DeviceVertex>& vertices = FitPages(geometry, viewProjection);
    if (splitBatches) {
        const int calls = DrawSoftware(geometry, vertices, viewProjection);
        cleared.reset();
        return calls;
    }
    cleared.reset();
    FillBuffer(GL_ARRAY_BUFFER, vertices);
    verticesGiven += vertices.size();
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    int calls = 0;
    for (const Geometry::Batch& batch : geometry.batches)
        calls += DrawWhole(batch, viewProjection);
    return calls;
}

int GraphicsDevice::DrawWhole(const Geometry::Batch& batch, const Mat4& viewProjection) {
    UseProgram(std::nullopt, viewProjection);
    SetBlending(true);
    glBindSampler(0, 0);
    for (int slot = 0; slot < std::ssize(batch.textures); ++slot)
        Bind(slot, batch.textures[slot]);
    const std::uint32_t first = batch.runs.front().firstIndex;
    DrawIndices(first, batch.runs.back().firstIndex + batch.runs.back().indexCount - first);
    return 1;
}

/// A software rasteriser sets up each call at some length, and a frame of small art from several pages, such as a row
/// of buttons, each with its number and stars, would otherwise change texture at every piece. The runs are drawn in an
/// order of their own: each after all those before it in the list that it overlaps, and as many of one kind together
/// as that allows, which leaves every pixel's order as it was. Each stretch takes up the runs of one kind that nothing
/// undrawn lies under, and those that they free in turn, of the kind that leaves the fewest of its runs for later
/// stretches: a label's letters over a button, or the frames, photos and names of rivals stacked on one level, would
/// otherwise come between the art of buttons beside them again and again.
int GraphicsDevice::DrawStretches(const Geometry& geometry, const std::vector<DeviceVertex>& vertices,
                                  const Mat4& viewProjection, std::size_t firstRun, std::size_t endRun) {
    struct Piece {
        Stretch kind;
        Box bounds;
        std::uint32_t firstIndex = 0, indexCount = 0;
        /// Where its triangles' boxes begin in `triangles`, if it has few.
        std::optional<std::size_t> firstTriangle;
        /// The runs before it that it overlaps and that are not drawn yet.
        int waiting = 0;
        bool drawn = false;
    };
    std::vector<Piece> pieces;
    std::vector<Box> triangles;
    // The vertices that the runs draw, from the first to the last: only those are handed to the driver, which copies
    // every one, and those of runs drawn from a picture mostly come first.
    std::uint32_t firstVertex = std::numeric_limits<std::uint32_t>::max(), endVertex = 0;
    std::size_t runNumber = 0;
    for (const Geometry::Batch& batch : geometry.batches)
        for (const Geometry::Run& run : batch.runs) {
            if (const std::size_t number = runNumber++; number < firstRun || number >= endRun)
                continue;
            Piece& piece = pieces.emplace_back();
            piece.kind = {&batch.textures[run.slot], &batch.textures[run.secondSlot], run.shading};
            piece.firstIndex = run.firstIndex;
            piece.indexCount = run.indexCount;
            const bool isFew = run.indexCount <= 3 * FEW_TRIANGLES;
            if (isFew)
                piece.firstTriangle = triangles.size();
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
                Box& triangle = isFew ? triangles.emplace_back() : piece.bounds;
                for (std::uint32_t corner = i; corner < i + 3; ++corner) {
                    const std::uint32_t index = geometry.indices[corner];
                    triangle.Include(geometry.vertices[index].position);
                    firstVertex = std::min(firstVertex, index);
                    endVertex = std::max(endVertex, index + 1);
                }
                if (isFew) {
                    piece.bounds.Include(triangle.min);
                    piece.bounds.Include(triangle.max);
                }
            }
        }
    if (pieces.empty())
        return 0;
    const auto overlap = [&](const Piece& a, const Piece& b) {
        if (!a.bounds.Overlaps(b.bounds))
            return false;
        if (!a.firstTriangle || !b.firstTriangle)
            return true;
        const auto ofA = triangles.begin() + static_cast<std::ptrdiff_t>(*a.firstTriangle);
        const auto ofB = triangles.begin() + static_cast<std::ptrdiff_t>(*b.firstTriangle);
        // A triangle clear of the other run's box is clear of each of its triangles.
        return std::any_of(ofA, ofA + a.indexCount / 3, [&](const Box& one) {
            return one.Overlaps(b.bounds) &&
                   std::any_of(ofB, ofB + b.indexCount / 3, [&](const Box& other) { return one.Overlaps(other); });
        });
    };
    // The later runs that lie over each, one list after another.
    std::vector<std::uint32_t> overStart(pieces.size() + 1), over;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        overStart[i] = static_cast<std::uint32_t>(over.size());
        for (std::size_t later = i + 1; later < pieces.size(); ++later)
            if (overlap(pieces[i], pieces[later])) {
                over.push_back(static_cast<std::uint32_t>(later));
                ++pieces[later].waiting;
            }
    }
    overStart.back() = static_cast<std::uint32_t>(over.size());
    const auto isKind = [](const Stretch& a, const Stretch& b) {
        return *a.texture == *b.texture && *a.second == *b.second && a.shading == b.shading;
    };

    // Each run's kind as a number, and how many runs of each are not drawn yet.
    std::vector<std::uint32_t> kindOf(pieces.size()), undrawn;
    std::vector<const Stretch*> kinds;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto found =
            std::ranges::find_if(kinds, [&](const Stretch* kind) { return isKind(*kind, pieces[i].kind); });
        kindOf[i] = static_cast<std::uint32_t>(found - kinds.begin());
        if (found == kinds.end()) {
            kinds.push_back(&pieces[i].kind);
            undrawn.push_back(0);
        }
        ++undrawn[kindOf[i]];
    }
    // The runs of each kind, in the list's order.
    std::vector<std::vector<std::uint32_t>> ofKind(kinds.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        ofKind[kindOf[i]].push_back(static_cast<std::uint32_t>(i));
    // Draws the free runs of a kind and those that they free in turn, and answers them in the order drawn; a trial
    // leaves them undrawn.
    std::vector<std::uint32_t> taken, lowered;
    const auto take = [&](std::uint32_t kind, bool isTrial) {
        taken.clear();
        for (const std::uint32_t i : ofKind[kind])
            if (!pieces[i].drawn && pieces[i].waiting == 0)
                taken.push_back(i);
        for (std::size_t at = 0; at < taken.size(); ++at) {
            const std::uint32_t i = taken[at];
            pieces[i].drawn = true;
            for (std::uint32_t k = overStart[i]; k < overStart[i + 1]; ++k) {
                if (isTrial)
                    lowered.push_back(over[k]);
                if (--pieces[over[k]].waiting == 0 && kindOf[over[k]] == kind)
                    taken.push_back(over[k]);
            }
        }
        if (isTrial) {
            for (const std::uint32_t i : taken)
                pieces[i].drawn = false;
            for (const std::uint32_t i : lowered)
                ++pieces[i].waiting;
            lowered.clear();
        }
    };

    // Each stretch is parted into calls as one.
    stretchIndices.clear();
    std::vector<Stretch> stretches;
    std::vector<bool> isTried(kinds.size());
    for (std::size_t left = pieces.size(); left > 0;) {
        std::optional<std::uint32_t> best;
        std::size_t bestWaiting = 0;
        std::fill(isTried.begin(), isTried.end(), false);
        for (std::size_t i = 0; i < pieces.size() && !(best && bestWaiting == 0); ++i) {
            const std::uint32_t kind = kindOf[i];
            if (pieces[i].drawn || pieces[i].waiting > 0 || isTried[kind])
                continue;
            isTried[kind] = true;
            take(kind, true);
            if (const std::size_t waiting = undrawn[kind] - taken.size(); !best || waiting < bestWaiting) {
                best = kind;
                bestWaiting = waiting;
            }
        }
        take(*best, false);
        // In the list's order, in which art drawn alike lies together.
        std::ranges::sort(taken);
        Stretch& stretch = stretches.emplace_back(*kinds[*best]);
        stretch.firstIndex = static_cast<std::uint32_t>(stretchIndices.size());
        for (const std::uint32_t i : taken) {
            const auto indices = geometry.indices.begin() + pieces[i].firstIndex;
            stretchIndices.insert(stretchIndices.end(), indices, indices + pieces[i].indexCount);
        }
        stretch.indexCount = static_cast<std::uint32_t>(stretchIndices.size()) - stretch.firstIndex;
        undrawn[*best] -= static_cast<std::uint32_t>(taken.size());
        left -= taken.size();
    }
    for (std::uint32_t& index : stretchIndices)
        index -= firstVertex;
    const std::span<const DeviceVertex> drawnVertices(vertices.begin() + firstVertex, vertices.begin() + endVertex);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawnVertices.size_bytes()), drawnVertices.data(),
                 GL_STREAM_DRAW);
    verticesGiven += drawnVertices.size();
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, stretchIndices);
    // Such a rasteriser cuts each triangle that reaches out of its viewport, and once a corner of one triangle of a
    // call does, it passes every triangle of the call through its clipping one by one. A viewport twice as wide and
    // high about the same middle, with the projection halved to match, puts every corner on the same point of the
    // picture to the last bit, for only powers of two scale it; then those up to half the view beyond it are drawn
    // whole, and the scissor keeps their pixels within the view.
    const bool widens = viewport.z % 2 == 0 && viewport.w % 2 == 0 && 2 * viewport.z <= largestViewport.x &&
                        2 * viewport.w <= largestViewport.y;
    Mat4 projection = viewProjection;
    if (widens) {
        glViewport(viewport.x - viewport.z / 2, viewport.y - viewport.w / 2, 2 * viewport.z, 2 * viewport.w);
        glEnable(GL_SCISSOR_TEST);
        glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
        for (int column = 0; column < 4; ++column) {
            projection[column][0] *= 0.5f;
            projection[column][1] *= 0.5f;
        }
    }
    FindCovers(drawnVertices, stretches, viewProjection);
    int calls = 0;
    for (const Stretch& stretch : stretches)
        calls += DrawStretch(drawnVertices, stretch, viewProjection, projection, widens);
    if (widens) {
        glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
        glDisable(GL_SCISSOR_TEST);
    }
    return calls;
}

/// Choosing among a texture's copies for each pixel costs a software rasteriser a third more than sampling one, and
/// most runs draw their art at one size, so a run that would take one copy throughout samples only that.
int GraphicsDevice::DrawStretch(std::span<const DeviceVertex> vertices, const Stretch& stretch,
                                const Mat4& viewProjection, const Mat4& projection, bool isScissored) {
    const Vec2 view(viewport.z, viewport.w);
    const glm::mat2 toPixels = ToPixels(viewProjection, view);
    const Vec2 offset = 0.5f * view * (Vec2(viewProjection[3]) + 1.f);
    int calls = 0;
    if (stretch.shading & (Shading::MASK | Shading::BLEND))
        Bind(1, *stretch.second);
    const Texture& texture = *stretch.texture;
    Bind(0, texture);
    const Resident& resident = textures[texture.Data()];
    const Vec2i size(texture.Width(), RowsHeld(resident, *texture.Data()));
    const int levels = LevelCount(*texture.Data());

    // Each triangle alone takes one copy throughout, or else chooses at each pixel, and may hide what is under
    // it; those in a row that agree are drawn together.
    Part part;
    std::uint32_t partStart = stretch.firstIndex;
    // The pixels of the part, and those of it that are drawn less cheaply than their triangles might be.
    float partPixels = 0, partLoss = 0;
    // Multiplying each texel by the corners' colour costs a software rasteriser near a tenth of the floor's pixels,
    // and most art is drawn opaque white, so a part none of whose triangles is tinted or adds light takes its texels
    // as they are. A glyph's colour is its face.
    bool isPartTinted = false;
    std::optional<bool> tintsInUse;
    // Parts in a row that end up drawn alike, as a part joined with the art after it may with the part before, take
    // one call.
    struct Drawing {
        std::uint32_t first = 0, count = 0;
        Part part;
        bool tints = false;
    };
    std::optional<Drawing> pending;
    const auto drawPending = [&] {
        if (!pending)
            return;
        if (tintsInUse != pending->tints)
            UseProgram(stretch.shading, projection, !pending->tints);
        tintsInUse = pending->tints;
        const std::span<const Placed> triangles =
            placed.empty() ? std::span<const Placed>()
                           : std::span(placed).subspan((pending->first - stretch.firstIndex) / 3, pending->count / 3);
        // A plain colour's pixel costs a software rasteriser a quarter of art's, which it filters from four texels.
        calls += DrawUncovered(texture, pending->part, pending->first, pending->count, triangles,
                               stretch.shading & Shading::PLAIN ? 0.25f : 1.f, isScissored);
        pending.reset();
    };
    const auto drawPart = [&](std::uint32_t first, std::uint32_t count, bool isTinted) {
        const bool tints = isTinted || (stretch.shading & Shading::GLYPH) != 0;
        if (pending && pending->part == part && pending->tints == tints) {
            pending->count += count;
            return;
        }
        drawPending();
        pending = Drawing{first, count, part, tints};
    };
    const std::uint32_t end = stretch.firstIndex + stretch.indexCount;
    // Where each triangle lies matters only where a cover drawn after it may hide it; they are found in the order
    // drawn.
    placed.clear();
    const bool isCoverAfter = !covers.empty() && covers.back().at > stretch.firstIndex;
    for (std::uint32_t i = stretch.firstIndex; i < end && isCoverAfter; i += 3) {
        Placed& triangle = placed.emplace_back();
        std::array<Vec2, 3> corners;
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            corners[corner] = toPixels * vertices[stretchIndices[i + corner]].position + offset;
            triangle.box.Include(corners[corner]);
        }
        triangle.inView = PixelsInView(corners[0], corners[1], corners[2], view);
    }
    for (std::uint32_t i = stretch.firstIndex; i < end; i += 3) {
        const bool isFirst = i == stretch.firstIndex;
        const DeviceVertex& a = vertices[stretchIndices[i]];
        const DeviceVertex& b = vertices[stretchIndices[i + 1]];
        const DeviceVertex& c = vertices[stretchIndices[i + 2]];
        Part own = part;
        if (levels > 1 && !(stretch.shading & Shading::PLAIN)) {
            if (const float scale = TexelsPerPixel(toPixels, a, b, c, size); scale > 0) {
                const int sharpest = CopyFor(scale, -DETAIL_MARGIN_BELOW, levels);
                own.copy = sharpest == CopyFor(scale, DETAIL_MARGIN_ABOVE, levels) ? sharpest : -1;
            }
        }
        own.opaque = IsOpaque(stretch.shading, {&a, &b, &c}, resident, size, own.copy);
        const bool isTinted = IsTinted(a) || IsTinted(b) || IsTinted(c);
        const bool wasPartTinted = std::exchange(isPartTinted, isPartTinted || isTinted);
        const float pixels = PixelArea(toPixels, a, b, c);
        if (!isFirst && own != part) {
            // Small art of one texture, drawn at several sizes or partly opaque, may be drawn in one call that
            // chooses a copy at each pixel and blends; the picture is the same.
            Part joint{part.copy == own.copy ? own.copy : -1, part.opaque && own.opaque};
            joint.opaque = joint.opaque && joint.copy == own.copy;
            const float loss = (joint != part ? partPixels - partLoss : 0) + (joint != own ? pixels : 0);
            if (partLoss + loss <= SPARE_CALL_PIXELS) {
                part = joint;
                partPixels += pixels;
                partLoss += loss;
                continue;
            }
            drawPart(partStart, i - partStart, wasPartTinted);
            partStart = i;
            partPixels = partLoss = 0;
            isPartTinted = isTinted;
        }
        part = own;
        partPixels += pixels;
    }
    drawPart(partStart, end - partStart, isPartTinted);
    drawPending();
    return calls;
}

void GraphicsDevice::DrawPart(const Texture& texture, Part part, std::uint32_t firstIndex, std::uint32_t indexCount) {
    glBindSampler(0, part.copy < 0 ? 0 : fullSizeSampler);
    Bind(0, texture, std::max(part.copy, 0));
    // Blending costs a software rasteriser as much again as sampling a texture.
    SetBlending(!part.opaque);
    DrawIndices(firstIndex, indexCount);
}

/// A pixel whose every texel, as far as filtering and any smaller copy reach, is opaque is the same whatever lies under
/// it, blended or not. A fan of such triangles around a corner, each over the next angle and together over less than
/// half a turn, lies over its corners' upright rectangle wholly where their areas come to its own.
void GraphicsDevice::FindCovers(std::span<const DeviceVertex> vertices, std::span<const Stretch> stretches,
                                const Mat4& viewProjection) {
    covers.clear();
    if (hiddenPixelsACall <= 0)
        return;
    const Vec2 view(viewport.z, viewport.w);
    const glm::mat2 toPixels = ToPixels(viewProjection, view);
    const Vec2 offset = 0.5f * view * (Vec2(viewProjection[3]) + 1.f);
    const auto at = [&](std::uint32_t index) { return toPixels * vertices[stretchIndices[index]].position + offset; };
    for (const Stretch& stretch : stretches) {
        if (stretch.shading & (Shading::GLYPH | Shading::MASK | Shading::CUT_OUT))
            continue;
        const Texture& texture = *stretch.texture;
        const auto found = textures.find(texture.Data());
        if (found == textures.end())
            continue;
        const Resident& resident = found->second;
        const Vec2i size(texture.Width(), RowsHeld(resident, *texture.Data()));
        const std::uint32_t end = stretch.firstIndex + stretch.indexCount;
        for (std::uint32_t first = stretch.firstIndex, next = first + 3; first < end; first = next, next = first + 3) {
            // Each triangle of a fan begins at its first corner and with the edge that the one before ended with.
            while (next < end && stretchIndices[next] == stretchIndices[first] &&
                   stretchIndices[next + 1] == stretchIndices[next - 1])
                next += 3;
            if (next - first < 6)
                continue;
            const Vec2 middle = at(first);
            Box box;
            box.Include(middle);
            float area = 0, turn = 0, side = 0;
            bool isCover = true;
            for (std::uint32_t i = first; i < next && isCover; i += 3) {
                const DeviceVertex* corners[] = {&vertices[stretchIndices[i]], &vertices[stretchIndices[i + 1]],
                                                 &vertices[stretchIndices[i + 2]]};
                const Vec2 from = at(i + 1) - middle, to = at(i + 2) - middle;
                const float twice = from.x * to.y - from.y * to.x;
                if (side == 0)
                    side = twice;
                isCover = twice * side >= 0 &&
                          IsOpaque(stretch.shading, {corners[0], corners[1], corners[2]}, resident, size, -1);
                area += 0.5f * std::abs(twice);
                turn += std::atan2(std::abs(twice), glm::dot(from, to));
                box.Include(at(i + 1));
                box.Include(at(i + 2));
            }
            const Vec2 sides = box.max - box.min;
            // Rounding leaves areas a little apart; a pixel is hidden only where its whole square lies within.
            if (!isCover || turn > glm::pi<float>() + 1e-3f ||
                std::abs(area - sides.x * sides.y) > 0.05f + 1e-5f * sides.x * sides.y)
                continue;
            const Pixels hidden = glm::clamp(Pixels(glm::ceil(box.min), glm::floor(box.max)), Pixels(0),
                                             Pixels(viewport.z, viewport.w, viewport.z, viewport.w));
            if (AreaOf(hidden) > 0)
                covers.push_back({hidden, first});
        }
    }
}

/// The covers drawn after a call that lie over its triangles are taken one at a time, the one that spares the most
/// first, while each spares more than drawing the rest within the scissor adds calls. A triangle's pixels are taken to
/// lie evenly over its box.
int GraphicsDevice::DrawUncovered(const Texture& texture, Part part, std::uint32_t firstIndex, std::uint32_t indexCount,
                                  std::span<const Placed> triangles, float share, bool isScissored) {
    Box whole;
    for (const Placed& triangle : triangles) {
        whole.Include(triangle.box.min);
        whole.Include(triangle.box.max);
    }
    const Pixels view(0, 0, viewport.z, viewport.w);
    const auto within = [](const Pixels& a, const Pixels& b) {
        return Pixels(glm::max(Vec2i(a), Vec2i(b)), glm::min(Vec2i(a.z, a.w), Vec2i(b.z, b.w)));
    };
    const Pixels pixels =
        triangles.empty() ? Pixels(0) : within(Pixels(glm::floor(whole.min), glm::ceil(whole.max)), view);
    // The covers over it, and the pixels of its own that each hides.
    std::vector<Pixels> over;
    std::vector<float> hides;
    for (const Cover& cover : covers) {
        const Pixels both = within(cover.pixels, pixels);
        if (cover.at < firstIndex + indexCount || AreaOf(both) == 0)
            continue;
        float under = 0;
        for (const Placed& triangle : triangles) {
            const Pixels box = within(Pixels(glm::floor(triangle.box.min), glm::ceil(triangle.box.max)), view);
            if (const std::int64_t area = AreaOf(box); area > 0)
                under += triangle.inView * static_cast<float>(AreaOf(within(box, both))) / static_cast<float>(area);
        }
        over.push_back(both);
        hides.push_back(under * share);
    }
    const float hidden = std::accumulate(hides.begin(), hides.end(), 0.f);
    if (!over.empty() && Uncovered(pixels, over).empty()) {
        pixelsLeftOutUnder += static_cast<std::size_t>(hidden / share);
        return 0;
    }
    // Where all of them together spare less than a call drawn again, none pays.
    if (hidden < hiddenPixelsACall)
        over.clear();
    std::vector<Pixels> pieces{pixels}, taken, trial;
    float spared = 0;
    for (bool isBetter = !over.empty(); isBetter;) {
        isBetter = false;
        std::optional<std::size_t> best;
        float most = 0;
        for (std::size_t i = 0; i < over.size(); ++i) {
            taken.push_back(over[i]);
            std::vector<Pixels> left = Uncovered(pixels, taken);
            taken.pop_back();
            const float gain =
                hides[i] - (static_cast<float>(left.size()) - static_cast<float>(pieces.size())) * hiddenPixelsACall;
            if (gain > most) {
                most = gain;
                best = i;
                trial = std::move(left);
            }
        }
        if (best) {
            taken.push_back(over[*best]);
            spared += hides[*best];
            over.erase(over.begin() + static_cast<std::ptrdiff_t>(*best));
            hides.erase(hides.begin() + static_cast<std::ptrdiff_t>(*best));
            pieces = std::move(trial);
            isBetter = true;
        }
    }
    if (taken.empty()) {
        DrawPart(texture, part, firstIndex, indexCount);
        return 1;
    }
    pixelsLeftOutUnder += static_cast<std::size_t>(spared / share);
    callsDrawnAgain += static_cast<int>(pieces.size()) - 1;
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Pixels& piece = pieces[i];
        glScissor(viewport.x + piece.x, viewport.y + piece.y, piece.z - piece.x, piece.w - piece.y);
        if (i == 0)
            DrawPart(texture, part, firstIndex, indexCount);
        else
            DrawIndices(firstIndex, indexCount);
    }
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    (isScissored ? glEnable : glDisable)(GL_SCISSOR_TEST);
    return static_cast<int>(pieces.size());
}

GraphicsDevice::DrawnRun GraphicsDevice::DrawnRunOf(const Geometry::Batch& batch, const Geometry::Run& run) const {
    const auto versionOf = [&](const Texture& texture) {
        const auto found = textures.find(texture.Data());
        return found == textures.end() ? 0u : found->second.version;
    };
    const Texture &texture = batch.textures[run.slot], &second = batch.textures[run.secondSlot];
    return {.texture = texture,
            .second = second,
            .version = versionOf(texture),
            .secondVersion = versionOf(second),
            .shading = run.shading,
            .firstIndex = run.firstIndex,
            .indexCount = run.indexCount};
}

std::pair<std::size_t, std::size_t> GraphicsDevice::RunsAlike(const Geometry& geometry,
                                                              const std::vector<DeviceVertex>& vertices,
                                                              const Mat4& viewProjection) {
    FirstView& before = firstView;
    bool isAlike =
        before.viewport == viewport && before.viewProjection == viewProjection && before.clear == cleared->first;
    std::size_t runs = 0, triangles = 0;
    // The vertices up to here are as they were; runs mostly take theirs after those of the runs before them.
    std::uint32_t verticesAlike = 0, verticesSame = 0;
    std::vector<DrawnRun> drawn;
    for (const Geometry::Batch& batch : geometry.batches)
        for (const Geometry::Run& run : batch.runs) {
            drawn.push_back(DrawnRunOf(batch, run));
            if (!isAlike)
                continue;
            const Texture &texture = batch.textures[run.slot], &second = batch.textures[run.secondSlot];
            // Pixels changed since they were uploaded are uploaded when the run is drawn.
            const auto isChanging = [](const Texture& of) {
                return of.Data()->firstChangedRow != of.Data()->endOfChangedRows;
            };
            const auto indices = geometry.indices.begin() + run.firstIndex;
            isAlike = !isChanging(texture) && !isChanging(second) && runs < before.runs.size() &&
                      before.runs[runs] == drawn.back() && run.firstIndex + run.indexCount <= before.indices.size() &&
                      std::equal(indices, indices + run.indexCount, before.indices.begin() + run.firstIndex);
            if (!isAlike)
                continue;
            if (const std::uint32_t end = *std::max_element(indices, indices + run.indexCount) + 1;
                end > verticesAlike) {
                isAlike = end <= before.vertices.size() &&
                          std::memcmp(&vertices[verticesAlike], &before.vertices[verticesAlike],
                                      (end - verticesAlike) * sizeof(DeviceVertex)) == 0;
                verticesAlike = end;
                if (isAlike)
                    verticesSame = end;
            }
            if (isAlike) {
                ++runs;
                triangles += run.indexCount / 3;
            }
        }
    before.viewport = viewport;
    before.viewProjection = viewProjection;
    before.clear = cleared->first;
    before.runs = std::move(drawn);
    before.indices.assign(geometry.indices.begin(), geometry.indices.end());
    // Those found the same, as a still landscape's are, stay.
    before.vertices.resize(vertices.size());
    std::copy(vertices.begin() + verticesSame, vertices.end(), before.vertices.begin() + verticesSame);
    return {runs, triangles};
}

/// Many triangles cost the drawing thread their setup, and layers over the whole view the rasteriser's threads their
/// pixels, each written and its texels read, where a picture is one call that reads each pixel's texel as it is.
bool GraphicsDevice::IsWorthAPicture(const Geometry& geometry, const std::vector<DeviceVertex>& vertices,
                                     const Mat4& viewProjection, std::size_t firstRun, std::size_t endRun,
                                     std::size_t triangles) const {
    if (triangles >= stillTriangles)
        return true;
    const Vec2 view(viewport.z, viewport.w);
    const glm::mat2 toPixels = glm::mat2(0.5f * view.x, 0, 0, 0.5f * view.y) * glm::mat2(viewProjection);
    const Vec2 offset = 0.5f * view * (Vec2(viewProjection[3]) + 1.f);
    const auto inView = [&](const DeviceVertex& corner) { return toPixels * corner.position + offset; };
    // A software rasteriser's pixel of plain colour, art's filtered from four texels, and the picture's, one texel.
    constexpr float WRITTEN = 1, FILTERED = 3, FETCHED = 1;
    float cost = 0;
    std::size_t number = 0;
    for (const Geometry::Batch& batch : geometry.batches)
        for (const Geometry::Run& run : batch.runs) {
            if (number >= endRun)
                break;
            if (number++ < firstRun)
                continue;
            const Texture& texture = batch.textures[run.slot];
            const auto resident = textures.find(texture.Data());
            const Vec2 size(texture.Width(), resident == textures.end() ? texture.Height()
                                                                        : RowsHeld(resident->second, *texture.Data()));
            const int levels = LevelCount(*texture.Data());
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 3) {
                const DeviceVertex& a = vertices[geometry.indices[i]];
                const DeviceVertex& b = vertices[geometry.indices[i + 1]];
                const DeviceVertex& c = vertices[geometry.indices[i + 2]];
                // Art drawn smaller reads a smaller copy once it is about half its size.
                const float scale = TexelsPerPixel(toPixels, a, b, c, size),
                            onCopy = scale / static_cast<float>(1 << CopyFor(scale, 0, levels));
                const float read = run.shading & Shading::PLAIN ? 0 : FILTERED * std::clamp(onCopy * onCopy, 1.f, 4.f);
                cost += (WRITTEN + read) * PixelsInView(inView(a), inView(b), inView(c), view);
            }
        }
    return cost >= stillCost * (WRITTEN + FETCHED) * view.x * view.y;
}

int GraphicsDevice::DrawSoftware(const Geometry& geometry, const std::vector<DeviceVertex>& vertices,
                                 const Mat4& viewProjection) {
    std::size_t runCount = 0;
    for (const Geometry::Batch& batch : geometry.batches)
        runCount += batch.runs.size();
    // A picture of the first runs holds what lay under them too: only those of a view drawn over a clear of its own,
    // the first in the frame, have one.
    const bool isClearView = arePicturesKept && stillTriangles > 0 && !isViewStillTaken && cleared &&
                             (cleared->second == WHOLE_FRAME || cleared->second == viewport);
    if (!isClearView)
        return DrawStretches(geometry, vertices, viewProjection, 0, runCount);
    isViewStillTaken = true;
    const auto [runsAlike, trianglesAlike] = RunsAlike(geometry, vertices, viewProjection);
    if (still.runs > runsAlike || still.size != Vec2i(viewport.z, viewport.w))
        still.runs = 0;
    int calls = 0;
    std::size_t from = 0;
    if (still.runs > 0 &&
        !IsWorthAPicture(geometry, vertices, viewProjection, still.runs, runsAlike, trianglesAlike - still.triangles)) {
        DrawStillPicture(RowsHiddenAtFoot(geometry, vertices, viewProjection, still.runs));
        calls = 1;
        from = still.runs;
    } else if (IsWorthAPicture(geometry, vertices, viewProjection, 0, runsAlike, trianglesAlike)) {
        // Drawn alike twice in a row, and more of them than the picture holds, worth one of their own: they are drawn
        // first, and kept.
        calls = DrawStretches(geometry, vertices, viewProjection, 0, runsAlike);
        from = runsAlike;
        still.runs = KeepStillPicture() ? runsAlike : 0;
        still.triangles = trianglesAlike;
    }
    calls += DrawStretches(geometry, vertices, viewProjection, from, runCount);
    // What the runs drew, with the textures that their drawing uploaded.
    std::size_t number = 0;
    for (const Geometry::Batch& batch : geometry.batches)
        for (const Geometry::Run& run : batch.runs)
            firstView.runs[number++] = DrawnRunOf(batch, run);
    return calls;
}

bool GraphicsDevice::KeepStillPicture() {
    const Vec2i size(viewport.z, viewport.w);
    const GLenum format = CopyFormat();
    glActiveTexture(GL_TEXTURE0);
    if (still.texture == 0 || still.size != size || still.format != format) {
        DropStillPicture();
        still.texture = BindNewTexture();
        glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
        still.size = size;
        still.format = format;
        residentBytes += StillPictureBytes(size);
    } else {
        glBindTexture(GL_TEXTURE_2D, still.texture);
    }
    // Should the driver refuse the copy nonetheless, the runs are drawn as they were.
    while (glGetError() != GL_NO_ERROR) {
    }
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, viewport.x, viewport.y, size.x, size.y);
    if (glGetError() != GL_NO_ERROR) {
        arePicturesKept = false;
        DropStillPicture();
        return false;
    }
    still.lastFrame = frame;
    return true;
}

int GraphicsDevice::RowsHiddenAtFoot(const Geometry& geometry, const std::vector<DeviceVertex>& vertices,
                                     const Mat4& viewProjection, std::size_t firstRun) const {
    const Vec2 view(viewport.z, viewport.w);
    const glm::mat2 toPixels = ToPixels(viewProjection, view);
    const Vec2 offset = 0.5f * view * (Vec2(viewProjection[3]) + 1.f);
    int rows = 0;
    std::size_t number = 0;
    for (const Geometry::Batch& batch : geometry.batches)
        for (const Geometry::Run& run : batch.runs) {
            if (number++ < firstRun || run.shading != Shading::PLAIN)
                continue;
            // A quad's two triangles, as the list writes them: its corners in turn around its edge.
            for (std::uint32_t i = run.firstIndex; i + 5 < run.firstIndex + run.indexCount; i += 6) {
                const std::uint32_t* at = &geometry.indices[i];
                if (at[1] != at[0] + 1 || at[2] != at[0] + 2 || at[3] != at[0] || at[4] != at[0] + 2 ||
                    at[5] != at[0] + 3)
                    continue;
                std::array<Vec2, 4> corners;
                Box box;
                bool isOpaque = true;
                for (std::uint32_t corner = 0; corner < 4; ++corner) {
                    const DeviceVertex& vertex = vertices[at[0] + corner];
                    isOpaque = isOpaque && vertex.color[3] == 255 && !(vertex.shading & Shading::ADDITIVE);
                    corners[corner] = toPixels * vertex.position + offset;
                    box.Include(corners[corner]);
                }
                // Upright: each side runs along one axis.
                bool isUpright = box.max.x > box.min.x && box.max.y > box.min.y;
                for (std::size_t corner = 0; corner < 4; ++corner) {
                    const Vec2 from = corners[corner], to = corners[(corner + 1) % 4];
                    isUpright = isUpright && (from.x == to.x) != (from.y == to.y) &&
                                (from.x == box.min.x || from.x == box.max.x) &&
                                (from.y == box.min.y || from.y == box.max.y);
                }
                // Every pixel whose middle lies inside it is drawn over; a row to spare for the rounding of its edge.
                if (isOpaque && isUpright && box.min.x <= 0 && box.max.x >= view.x && box.min.y <= 0)
                    rows = std::max(rows, std::min(static_cast<int>(std::floor(box.max.y)) - 1, viewport.w));
            }
        }
    return rows;
}

void GraphicsDevice::MakeCopyProgram() {
    if (copyProgram != 0)
        return;
    copyProgram = BuildCopyProgram();
    copyBottom = glGetUniformLocation(copyProgram, "bottom");
    ProgramMade();
}

void GraphicsDevice::DrawStillPicture(int bottom) {
    MakeCopyProgram();
    glUseProgram(copyProgram);
    glUniform1f(copyBottom, static_cast<float>(bottom) / static_cast<float>(viewport.w));
    stillRowsHidden = bottom;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, still.texture);
    // A software rasteriser samples the nearest texel in fewer instructions than it fetches one by its coordinates,
    // and draws a rectangle of two triangles in fewer than one triangle over twice the view.
    glBindSampler(0, nearestSampler);
    SetBlending(false);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindSampler(0, 0);
    still.lastFrame = frame;
    stillTrianglesDrawn = still.triangles;
    // Their textures stay as if drawn, ready for when the runs change.
    for (std::size_t i = 0; i < still.runs; ++i)
        for (const Texture* texture : {&firstView.runs[i].texture, &firstView.runs[i].second})
            if (const auto found = textures.find(texture->Data()); found != textures.end())
                found->second.lastFrame = frame;
}

void GraphicsDevice::DropStillPicture() {
    if (still.texture != 0) {
        glDeleteTextures(1, &still.texture);
        residentBytes -= StillPictureBytes(still.size);
    }
    still = {};
}

bool GraphicsDevice::IsOpaque(std::uint8_t shading, std::array<const DeviceVertex*, 3> corners,
                              const Resident& resident, Vec2i size, int copy) const {
    if (shading & (Shading::GLYPH | Shading::MASK | Shading::CUT_OUT))
        return false;
    const bool plain = shading & Shading::PLAIN;
    if (!plain && resident.opaqueBlocks.empty())
        return false;
    Vec2 low(std::numeric_limits<float>::infinity()), high(-std::numeric_limits<float>::infinity());
    for (const DeviceVertex* corner : corners) {
        if (corner->color[3] != 255 || (corner->shading & Shading::ADDITIVE))
            return false;
        low = glm::min(low, corner->uv);
        high = glm::max(high, corner->uv);
    }
    if (plain)
        return true;
    // Texels this far beyond the triangle's own may blend into it, through filtering and the smaller copies.
    const int reach = (2 << (copy < 0 ? SMALLEST_MIP_LEVEL : copy)) + 1;
    const Vec2i first = glm::clamp(Vec2i(glm::floor(low * Vec2(size))) - reach, Vec2i(0), size - 1) / OPAQUE_BLOCK;
    const Vec2i last = glm::clamp(Vec2i(glm::ceil(high * Vec2(size))) + reach, Vec2i(0), size - 1) / OPAQUE_BLOCK;
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            if (!resident.opaqueBlocks[static_cast<std::size_t>(y) * resident.blocksAcross + x])
                return false;
    return true;
}

void GraphicsDevice::SetBlending(bool on) {
    if (blending == on)
        return;
    (on ? glEnable : glDisable)(GL_BLEND);
    blending = on;
}

void GraphicsDevice::UseProgram(std::optional<std::uint8_t> shading, const Mat4& viewProjection, bool isUntinted) {
    Program& program = programs[{shading, isUntinted}];
    if (program.name == 0) {
        ++programsMade;
        program.name = BuildShapeProgram(shading, isUntinted);
        program.viewProjection = glGetUniformLocation(program.name, "viewProjection");
        ProgramMade();
    }
    glUseProgram(program.name);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
}

bool GraphicsDevice::WarmUp(std::span<const Kind> kinds) {
    if (!splitBatches)
        return false;
    const auto isCold = [&](const Kind& kind) {
        // Letters always take their colour.
        return !programs.contains({kind.shading, kind.isUntinted && !(kind.shading & Shading::GLYPH)});
    };
    const auto cold = std::ranges::find_if(kinds, isCold);
    if (cold == kinds.end()) {
        LetGoOfCompiler();
        return false;
    }
    if (warmUpTexture == 0) {
        constexpr int SIDE = 4, LEVELS = 3;
        warmUpTexture = BindNewTexture();
        glTexStorage2D(GL_TEXTURE_2D, LEVELS, GL_RGBA8, SIDE, SIDE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, LEVELS - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    }
    for (int unit : {1, 0}) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, warmUpTexture);
        glBindSampler(unit, 0);
    }
    // The compiler stays until the last of them is made.
    isCompilerLetGo = false;
    UseProgram(cold->shading, Mat4(1), cold->isUntinted && !(cold->shading & Shading::GLYPH));
    SetBlending(true);
    // Three corners on one point.
    FillBuffer(GL_ARRAY_BUFFER, std::vector<DeviceVertex>(3));
    glDrawArrays(GL_TRIANGLES, 0, 3);
    if (std::any_of(cold + 1, kinds.end(), isCold))
        return true;
    LetGoOfCompiler();
    return false;
}

void GraphicsDevice::LetGoOfCompiler() {
    if (isCompilerLetGo)
        return;
    // The picture of a view's first runs is drawn with a program of its own, which a later frame would make.
    if (stillTriangles > 0)
        MakeCopyProgram();
    isCompilerLetGo = true;
    ProgramMade();
}

void GraphicsDevice::ProgramMade() {
    if (isCompilerLetGo)
        glReleaseShaderCompiler();
}

void GraphicsDevice::Bind(int unit, const Texture& texture, int firstCopy) {
    TextureData& data = *texture.Data();
    Resident& resident = textures[texture.Data()];
    resident.lastFrame = frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (resident.name == 0) {
        BeginUpload(data, resident);
    } else {
        glBindTexture(GL_TEXTURE_2D, resident.name);
        if (resident.awaitsStrips)
            BeginStrips(data, resident, nullptr);
        if (data.firstChangedRow != data.endOfChangedRows) {
            UploadChangedRows(data);
            resident.opaqueBlocks.clear();
            ++resident.version;
        }
    }
    // A page made ready a part at a time before it is drawn, its room alone or some of its strips, is finished now.
    if (resident.reading) {
        while (resident.reading->Next(
            [&](int row, int rows, const std::uint8_t* pixels) { UploadStrip(data, resident, row, rows, pixels); })) {
        }
        EndUpload(resident);
    }
    data.firstChangedRow = data.endOfChangedRows = 0;
    if (const int base = std::max(firstCopy - resident.sharpest, 0); resident.firstCopy != base) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, base);
        resident.firstCopy = base;
    }
}

std::size_t GraphicsDevice::BeginUpload(TextureData& data, Resident& resident, const Resident* from) {
    MakeRoomOfCopy(data, resident);
    return BeginStrips(data, resident, from);
}

void GraphicsDevice::MakeRoomOfCopy(TextureData& data, Resident& resident) {
    const int rowsHeld = RowsHeld(resident, data);
    const int sharpest = resident.sharpest;
    resident.bytes = DeviceBytes(data, rowsHeld, sharpest);
    MakeRoom(resident.bytes);
    resident.name = BindNewTexture();
    ++resident.version;
    ++uploads;
    residentBytes += resident.bytes;
    const bool rgba = data.format == Texture::Format::Rgba;
    // Room for every copy at once: adding one later would move the others.
    glTexStorage2D(GL_TEXTURE_2D, LevelCount(data) - sharpest, rgba ? GL_RGBA8 : GL_R8, data.width >> sharpest,
                   rowsHeld >> sharpest);
    uploadedBytes += static_cast<std::size_t>(rowsHeld) * data.RowBytes() / ROOM_PER_READ;
    if (!rgba)
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    if (data.mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SMALLEST_MIP_LEVEL - sharpest);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        splitBatches ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
    }
    // Art is uploaded once; what changes is never taken as opaque.
    if (NotesOpaque(data)) {
        resident.blocksAcross = (data.width + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK;
        resident.opaqueBlocks.assign(
            static_cast<std::size_t>(resident.blocksAcross) * ((rowsHeld + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK), 255);
    }
}

std::size_t GraphicsDevice::BeginStrips(TextureData& data, Resident& resident, const Resident* from) {
    resident.awaitsStrips = false;
    // A page is read a strip at a time, so that uploading it takes little more memory than its copy on the device.
    if (data.IsPage()) {
        const bool isBanded = StripCount(data.height) <= STRIP_COUNT;
        const Strips copied = from && isBanded ? CopyStrips(data, *from, resident) : 0;
        // Of a band, only up to its last strip; of those, the ones not copied.
        const Strips read = isBanded ? (resident.strips == 0 ? AllStrips(data.height) : resident.strips) & ~copied : 0;
        const std::size_t copiedBytes =
            copied == 0 ? 0 : static_cast<std::size_t>(RowsIn(copied, data.height)) * data.RowBytes();
        uploadedBytes += copiedBytes / COPIED_PER_READ;
        if (isBanded && read == 0) {
            EndUpload(resident);
            return copiedBytes;
        }
        const int rowsWanted =
            read == 0 ? data.height
                      : std::min(data.height, PAGE_ROWS_AT_A_TIME * static_cast<int>(std::bit_width(read)));
        resident.reading = std::make_unique<PageReader>(data, PAGE_ROWS_AT_A_TIME, rowsWanted, [read](int row) {
            return read == 0 || (read >> (row / PAGE_ROWS_AT_A_TIME) & 1) != 0;
        });
        return copiedBytes;
    }
    UploadStrip(data, resident, 0, data.height, data.pixels.data());
    EndUpload(resident);
    return 0;
}

Strips GraphicsDevice::CopyStrips(const TextureData& data, const Resident& from, Resident& to) const {
    // A copy that lacks the sharper copies that the other holds has nothing to give it.
    if (!copiesImages || from.name == 0 || from.reading || from.awaitsStrips ||
        (NotesOpaque(data) && from.opaqueBlocks.empty()) || from.sharpest > to.sharpest)
        return 0;
    const int height = data.height;
    const Strips all = AllStrips(height);
    const Strips both = (from.strips == 0 ? all : from.strips) & (to.strips == 0 ? all : to.strips);
    const auto rowIn = [&](Strips strips, int pageRow) {
        return strips == 0 ? pageRow : static_cast<int>(RowInCopy(static_cast<float>(pageRow), strips, height));
    };
    // A run of strips that both hold lies in one piece in each, at every size, for each smaller copy's rows are
    // made from those of its own strip.
    for (int first = 0; first < StripCount(height);) {
        if (!(both >> first & 1)) {
            ++first;
            continue;
        }
        int end = first;
        while (end < StripCount(height) && (both >> end & 1))
            ++end;
        const int pageRow = first * PAGE_ROWS_AT_A_TIME;
        const int rows = std::min(end * PAGE_ROWS_AT_A_TIME, height) - pageRow;
        const int fromRow = rowIn(from.strips, pageRow), toRow = rowIn(to.strips, pageRow);
        for (int level = to.sharpest; level < LevelCount(data); ++level) {
            const int levelRows = std::max(rows >> level, 1);
            glCopyImageSubData(from.name, GL_TEXTURE_2D, level - from.sharpest, 0, fromRow >> level, 0, to.name,
                               GL_TEXTURE_2D, level - to.sharpest, 0, toRow >> level, 0,
                               std::max(data.width >> level, 1), levelRows, 1);
        }
        if (NotesOpaque(data)) {
            const int across = to.blocksAcross;
            for (int block = 0; block < (rows + OPAQUE_BLOCK - 1) / OPAQUE_BLOCK; ++block)
                for (int x = 0; x < across; ++x)
                    to.opaqueBlocks[static_cast<std::size_t>(toRow / OPAQUE_BLOCK + block) * across + x] =
                        from.opaqueBlocks[static_cast<std::size_t>(fromRow / OPAQUE_BLOCK + block) * across + x] ? 255
                                                                                                                 : 0;
        }
        first = end;
    }
    return both;
}

void GraphicsDevice::Grow(TextureData& data, Resident& resident, Strips strips, int sharpest) {
    if (!copiesImages || resident.name == 0 || resident.reading || resident.awaitsStrips) {
        DropCopy(resident);
        resident.strips = strips;
        resident.sharpest = sharpest;
        return;
    }
    if (resident.larger)
        Drop(*resident.larger);
    resident.larger = std::make_unique<Resident>();
    resident.larger->strips = strips;
    resident.larger->sharpest = sharpest;
    BeginUpload(data, *resident.larger, &resident);
    TakeLarger(resident);
}

int GraphicsDevice::SharpestHeld(const TextureData& data, Strips strips, int drawn) const {
    if (!splitBatches || !data.IsPage() || !data.mipmapped)
        return 0;
    // Each copy held is then the same to the last texel as the one of the whole set, and takes the same level of
    // detail one lower for each halving.
    const int rows = RowsIn(strips, data.height);
    int sharpest = std::clamp(drawn, 0, LevelCount(data) - 1);
    while (sharpest > 0 && ((data.width | rows) & ((1 << sharpest) - 1)) != 0)
        --sharpest;
    return sharpest;
}

bool GraphicsDevice::NotesOpaque(const TextureData& data) const {
    return splitBatches && data.format == Texture::Format::Rgba && data.mipmapped;
}

void GraphicsDevice::UploadStrip(const TextureData& data, Resident& resident, int pageRow, int rows,
                                 const std::uint8_t* pixels) {
    // Each strip read is one of those that the copy holds, or none.
    if (resident.strips != 0 && !(resident.strips >> (pageRow / PAGE_ROWS_AT_A_TIME) & 1))
        return;
    const int firstRow = resident.strips == 0
                             ? pageRow
                             : static_cast<int>(RowInCopy(static_cast<float>(pageRow), resident.strips, data.height));
    if (resident.sharpest == 0)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, data.width, rows, PixelFormat(data), GL_UNSIGNED_BYTE, pixels);
    uploadedBytes += static_cast<std::size_t>(rows) * data.RowBytes();
    if (NotesOpaque(data))
        NoteOpaqueBlocks(pixels, data.width, firstRow, rows, resident.blocksAcross, resident.opaqueBlocks);
    if (data.mipmapped)
        UploadSmallerCopies(data, {data.width, RowsHeld(resident, data)}, pixels, firstRow, rows, resident.sharpest);
}

void GraphicsDevice::EndUpload(Resident& resident) {
    resident.reading.reset();
    for (std::uint8_t& block : resident.opaqueBlocks)
        block = block == 255;
}

bool GraphicsDevice::Prepare(const Drawn& wanted) {
    return Prepare(wanted, preparedBytes, false);
}

bool GraphicsDevice::PrepareCovered(const Drawn& wanted) {
    return Prepare(wanted, coveredBytes, true);
}

bool GraphicsDevice::PrepareAhead(const Drawn& wanted) {
    return Prepare(wanted, preparedBytes - std::min(preparedBytes, uploadedBytes), true);
}

bool GraphicsDevice::Prepare(const Drawn& wanted, std::size_t budget, bool countsRoom) {
    // None of them makes room for another.
    for (const auto& [data, sampled] : wanted)
        if (const auto found = textures.find(sampled.texture.Data()); found != textures.end())
            found->second.lastFrame = frame;
    bool isReady = true;
    const auto prepare = [&](TextureData& data, Resident& resident, const Resident* from = nullptr) {
        if (resident.name != 0 && !resident.reading && !resident.awaitsStrips)
            return;
        if (budget == 0) {
            isReady = false;
            return;
        }
        glActiveTexture(GL_TEXTURE0);
        // Rows copied on the device cost a fraction of those read, which are unpacked and made smaller besides. Ahead
        // of frames and under a cover the room made for a copy counts too, and a copy that would pass what is left
        // waits for a call that has uploaded nothing before it.
        if (resident.name == 0) {
            const std::size_t rowBytes = data.RowBytes();
            const std::size_t cost = RowsHeld(resident, data) * rowBytes / ROOM_PER_READ +
                                     (from ? RowsHeld(*from, data) * rowBytes / COPIED_PER_READ : 0);
            if (countsRoom && uploadedBytes > 0 && cost > budget) {
                budget = 0;
                isReady = false;
                return;
            }
            // A copy whose room, with the strips that it copies, takes more than half of what the call has takes the
            // call with its room alone, and copies and reads in the next: a whole page's room is 8 to 18 ms of a
            // quiet machine, and copying most of its rows 2.5 to 5 more.
            if (countsRoom && cost > budget / 2) {
                MakeRoomOfCopy(data, resident);
                resident.awaitsStrips = true;
                budget = 0;
                isReady = false;
                return;
            }
            const std::size_t before = uploadedBytes;
            const std::size_t copied = BeginUpload(data, resident, from) / COPIED_PER_READ;
            budget -= std::min(budget, countsRoom ? uploadedBytes - before : copied);
        } else if (resident.awaitsStrips) {
            glBindTexture(GL_TEXTURE_2D, resident.name);
            const std::size_t before = uploadedBytes;
            const std::size_t copied = BeginStrips(data, resident, from) / COPIED_PER_READ;
            budget -= std::min(budget, countsRoom ? uploadedBytes - before : copied);
        } else {
            glBindTexture(GL_TEXTURE_2D, resident.name);
        }
        const auto upload = [&](int row, int rows, const std::uint8_t* pixels) {
            UploadStrip(data, resident, row, rows, pixels);
        };
        while (budget > 0 && resident.reading) {
            const std::size_t before = resident.reading->BytesUnpacked();
            if (!resident.reading->Next(upload))
                break;
            budget -= std::min(budget, resident.reading->BytesUnpacked() - before);
        }
        if (!resident.reading)
            return;
        if (!resident.reading->IsDone()) {
            isReady = false;
            return;
        }
        EndUpload(resident);
    };
    // A larger copy, once finished, takes the place of the one drawn meanwhile.
    const auto prepareLarger = [&](TextureData& data, Resident& resident) {
        prepare(data, *resident.larger, &resident);
        if (resident.larger->name != 0 && !resident.larger->reading && !resident.larger->awaitsStrips)
            TakeLarger(resident);
    };
    // What was begun is finished first, so that no more than one page's reading is held at a time.
    for (auto& [data, resident] : textures)
        if (resident.reading || resident.awaitsStrips ||
            (resident.larger && (resident.larger->reading || resident.larger->awaitsStrips)))
            if (const auto texture = data.lock())
                resident.reading || resident.awaitsStrips ? prepare(*texture, resident)
                                                          : prepareLarger(*texture, resident);
    for (const auto& [data, sampled] : wanted) {
        if (!data->IsPage())
            continue;
        const auto [found, isNew] = textures.try_emplace(sampled.texture.Data());
        Resident& resident = found->second;
        resident.lastFrame = frame;
        const Strips held = sampled.strips != 0 && (isNew || resident.strips != 0)
                                ? StripsHolding(sampled.strips | resident.strips, data->height)
                                : resident.strips;
        const int sharpest =
            SharpestHeld(*data, held, isNew ? sampled.sharpest : std::min(sampled.sharpest, resident.sharpest));
        if (held != resident.strips || sharpest != resident.sharpest) {
            if (resident.name != 0 && !resident.reading && !resident.awaitsStrips) {
                // Frames go on drawing from the copy that there is.
                if (!resident.larger || !HoldsStrips(resident.larger->strips, held) ||
                    resident.larger->sharpest > sharpest) {
                    if (resident.larger)
                        Drop(*resident.larger);
                    resident.larger = std::make_unique<Resident>();
                    resident.larger->strips = held;
                    resident.larger->sharpest = sharpest;
                }
                prepareLarger(*sampled.texture.Data(), resident);
                continue;
            }
            if (!isNew)
                DropCopy(resident);
            resident.strips = held;
            resident.sharpest = sharpest;
        }
        prepare(*sampled.texture.Data(), resident);
    }
    return isReady;
}

int GraphicsDevice::RowsHeld(const Resident& resident, const TextureData& data) {
    return RowsIn(resident.strips, data.height);
}

const std::vector<DeviceVertex>& GraphicsDevice::FitPages(const Geometry& geometry, const Mat4& viewProjection) {
    Drawn sampled;
    NoteDrawn(geometry, viewProjection, Vec2(viewport.z, viewport.w), sampled);

    // Strips that would not hold them grow to, and are uploaded again. A page first drawn holds only them; one whose
    // strips the first frame of a scene has set holds those besides, not yet uploaded. None of the frame's makes room
    // for a copy that grows.
    for (const auto& [data, range] : sampled)
        if (const auto found = textures.find(range.texture.Data()); found != textures.end())
            found->second.lastFrame = frame;
    bool isAnyBanded = false;
    for (const auto& [data, range] : sampled) {
        if (!data->IsPage() || range.strips == 0)
            continue;
        const auto [found, isNew] = textures.try_emplace(range.texture.Data());
        Resident& resident = found->second;
        // Whole, or to be, it stays so.
        const Strips held =
            !isNew && resident.strips == 0 ? 0 : StripsHolding(range.strips | resident.strips, data->height);
        // A page first drawn in a frame that is neither the first of its scene or view nor made ready ahead, as by a
        // pop-up that grows as it opens, holds every copy, so that it is not read again at each size.
        const int sharpest =
            isNew && !isSceneChanged
                ? 0
                : SharpestHeld(*data, held, isNew ? range.sharpest : std::min(range.sharpest, resident.sharpest));
        if (!isNew && (held != resident.strips || sharpest != resident.sharpest)) {
            if (resident.larger && HoldsStrips(resident.larger->strips, held) &&
                resident.larger->sharpest <= sharpest) {
                // Its strips are taken from this copy before it takes its place.
                if (resident.larger->awaitsStrips)
                    BeginStrips(*range.texture.Data(), *resident.larger, &resident);
                TakeLarger(resident);
            } else
                Grow(*range.texture.Data(), resident, held, sharpest);
        } else {
            resident.strips = held;
            resident.sharpest = sharpest;
        }
        isAnyBanded = isAnyBanded || resident.strips != 0;
    }
    if (!isAnyBanded)
        return geometry.vertices;

    // The texture coordinates of banded pages, made to run over the strips held.
    fittedVertices = geometry.vertices;
    std::vector<bool> fitted(fittedVertices.size());
    // The copy of a texture that holds only some of its strips, looked up once for each run.
    const auto banded = [&](const Texture& texture) -> const Resident* {
        const auto found = textures.find(texture.Data());
        return found == textures.end() || found->second.strips == 0 ? nullptr : &found->second;
    };
    // A coordinate moves with the rows of the strip that holds `at`, where it is sampled: a blended picture's
    // coordinates reach beyond its edges, which clamp them, and so beyond the strips held.
    const auto fit = [](const Resident* resident, const Texture& texture, float& v, float at) {
        if (!resident)
            return;
        const auto height = static_cast<float>(texture.Height());
        v = (RowInCopy(at * height, resident->strips, texture.Height()) + (v - at) * height) /
            static_cast<float>(RowsHeld(*resident, *texture.Data()));
    };
    for (const Geometry::Batch& batch : geometry.batches)
        for (const Geometry::Run& run : batch.runs) {
            const Texture &texture = batch.textures[run.slot], &second = batch.textures[run.secondSlot];
            const Resident* ofTexture = banded(texture);
            const Resident* ofSecond = run.shading & (Shading::MASK | Shading::BLEND) ? banded(second) : nullptr;
            if (!ofTexture && !ofSecond)
                continue;
            for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
                const std::uint32_t index = geometry.indices[i];
                if (fitted[index])
                    continue;
                fitted[index] = true;
                DeviceVertex& vertex = fittedVertices[index];
                fit(ofTexture, texture, vertex.uv.y, vertex.uv.y);
                if (run.shading & Shading::MASK)
                    fit(ofSecond, second, vertex.secondUv.y, vertex.secondUv.y);
                if (run.shading & Shading::BLEND) {
                    const auto [top, bottom] = std::minmax({vertex.detail.y, vertex.detail.w});
                    fit(ofSecond, second, vertex.secondUv.y, std::clamp(vertex.secondUv.y, top, bottom));
                    fit(ofSecond, second, vertex.detail.y, vertex.detail.y);
                    fit(ofSecond, second, vertex.detail.w, vertex.detail.w);
                }
            }
        }
    return fittedVertices;
}

void GraphicsDevice::Grade(const Texture& lookupTable) {
    cleared.reset();
    Bind(1, lookupTable);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, 0);
    if (gradingProgram == 0) {
        gradingProgram = BuildGradingProgram();
        ProgramMade();
        ungradedPicture = BindNewTexture();
    }
    glBindTexture(GL_TEXTURE_2D, ungradedPicture);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, viewport.x, viewport.y, viewport.z, viewport.w, 0);
    glUseProgram(gradingProgram);
    SetBlending(true);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GraphicsDevice::BindCaptureTarget(int width, int height) {
    if (capture.size != Vec2i(width, height)) {
        if (capture.frameBuffer == 0) {
            glGenFramebuffers(1, &capture.frameBuffer);
            glGenRenderbuffers(1, &capture.pixels);
        }
        glBindRenderbuffer(GL_RENDERBUFFER, capture.pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, capture.frameBuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, capture.pixels);
        capture.size = {width, height};
    }
    glBindFramebuffer(GL_FRAMEBUFFER, capture.frameBuffer);
}

namespace {

struct BackToWindow {
    BackToWindow() = default;
    BackToWindow(const BackToWindow&) = delete;
    ~BackToWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
};

/// The picture on the bound frame buffer, the right way up.
Bitmap ReadPixels(Vec2i size) {
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x) * size.y * 4)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    TurnRightWayUp(bitmap);
    return bitmap;
}

} // namespace

Bitmap GraphicsDevice::Capture(int width, int height, const std::function<void()>& draw) {
    BindCaptureTarget(width, height);
    const BackToWindow backToWindow;
    draw();
    // A software rasteriser starts on the frame only when it is flushed, and the picture's memory, which the system
    // hands out page by page, takes a few milliseconds to make: they are made meanwhile.
    glFlush();
    return ReadPixels(capture.size);
}

void GraphicsDevice::DrawFinished(int width, int height, const std::function<void()>& draw) {
    BindCaptureTarget(width, height);
    const BackToWindow backToWindow;
    draw();
    glFinish();
}

Bitmap GraphicsDevice::ReadBack() {
    if (capture.frameBuffer == 0)
        return {};
    glBindFramebuffer(GL_FRAMEBUFFER, capture.frameBuffer);
    const BackToWindow backToWindow;
    return ReadPixels(capture.size);
}

} // namespace zorbel
