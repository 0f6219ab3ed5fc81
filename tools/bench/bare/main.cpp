// The yardstick of wongphai-bench: a window opened as the game opens its own, with a context of OpenGL ES 2, that
// draws one background and 500 moving quads a frame in two draw calls, and nothing else. It prints, one a line:
//
//     first_frame_at NANOSECONDS   the machine's steady clock when the first frame was drawn to the last pixel
//     frame_ms MILLISECONDS        the median of a whole frame: vertices, drawing, showing and waiting for the pixels
//     cpu_percent PERCENT          of one core, all threads, over 5 s of frames at 60 a second
//
// Its peak memory is read by the bench, which started it.

#include <GLES2/gl2.h>
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kQuads = 500;
constexpr int kQuadWidth = 32;
constexpr int kQuadHeight = 32;
constexpr int kFrames = 240;
constexpr auto kPaced = std::chrono::seconds(5);
// A sixtieth of a second in whole nanoseconds: 16,666,666.
constexpr auto kFrameTime = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

// Four floats without a gap. The stride and the offset of two floats that `main` gives to OpenGL
// depend on this order.
struct Vertex {
    float x, y, u, v;
};

// Positions come in pixels from the top left corner. `pixel` is 2/1280 and -2/720, so (0, 0) lands
// on (-1, 1), the middle (640, 360) on (0, 0) and (1280, 720) on (1, -1).
constexpr const char* kVertexShader = R"(
    uniform vec2 pixel;
    attribute vec2 position;
    attribute vec2 texCoord;
    varying vec2 uv;
    void main() {
        gl_Position = vec4(position * pixel + vec2(-1.0, 1.0), 0.0, 1.0);
        uv = texCoord;
    })";

constexpr const char* kFragmentShader = R"(
    precision highp float;
    uniform sampler2D image;
    varying vec2 uv;
    void main() { gl_FragColor = texture2D(image, uv); })";

// Never returns, so `openWindow` hands back a window only when its context exists too.
[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "wongphai-bench-bare: %s: %s\n", what, SDL_GetError());
    std::exit(EXIT_FAILURE);
}

GLuint buildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [type, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(type);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        // Only marks the shader for deletion: it lives on while it is attached to the program.
        glDeleteShader(shader);
    }
    // Locations take effect at the next link, so they are bound before it. `main` enables and
    // describes the same 0 and 1.
    glBindAttribLocation(program, 0, "position");
    glBindAttribLocation(program, 1, "texCoord");
    glLinkProgram(program);
    glUseProgram(program);
    // Sets the uniform of the program in use, hence after `glUseProgram`.
    glUniform2f(glGetUniformLocation(program, "pixel"), 2.0F / kWidth, -2.0F / kHeight);
    return program;
}

/// A premultiplied picture with a gradient and a border, so that the rasteriser has real texels to read.
GLuint makeTexture(int width, int height, std::uint8_t tint) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool border = x < 3 || y < 3 || x >= width - 3 || y >= height - 3;
            std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            pixel[0] = border ? 40 : static_cast<std::uint8_t>(x * 255 / width);
            pixel[1] = border ? 40 : static_cast<std::uint8_t>(y * 255 / height);
            pixel[2] = tint;
            pixel[3] = 255;
        }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter for shrinking reads mipmaps, and there are none: without this line the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 demands clamping for sizes that are not powers of two, such as the background's
    // 1280 by 720.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return texture;
}

void addQuad(std::vector<Vertex>& vertices, float x, float y, float width, float height) {
    const Vertex corners[] = {{x, y, 0, 0}, {x + width, y, 1, 0}, {x, y + height, 0, 1}, {x + width, y + height, 1, 1}};
    // Two triangles that share the edge between corners 1 and 2. Six vertices a quad is what
    // `drawFrame` counts on.
    for (const int corner : {0, 1, 2, 2, 1, 3})
        vertices.push_back(corners[corner]);
}

/// The quads wander over the screen, so that no two frames are alike.
void buildFrame(std::vector<Vertex>& vertices, int frame) {
    // Keeps the capacity, so that frames after the first need no new memory for their vertices.
    vertices.clear();
    // The background must come first: `drawFrame` draws the first six vertices with its texture
    // and the rest with the other.
    addQuad(vertices, 0, 0, kWidth, kHeight);
    for (int quad = 0; quad < kQuads; ++quad) {
        // Sine and cosine are brought to 0..1 and then to the room left for a whole quad, x up to
        // 1248 and y up to 688. Quad 0 in frame 0 has phase 0 and so stands at (624, 688).
        const float phase = static_cast<float>(quad) * 0.37F + static_cast<float>(frame) * 0.02F;
        const float x = (std::sin(phase) * 0.5F + 0.5F) * (kWidth - kQuadWidth);
        const float y = (std::cos(phase * 1.3F) * 0.5F + 0.5F) * (kHeight - kQuadHeight);
        addQuad(vertices, x, y, kQuadWidth, kQuadHeight);
    }
}

void drawFrame(SDL_Window* window, std::vector<Vertex>& vertices, std::array<GLuint, 2> textures, int frame) {
    buildFrame(vertices, frame);
    glViewport(0, 0, kWidth, kHeight);
    glClear(GL_COLOR_BUFFER_BIT);
    // Fills the buffer that `main` bound, with 501 quads of six vertices: 3006 vertices of 16
    // bytes, 48,096 bytes in all.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glDrawArrays(GL_TRIANGLES, 6, static_cast<GLsizei>(vertices.size() - 6));
    SDL_GL_SwapWindow(window);
    // Waits until the drawing is done, so that a clock read after this call covers the rasterising
    // and not just the handing over of commands.
    glFinish();
}

SDL_Window* openWindow() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("no display");
    // SDL reads these attributes when it makes the window and the context, so they are set before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window))
        fail("no OpenGL ES 2");
    // No waiting for the display's refresh, which would otherwise set a floor under `frame_ms`.
    // The call acts on the current context, which creating one has made current.
    SDL_GL_SetSwapInterval(0);
    return window;
}

std::chrono::nanoseconds cpuTime() {
    // User and system time of the whole process, threads that a driver starts included, so the
    // share of one core can pass 100.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto of = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return of(usage.ru_utime) + of(usage.ru_stime);
}

/// Frames at the game's own pace, for what they cost the processor.
double cpuPercentAtPace(SDL_Window* window, std::vector<Vertex>& vertices, std::array<GLuint, 2> textures) {
    const auto cpu = cpuTime();
    const auto start = Clock::now();
    auto due = start;
    for (int frame = 0; Clock::now() < start + kPaced; ++frame) {
        drawFrame(window, vertices, textures, frame);
        // A frame done after 5 ms sleeps until its 16.7 ms are over. One that takes 40 ms moves
        // the schedule to now, so that no burst of hurried frames follows to catch up.
        due = std::max(due + kFrameTime, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const auto spent = std::chrono::duration<double>(cpuTime() - cpu).count();
    // Divides by the time that really passed, since the last frame may run over the 5 s. Half a
    // second of processor time in 5 s gives 10.
    return 100 * spent / std::chrono::duration<double>(Clock::now() - start).count();
}

} // namespace

int main() {
    SDL_Window* window = openWindow();
    buildProgram();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    // The pointers refer to the buffer bound at this moment, so the binding comes first. They stay
    // valid when `drawFrame` gives the same buffer new data.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(2 * sizeof(float)));
    glEnable(GL_BLEND);
    // The blending for premultiplied colours. Both textures have full alpha, so a quad covers what
    // is below it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::array textures{makeTexture(kWidth, kHeight, 90), makeTexture(kQuadWidth, kQuadHeight, 200)};
    std::vector<Vertex> vertices;

    // Frame 0 stays out of the median, as it also bears the costs of first use.
    drawFrame(window, vertices, textures, 0);
    std::printf("first_frame_at %lld\n", static_cast<long long>(Clock::now().time_since_epoch().count()));

    std::vector<double> frames;
    for (int frame = 1; frame <= kFrames; ++frame) {
        const auto start = Clock::now();
        drawFrame(window, vertices, textures, frame);
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Puts just the element at 120 in its sorted place, which is all that is read: the upper of
    // the two middle values of 240.
    std::nth_element(frames.begin(), frames.begin() + kFrames / 2, frames.end());
    std::printf("frame_ms %.3f\n", frames[kFrames / 2]);
    std::printf("cpu_percent %.3f\n", cpuPercentAtPace(window, vertices, textures));
    SDL_DestroyWindow(window);
    SDL_Quit();
    return EXIT_SUCCESS;
}
