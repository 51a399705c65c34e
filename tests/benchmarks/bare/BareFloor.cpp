// The bare floor of drawing, by a program that shares nothing with the game but the rasteriser: an opaque background
// over 720x1280 and 400 blended quads of a bubble's size scattered over it, drawn with plain OpenGL ES on a frame
// buffer of its own and waited for, as a frame for the screen is. The benchmarks hold their own floor against it, a
// frame of each in turn, so that whatever else the machine does weighs on both alike.
//   zorbel-bare-floor
// draws a first frame, which is not timed, and then one frame for each line that it reads, printing the real time of
// each and the processor time of all its threads in milliseconds on a line of its own, until its input ends.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

namespace {

constexpr int WIDTH = 720, HEIGHT = 1280;
constexpr int QUADS = 400;
constexpr float QUAD_PIXELS = 72;
constexpr int SKY_SIDE = 256, DISC_SIDE = 72;

constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
out vec2 texel;
void main() {
    texel = uv;
    gl_Position = vec4(position / vec2(360.0, 640.0) - 1.0, 0.0, 1.0);
})";

constexpr const char* FRAGMENT_SHADER = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 texel;
out vec4 colour;
void main() {
    colour = texture(picture, texel);
})";

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "zorbel-bare-floor: %s\n", what);
    std::exit(1);
}

unsigned Compile(GLenum kind, const char* source) {
    const unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled)
        Fail("a shader does not compile");
    return shader;
}

/// Premultiplied, as the game's pictures are.
unsigned MakeTexture(int side, void (*texel)(int x, int y, float rgba[4])) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            float rgba[4];
            texel(x, y, rgba);
            for (int channel = 0; channel < 4; ++channel) {
                const float value = channel == 3 ? rgba[3] : rgba[channel] * rgba[3];
                pixels[(static_cast<std::size_t>(y) * side + x) * 4 + channel] =
                    static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
            }
        }
    unsigned texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

/// Two triangles of corners `x, y, u, v`.
void AddQuad(std::vector<float>& vertices, float left, float bottom, float width, float height) {
    const std::array<std::array<float, 4>, 6> corners = {
        {{0, 0, 0, 0}, {1, 0, 1, 0}, {1, 1, 1, 1}, {0, 0, 0, 0}, {1, 1, 1, 1}, {0, 1, 0, 1}}};
    for (const auto& corner : corners)
        vertices.insert(vertices.end(), {left + corner[0] * width, bottom + corner[1] * height, corner[2], corner[3]});
}

} // namespace

int main() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("no video");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        Fail("no OpenGL ES 3.0 context");

    unsigned frameBuffer = 0, pixels = 0;
    glGenFramebuffers(1, &frameBuffer);
    glGenRenderbuffers(1, &pixels);
    glBindRenderbuffer(GL_RENDERBUFFER, pixels);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, WIDTH, HEIGHT);
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
    glViewport(0, 0, WIDTH, HEIGHT);

    const unsigned program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, VERTEX_SHADER));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, FRAGMENT_SHADER));
    glLinkProgram(program);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "picture"), 0);

    const unsigned sky = MakeTexture(SKY_SIDE, [](int x, int y, float rgba[4]) {
        rgba[0] = 0.3f + 0.002f * static_cast<float>(y);
        rgba[1] = 0.7f;
        rgba[2] = 0.95f - 0.001f * static_cast<float>(x);
        rgba[3] = 1;
    });
    const unsigned disc = MakeTexture(DISC_SIDE, [](int x, int y, float rgba[4]) {
        const float half = DISC_SIDE / 2.f;
        const float distance =
            std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half) / half;
        rgba[0] = 0.9f;
        rgba[1] = 0.3f + 0.4f * distance;
        rgba[2] = 0.2f;
        rgba[3] = std::clamp((1 - distance) * 8, 0.f, 1.f);
    });

    // The background's two triangles, then the quads', scattered as the benchmarks scatter theirs.
    std::vector<float> vertices;
    AddQuad(vertices, 0, 0, WIDTH, HEIGHT);
    for (int i = 0; i < QUADS; ++i) {
        const float x = std::fmod(static_cast<float>(i) * 0.618034f, 1.f);
        const float y = std::fmod(static_cast<float>(i) * 0.381966f + 0.5f, 1.f);
        AddQuad(vertices, x * (WIDTH - QUAD_PIXELS), y * (HEIGHT - QUAD_PIXELS), QUAD_PIXELS, QUAD_PIXELS);
    }
    unsigned buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                          reinterpret_cast<const void*>(2 * sizeof(float))); // NOLINT: an offset into the buffer
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    // The first frame compiles the shaders' variants.
    bool isFirst = true;
    for (char line[16]; isFirst || std::fgets(line, sizeof line, stdin);) {
        const auto start = std::chrono::steady_clock::now();
        const double startOfWork = ProcessMilliseconds();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, sky);
        glDrawArrays(GL_TRIANGLES, 0, 6);
        glEnable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, disc);
        glDrawArrays(GL_TRIANGLES, 6, QUADS * 6);
        glFinish();
        if (!std::exchange(isFirst, false)) {
            std::printf("%.4f %.4f\n",
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
                        ProcessMilliseconds() - startOfWork);
            std::fflush(stdout);
        }
    }
    SDL_Quit();
    return 0;
}
