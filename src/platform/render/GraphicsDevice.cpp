#include "platform/render/GraphicsDevice.h"

#include "platform/render/Shaders.h"
#include "platform/render/TextureData.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string_view>

namespace zorbel {
namespace {

/// Half a minute of drawing.
constexpr long FRAMES_UNTIL_UNLOADED = 30 * 60;
/// The padding of atlas pages allows no more.
constexpr int SMALLEST_MIP_LEVEL = 2;

bool IsSoftwareRasteriser() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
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

void UploadChangedRows(const TextureData& data) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, data.firstChangedRow, data.width, data.endOfChangedRows - data.firstChangedRow,
                    PixelFormat(data), GL_UNSIGNED_BYTE, &data.pixels[data.firstChangedRow * data.RowBytes()]);
    if (data.mipmapped)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void DrawIndices(std::uint32_t first, std::uint32_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, BufferOffset(first * sizeof first));
}

template <class T>
void FillBuffer(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void TurnRightWayUp(Bitmap& bitmap) {
    const std::ptrdiff_t row = static_cast<std::ptrdiff_t>(bitmap.width) * 4;
    for (int y = 0; y < bitmap.height / 2; ++y)
        std::swap_ranges(bitmap.pixels.begin() + y * row, bitmap.pixels.begin() + (y + 1) * row,
                         bitmap.pixels.end() - (y + 1) * row);
}

} // namespace

GraphicsDevice::GraphicsDevice() : splitBatches(IsSoftwareRasteriser()) {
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
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GraphicsDevice::BeginFrame() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::EndFrame() {
    ++frame;
    std::erase_if(textures, [&](const auto& entry) {
        const auto& [data, resident] = entry;
        const bool unused = data.expired() || frame - resident.lastFrame > FRAMES_UNTIL_UNLOADED;
        if (unused)
            glDeleteTextures(1, &resident.name);
        return unused;
    });
}

void GraphicsDevice::SetViewport(const Rect& area) {
    const int left = RoundToInt(area.x);
    const int bottom = RoundToInt(area.y);
    viewport = {left, bottom, std::max(0, RoundToInt(area.x + area.width) - left),
                std::max(0, RoundToInt(area.y + area.height) - bottom)};
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
}

void GraphicsDevice::ClearViewport(Color color) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.z, viewport.w);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

int GraphicsDevice::Draw(const Geometry& geometry, const Mat4& viewProjection) {
    if (geometry.indices.empty())
        return 0;
    FillBuffer(GL_ARRAY_BUFFER, geometry.vertices);
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, geometry.indices);
    int calls = 0;
    for (const Geometry::Batch& batch : geometry.batches)
        calls += splitBatches ? DrawRuns(batch, viewProjection) : DrawWhole(batch, viewProjection);
    return calls;
}

int GraphicsDevice::DrawWhole(const Geometry::Batch& batch, const Mat4& viewProjection) {
    UseProgram(std::nullopt, viewProjection);
    for (int slot = 0; slot < std::ssize(batch.textures); ++slot)
        Bind(slot, batch.textures[slot]);
    const std::uint32_t first = batch.runs.front().firstIndex;
    DrawIndices(first, batch.runs.back().firstIndex + batch.runs.back().indexCount - first);
    return 1;
}

int GraphicsDevice::DrawRuns(const Geometry::Batch& batch, const Mat4& viewProjection) {
    for (const Geometry::Run& run : batch.runs) {
        UseProgram(run.shading, viewProjection);
        Bind(0, batch.textures[run.slot]);
        if (run.shading & (Shading::MASK | Shading::BLEND))
            Bind(1, batch.textures[run.secondSlot]);
        DrawIndices(run.firstIndex, run.indexCount);
    }
    return static_cast<int>(batch.runs.size());
}

void GraphicsDevice::UseProgram(std::optional<std::uint8_t> shading, const Mat4& viewProjection) {
    Program& program = programs[shading];
    if (program.name == 0) {
        program.name = BuildShapeProgram(shading);
        program.viewProjection = glGetUniformLocation(program.name, "viewProjection");
    }
    glUseProgram(program.name);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
}

void GraphicsDevice::Bind(int unit, const Texture& texture) {
    TextureData& data = *texture.Data();
    Resident& resident = textures[texture.Data()];
    resident.lastFrame = frame;
    glActiveTexture(GL_TEXTURE0 + unit);
    if (resident.name == 0) {
        resident.name = BindNewTexture();
        Upload(data);
    } else {
        glBindTexture(GL_TEXTURE_2D, resident.name);
        if (data.firstChangedRow != data.endOfChangedRows)
            UploadChangedRows(data);
    }
    data.firstChangedRow = data.endOfChangedRows = 0;
}

void GraphicsDevice::Upload(TextureData& data) const {
    const bool rgba = data.format == Texture::Format::Rgba;
    const std::vector<std::uint8_t> page = data.IsPage() ? data.ReadPage() : std::vector<std::uint8_t>();
    glTexImage2D(GL_TEXTURE_2D, 0, rgba ? GL_RGBA8 : GL_R8, data.width, data.height, 0, PixelFormat(data),
                 GL_UNSIGNED_BYTE, data.IsPage() ? page.data() : data.pixels.data());
    if (!rgba)
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    if (data.mipmapped) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, SMALLEST_MIP_LEVEL);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        splitBatches ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR);
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void GraphicsDevice::Grade(const Texture& lookupTable) {
    Bind(1, lookupTable);
    glActiveTexture(GL_TEXTURE0);
    if (gradingProgram == 0) {
        gradingProgram = BuildGradingProgram();
        ungradedPicture = BindNewTexture();
    }
    glBindTexture(GL_TEXTURE_2D, ungradedPicture);
    glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, viewport.x, viewport.y, viewport.z, viewport.w, 0);
    glUseProgram(gradingProgram);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Bitmap GraphicsDevice::Capture(int width, int height, const std::function<void()>& draw) {
    struct Target {
        GLuint frameBuffer = 0, pixels = 0;
        ~Target() {
            glDeleteFramebuffers(1, &frameBuffer);
            glDeleteRenderbuffers(1, &pixels);
        }
    } target;
    glGenRenderbuffers(1, &target.pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, target.pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &target.frameBuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.frameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.pixels);

    draw();
    Bitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    TurnRightWayUp(bitmap);
    return bitmap;
}

} // namespace zorbel
