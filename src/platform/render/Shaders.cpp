/*
 * Holds the GLSL sources for drawing shapes, grading a picture and copying one, and turns them
 * into linked programs. Each builder hands two sources to `BuildProgram`, which compiles them
 * through `AttachShader`, links them and ties each sampler of `textures` to the texture unit of
 * the same number. A GL context must be current. The new program is left in use, and a refused
 * shader or failed link throws `std::runtime_error`.
 */
#include "platform/render/Shaders.h"

#include "platform/render/Geometry.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <numeric>
#include <stdexcept>
#include <string>

namespace zorbel {
namespace {

// `detail` changes meaning with the bits in `control.z`. For a glyph it holds the distances at
// which face and outline begin, then the softness; for a blend texture, the rectangle that
// `secondUv` is clamped to; for a cut-out, half the hole's size, its corner radius and the width
// of its fade. A triangle thus has room for one of these. Flat outputs come from its last vertex
// alone. Masking with 255 turns a control value of -128 into 128, the `PLAIN` bit.
constexpr const char* SHAPE_VERTEX = R"(
uniform mat4 viewProjection;
layout(location = 0) in vec2 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec2 inSecondUv;
layout(location = 3) in vec4 inDetail;
layout(location = 4) in vec4 inColor;
layout(location = 5) in vec4 inSecondColor;
layout(location = 6) in ivec4 inControl;
out vec2 uv, secondUv;
out vec4 color;
flat out vec4 detail, secondColor;
flat out ivec4 control;

void main() {
    gl_Position = vec4((viewProjection * vec4(inPosition, 0.0, 1.0)).xy, 0.0, 1.0);
    uv = inUv;
    secondUv = inSecondUv;
    color = vec4(inColor.rgb * inColor.a, inColor.a);
    detail = inDetail;
    secondColor = inSecondColor;
    control = inControl & 255;
}
)";

// Colours are premultiplied throughout, which lets a triangle add light simply by having no alpha.
constexpr const char* SHAPE_FRAGMENT = R"(
const int GLYPH = 1, RECOLOR = 2, MASK = 4, BLEND = 8, FILL = 16, CUT_OUT = 32, ADDITIVE = 64, PLAIN = 128;
const float SILHOUETTE = 0.3;
uniform sampler2D textures[8];
in vec2 uv, secondUv;
in vec4 color;
flat in vec4 detail, secondColor;
flat in ivec4 control;
out vec4 result;

#ifdef SHADING
vec4 First(vec2 at) { return texture(textures[0], at, MIP_BIAS); }
vec4 Second(vec2 at) { return texture(textures[1], at, MIP_BIAS); }
#else
#define SHADING control.z
vec4 Sample(int slot, vec2 at) {
    vec2 dx = dFdx(at) * exp2(MIP_BIAS), dy = dFdy(at) * exp2(MIP_BIAS);
    switch (slot) {
    case 0: return textureGrad(textures[0], at, dx, dy);
    case 1: return textureGrad(textures[1], at, dx, dy);
    case 2: return textureGrad(textures[2], at, dx, dy);
    case 3: return textureGrad(textures[3], at, dx, dy);
    case 4: return textureGrad(textures[4], at, dx, dy);
    case 5: return textureGrad(textures[5], at, dx, dy);
    case 6: return textureGrad(textures[6], at, dx, dy);
    }
    return textureGrad(textures[7], at, dx, dy);
}
vec4 First(vec2 at) { return Sample(control.x, at); }
vec4 Second(vec2 at) { return Sample(control.y, at); }
#endif

bool Has(int feature) { return (SHADING & feature) != 0; }
vec3 Grey(vec3 rgb) { return vec3(dot(rgb, vec3(0.299, 0.587, 0.114))); }

vec4 Glyph(float depth) {
    float blur = max(0.7 * length(vec2(dFdx(depth), dFdy(depth))), 0.001);
    float face = detail.y < detail.x ? smoothstep(detail.x - blur, detail.x + blur, depth) : 1.0;
    // The fade must end before the distances do, or each glyph's box would show.
    float start = max(detail.y - blur - detail.z, 0.004);
    float cover = smoothstep(start, max(detail.y + blur + detail.z, start + blur), depth);
    return mix(vec4(secondColor.rgb, 1.0) * secondColor.a * color.a, color, face) * cover;
}

float OutsideHole() {
    vec2 corner = abs(secondUv) - detail.xy + detail.z;
    float gap = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - detail.z;
    return smoothstep(0.0, detail.w, gap);
}

void main() {
    vec4 texel = Has(PLAIN) ? vec4(1.0) : First(uv);
#ifdef UNTINTED
    vec4 shade = texel;
#else
    vec4 shade = Has(GLYPH) ? Glyph(texel.a) : texel * color;
#endif
    if (Has(BLEND)) {
        vec4 over = Second(clamp(secondUv, detail.xy, detail.zw));
        shade.rgb = shade.rgb * (1.0 - over.a) + over.rgb * shade.a;
    }
    if (Has(FILL) && secondUv.y > 0.0)
        shade.rgb = Grey(shade.rgb) * SILHOUETTE;
    if (Has(RECOLOR)) {
        shade.rgb = mix(shade.rgb, Grey(shade.rgb), float(control.w) / 255.0);
        if (!Has(GLYPH))
            shade.rgb = mix(shade.rgb, secondColor.rgb * shade.a, secondColor.a);
    }
    if (Has(MASK))
        shade *= Second(secondUv).a;
    if (Has(CUT_OUT))
        shade *= OutsideHole();
#ifdef UNTINTED
    result = shade;
#else
    result = vec4(shade.rgb, (control.z & ADDITIVE) != 0 ? 0.0 : shade.a);
#endif
}
)";

// Needs three vertices and no vertex data: numbers 0, 1 and 2 land on (-1, -1), (3, -1) and (-1,
// 3), so that `uv` runs from 0 to 1 within the viewport.
constexpr const char* GRADING_VERTEX = R"(
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0; // One triangle that covers the viewport.
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The table is a strip of square cells: red runs across a cell, green along its height, and blue
// picks the cell. With 16 cells, a blue of 0.5 gives 7.5, so cells 7 and 8 are mixed half and
// half. Adding 0.5 aims at texel middles, which keeps filtering out of the next cell. At full blue
// `upper` lies past the last cell, but its weight is 0. Level 0 is fixed because `at` jumps
// between cells, which would upset an automatic choice.
constexpr const char* GRADING_FRAGMENT = R"(
uniform sampler2D textures[2];
in vec2 uv;
out vec4 result;

void main() {
    vec2 size = vec2(textureSize(textures[1], 0));
    vec3 cell = texture(textures[0], uv).rgb * (size.y - 1.0);
    vec2 at = (cell.rg + 0.5 + vec2(floor(cell.b) * size.y, 0.0)) / size;
    vec3 lower = textureLod(textures[1], at, 0.0).rgb;
    vec3 upper = textureLod(textures[1], at + vec2(size.y / size.x, 0.0), 0.0).rgb;
    result = vec4(mix(lower, upper, fract(cell.b)), 1.0);
}
)";

// Two triangles that make the viewport's rectangle, with their corners as coordinates of a picture of its size.
// From `bottom` up, a share of the viewport's height: what lies below is hidden.
constexpr const char* COPY_VERTEX = R"(
uniform float bottom;
out vec2 uv;

void main() {
    const vec2 corners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 0), vec2(1, 1), vec2(0, 1));
    uv = corners[gl_VertexID];
    uv.y = mix(bottom, 1.0, uv.y);
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A picture of the viewport's own size, texel for pixel: sampled at each pixel's middle from the nearest texel, not
// filtered, so that it comes back to the last bit.
constexpr const char* COPY_FRAGMENT = R"(
uniform sampler2D textures[1];
in vec2 uv;
out vec4 result;

void main() {
    result = texture(textures[0], uv);
}
)";

void AttachShader(GLuint program, GLenum kind, const std::string& body) {
    // `#version` has to open the source, so whatever defines a caller puts in `body` come after
    // it.
    const std::string source = "#version 300 es\nprecision highp float;\n" + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 512> reason{};
        glGetShaderInfoLog(shader, reason.size(), nullptr, reason.data());
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}", reason.data()));
    }
    glAttachShader(program, shader);
    // This only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint BuildProgram(const std::string& vertex, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertex);
    AttachShader(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The graphics driver could not link the shaders");

    std::array<GLint, Geometry::TEXTURE_SLOTS> units{};
    std::iota(units.begin(), units.end(), 0);
    glUseProgram(program);
    // GL ignores elements past the end of a shorter `textures` array, so one list serves the
    // different programs. A variant that samples nothing may lack the uniform, and a location of
    // -1 is ignored too.
    glUniform1iv(glGetUniformLocation(program, "textures"), units.size(), units.data());
    return program;
}

} // namespace

unsigned BuildShapeProgram(std::optional<std::uint8_t> shading, bool isUntinted) {
    // A constant `SHADING` lets the driver settle the `Has` tests when compiling: 9 leaves just
    // glyph and blend. `ADDITIVE` is still read from the vertex. Without a shading, `isUntinted`
    // has no effect.
    const std::string fixed = (shading ? fmt::format("#define SHADING {}\n", *shading) : "") +
                              (shading && isUntinted ? "#define UNTINTED\n" : "");
    // The fixed decimals keep a whole number a float, since GLSL ES does not convert integers: -1
    // becomes -1.000.
    return BuildProgram(SHAPE_VERTEX,
                        fmt::format("const float MIP_BIAS = {:.3f};\n", MIP_BIAS) + fixed + SHAPE_FRAGMENT);
}

unsigned BuildGradingProgram() {
    return BuildProgram(GRADING_VERTEX, GRADING_FRAGMENT);
}

unsigned BuildCopyProgram() {
    // `bottom` is 0 until it is set, which shows the whole picture; at 0.25 the lowest quarter of
    // the viewport is left undrawn.
    return BuildProgram(COPY_VERTEX, COPY_FRAGMENT);
}

} // namespace zorbel
