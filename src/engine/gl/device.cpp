/*
 * Turns draw lists into OpenGL ES 2 calls and reads the resulting pictures back. A list's vertices
 * go into one buffer, which the constructor binds along with its vertex layout; later uploads
 * replace that buffer's contents. Each public drawing method binds a framebuffer, uploads its
 * vertices and then draws, because the helpers work on whatever is bound. Within a draw, the
 * batches are cut to an area by the scissor, so a kept picture can be mended in parts. The clear
 * colour and the scissor test are shared state: code that changes them puts them back before it
 * returns.
 */
#include "engine/gl/device.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

// These locations are bound into each program before it is linked, so the one layout that the
// constructor describes serves them all.
enum Attribute : GLuint { kPosition, kTexCoord, kColor };

// `pixel` is (2 / width, -2 / height). In a window of 800 by 600, position (0, 0) becomes (-1, 1),
// the top left corner, and (400, 300) becomes (0, 0), the centre.
constexpr const char* kVertexShader = R"(
    uniform vec2 pixel;
    attribute vec2 position;
    attribute vec2 texCoord;
    attribute vec4 color;
    varying vec2 uv;
    varying vec4 tint;
    void main() {
        gl_Position = vec4(position * pixel + vec2(-1.0, 1.0), 0.0, 1.0);
        gl_PointSize = 1.0;
        uv = texCoord;
        tint = color;
    })";

// Medium precision cannot address the texels of an atlas page.
constexpr const char* kFragmentHead = R"(
    precision highp float;
    uniform sampler2D image;
    varying vec2 uv;
    varying vec4 tint;)";

constexpr const char* kImage2d = R"(
    void main() { gl_FragColor = texture2D(image, uv) * tint; })";

// The three weights add up to 1, so white stays white. Since the texel is premultiplied, its grey
// is too, and the alpha passes through unchanged.
constexpr const char* kImage2dGray = R"(
    void main() {
        vec4 texel = texture2D(image, uv);
        gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a) * tint;
    })";

// The weights form a tent that is highest at the pixel itself and zero at the radius. With a
// radius of 4 and 2 samples the stride is 2, so x takes -4, -2, 0 and 2 with weights 0, 2, 4 and
// 2; both axes together make 16 reads and a total of 64. The early return matters because a radius
// of zero would take no samples and divide by a zero total. The clamp keeps the reads inside
// `area`, away from the neighbours in an atlas.
constexpr const char* kImage2dBlur = R"(
    uniform float blurRadius;
    uniform float sampleNum;
    uniform vec2 resolution;
    uniform vec4 area;
    void main() {
        if (blurRadius <= 0.0 || sampleNum <= 1.0) {
            gl_FragColor = texture2D(image, uv);
            return;
        }
        vec2 unit = area.zw / resolution;
        float stride = blurRadius / sampleNum;
        vec4 sum = vec4(0.0);
        float total = 0.0;
        for (float x = -blurRadius; x < blurRadius; x += stride) {
            for (float y = -blurRadius; y < blurRadius; y += stride) {
                float weight = (blurRadius - abs(x)) * (blurRadius - abs(y));
                sum += weight * texture2D(image, clamp(uv + vec2(x, y) * unit, area.xy, area.xy + area.zw));
                total += weight;
            }
        }
        gl_FragColor = sum / total;
    })";

// Indexed by the number of a `Program`, as `m_programs` is, so the order here must follow that
// enumeration.
constexpr std::array kFragmentShaders{kImage2d, kImage2dGray, kImage2dBlur};

// A blur reads (2 n)^2 texels for each pixel.
constexpr float kMaxBlurSamples = 32;

// The sources are joined into one text. Deleting the shader here just marks it: it lives on while
// the program has it attached. A shader that does not compile makes the link fail, which
// `buildProgram` checks.
void attachShader(GLuint program, GLenum type, std::initializer_list<const char*> sources) {
    const GLuint shader = glCreateShader(type);
    glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentShader) {
    const GLuint program = glCreateProgram();
    attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
    attachShader(program, GL_FRAGMENT_SHADER, {kFragmentHead, fragmentShader});
    // A binding takes effect at the next link, so these calls have to precede `glLinkProgram`.
    glBindAttribLocation(program, kPosition, "position");
    glBindAttribLocation(program, kTexCoord, "texCoord");
    glBindAttribLocation(program, kColor, "color");
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE)
        throw std::runtime_error("the graphics driver refuses a shader program");
    return program;
}

// The table stands in the numeric order of `BlendFactor`; a value past its end throws
// `std::out_of_range`.
GLenum glFactor(BlendFactor factor) {
    constexpr std::array<GLenum, 11> kFactors{GL_ZERO,
                                              GL_ONE,
                                              GL_SRC_COLOR,
                                              GL_ONE_MINUS_SRC_COLOR,
                                              GL_SRC_ALPHA,
                                              GL_ONE_MINUS_SRC_ALPHA,
                                              GL_DST_ALPHA,
                                              GL_ONE_MINUS_DST_ALPHA,
                                              GL_DST_COLOR,
                                              GL_ONE_MINUS_DST_COLOR,
                                              GL_SRC_ALPHA_SATURATE};
    return kFactors.at(static_cast<std::size_t>(factor));
}

// White at half alpha is held as (128, 128, 128, 128). Weighting it by its alpha once more would
// leave about 64, a dark fringe around soft edges.
void setBlend(Blend blend) {
    // Textures and tints are premultiplied: the source has been weighted by its alpha already.
    glBlendFunc(blend.source == BlendFactor::SrcAlpha ? GL_ONE : glFactor(blend.source), glFactor(blend.destination));
}

// The program must be in use already, since `glUniform` writes to the current one. An empty
// resolution is sent as a radius of 0, so the shader returns before it divides by the resolution.
void setBlur(GLuint program, const Blur& blur, const Rect& area) {
    glUniform1f(glGetUniformLocation(program, "blurRadius"), blur.resolution.empty() ? 0 : blur.radius);
    // At the cap of 32 samples a pixel costs 64 x 64 = 4096 reads. The radius is not reduced with
    // it: the samples just lie further apart.
    glUniform1f(glGetUniformLocation(program, "sampleNum"), std::min(blur.sampleNum, kMaxBlurSamples));
    glUniform2f(glGetUniformLocation(program, "resolution"), blur.resolution.width, blur.resolution.height);
    glUniform4f(glGetUniformLocation(program, "area"), area.x, area.y, area.width, area.height);
}

// The filter belongs to the texture object, and batches with different filters may share an atlas
// page, so it is set again for each batch.
void setTexture(GLuint texture, Filter filter) {
    const GLint sampling = filter == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, sampling);
}

GLenum glPrimitive(Primitive primitive) {
    return primitive == Primitive::Points ? GL_POINTS : primitive == Primitive::Lines ? GL_LINES : GL_TRIANGLES;
}

// Bytes are normalised, so 255 reaches the shader as 1.0. The pointer refers to the buffer bound
// at the time of the call, which is why the constructor binds it first.
void setAttribute(Attribute attribute, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, type, type == GL_UNSIGNED_BYTE, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// Of the triangles from `first` to `end`, those that reach `area`, in runs of neighbours: the rasteriser sets up and
/// keeps every triangle it is handed, whatever the scissor cuts away, and a frame drawn in parts hands it the whole
/// list once for each part.
void drawReaching(const DrawList& list, std::size_t first, std::size_t end, const Rect& area) {
    const auto draw = [](std::size_t from, std::size_t to) {
        if (to > from)
            glDrawArrays(GL_TRIANGLES, static_cast<GLint>(from), static_cast<GLsizei>(to - from));
    };
    std::size_t run = first;
    // The triangles from `run` up to `corner` reach the area and are still to be drawn. With five
    // triangles of which the third misses, the miss at vertex 6 draws 0 to 6 and moves `run` to 9,
    // and the last call draws 9 to 15. Two misses in a row leave an empty run, which `draw` skips.
    // The order of the list is kept, as blending requires.
    for (std::size_t corner = first; corner + 3 <= end; corner += 3) {
        const Vec2 a = list.vertices[corner].position;
        const Vec2 b = list.vertices[corner + 1].position;
        const Vec2 c = list.vertices[corner + 2].position;
        const float left = std::min({a.x, b.x, c.x});
        const float right = std::max({a.x, b.x, c.x});
        const float top = std::min({a.y, b.y, c.y});
        const float bottom = std::max({a.y, b.y, c.y});
        // A pixel is drawn where its centre lies inside, so a triangle reaches no further than its bounds.
        if (right >= area.x && left <= area.right() && bottom >= area.y && top <= area.bottom())
            continue;
        draw(run, corner);
        run = corner + 3;
    }
    draw(run, end);
}

/// `rect` is in whole window pixels, from the top left.
void scissor(const Rect& rect, PixelSize window) {
    // OpenGL counts rows from the bottom. In a window 600 high, a rectangle at y 100 with height
    // 50 ends at 150, so its scissor box starts at 450.
    glScissor(static_cast<GLint>(rect.x), static_cast<GLint>(static_cast<float>(window.height) - rect.bottom()),
              static_cast<GLsizei>(rect.width), static_cast<GLsizei>(rect.height));
}

/// Blends such as a mask's use the alpha channel as scratch space, and a desktop would show through what they leave.
void makeOpaque() {
    // With the colours masked, the clear writes the clear colour's alpha of 1 and nothing else,
    // inside the current scissor. The mask has to be opened again, or later draws would change
    // alpha alone.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

} // namespace

Device::Device() {
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    setAttribute(kPosition, 2, GL_FLOAT, offsetof(DrawList::Vertex, position));
    setAttribute(kTexCoord, 2, GL_FLOAT, offsetof(DrawList::Vertex, uv));
    setAttribute(kColor, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
    glEnable(GL_BLEND);
    glDisable(GL_DITHER);
    // `makeOpaque` relies on this alpha of 1, so `startProbe` and `drawClear` restore the colour
    // after using their own.
    glClearColor(0, 0, 0, 1);
}

Device::~Device() {
    release(m_kept);
    release(m_aside);
}

void Device::draw(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    upload(list);
    drawBatches(list, list.window.rect());
}

void Device::drawKept(const DrawList& list, std::span<const Rect> region) {
    bool fresh = false;
    // The window needs no target, so just the size is recorded; a size unlike the last one means
    // that there is no earlier picture to mend.
    if (m_keptInWindow) {
        fresh = std::exchange(m_kept.size, list.window) != list.window;
    } else {
        fresh = fit(m_kept, list.window);
    }
    bindKept();
    upload(list);
    if (fresh || region.empty()) {
        drawBatches(list, list.window.rect());
        return;
    }
    // Each area is cleared and then drawn from the whole list, so areas that overlap cost time but
    // do not blend twice.
    for (const Rect& area : region)
        drawBatches(list, area);
}

void Device::showKept() {
    if (m_keptInWindow)
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    const auto [width, height] = m_kept.size;
    glViewport(0, 0, width, height);
    // A quad over the whole window, texel for pixel, that replaces what was there.
    const auto corner = [&](float x, float y) {
        // Positions count from the top but texture rows from the bottom, hence 1 - y: the window's
        // top left corner takes v = 1.
        return DrawList::Vertex{
            {x * static_cast<float>(width), y * static_cast<float>(height)}, {x, 1 - y}, {255, 255, 255, 255}};
    };
    const std::array quad{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 0), corner(1, 1), corner(0, 1)};
    // This overwrites the uploaded list, so a list has to be uploaded again before it is next
    // drawn.
    glBufferData(GL_ARRAY_BUFFER, sizeof(quad), quad.data(), GL_STREAM_DRAW);
    const GLuint program = programOf(Program::Image);
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "pixel"), 2.0F / static_cast<float>(width),
                -2.0F / static_cast<float>(height));
    setTexture(m_kept.texture, Filter::Nearest);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quad.size()));
}

// Not black, which a picture that was never drawn mostly holds, and too dark to be seen for the frame it is shown.
constexpr Pixel kProbe{0, 0, 1, 255};

void Device::startProbe(PixelSize window) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, window.width, window.height);
    glClearColor(0, 0, static_cast<float>(kProbe.b) / 255, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0, 0, 0, 1);
}

// Call it after the picture that `startProbe` filled has been presented. One pixel can stand for
// the window because the clear covered all of it.
bool Device::endProbe() {
    Pixel pixel;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel == kProbe;
}

Bitmap Device::readKept() {
    bindKept();
    Bitmap pixels = readPixels(m_kept.size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

Bitmap Device::drawAside(const DrawList& list) {
    fit(m_aside, list.window);
    // `fit` binds the frame only when it makes a new one, so a target reused at the same size has
    // to be bound here.
    glBindFramebuffer(GL_FRAMEBUFFER, m_aside.frame);
    upload(list);
    drawBatches(list, list.window.rect());
    Bitmap pixels = readPixels(list.window);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return pixels;
}

Bitmap Device::drawClear(const DrawList& list) {
    Target target;
    // The target is new, so `fit` makes its frame and leaves it bound.
    fit(target, list.window);
    upload(list);
    glClearColor(0, 0, 0, 0);
    // Without the opaque pass the alpha stays as the batches left it, over a background of alpha
    // 0.
    drawBatches(list, list.window.rect(), false);
    glClearColor(0, 0, 0, 1);
    Bitmap pixels = readPixels(list.window);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    release(target);
    return pixels;
}

void Device::bindKept() const {
    glBindFramebuffer(GL_FRAMEBUFFER, m_keptInWindow ? 0 : m_kept.frame);
}

// Returns true when the target was made anew, in which case its contents are undefined and it must
// be drawn whole. A target that exists with the right size is left alone.
bool Device::fit(Target& target, PixelSize size) {
    if (target.frame != 0 && target.size == size)
        return false;
    release(target);
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    // ES 2 samples a texture whose sides are not powers of two only when it clamps to its edges
    // and uses no mipmaps; `setTexture` sets a filter without them.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size.width, size.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &target.frame);
    glBindFramebuffer(GL_FRAMEBUFFER, target.frame);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot keep a picture of the last frame");
    target.size = size;
    return true;
}

// OpenGL ignores the name 0, so a target that was never made can be released too. The reset makes
// the next `fit` build a new one.
void Device::release(Target& target) {
    glDeleteFramebuffers(1, &target.frame);
    glDeleteTextures(1, &target.texture);
    target = {};
}

void Device::upload(const DrawList& list) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.vertices.size() * sizeof(DrawList::Vertex)),
                 list.vertices.data(), GL_STREAM_DRAW);
}

/// Everything of the list that falls inside `area`, as the whole list would draw it there.
void Device::drawBatches(const DrawList& list, const Rect& area, bool opaque) {
    // The caller has bound the framebuffer and uploaded this same list. The scissor must be set
    // before the clear, or the clear would wipe the kept picture outside `area`.
    glViewport(0, 0, list.window.width, list.window.height);
    glEnable(GL_SCISSOR_TEST);
    scissor(area, list.window);
    glClear(GL_COLOR_BUFFER_BIT);
    bool blendsUnusually = false;
    for (auto batch = list.batches.begin(); batch != list.batches.end(); ++batch) {
        const Rect clip = batch->state.clip.intersection(area);
        if (clip.empty())
            continue;
        // If batches start at 0 and 12 in a list of 30 vertices, the first ends at 12 and the last
        // at 30.
        const std::size_t end = batch + 1 == list.batches.end() ? list.vertices.size() : batch[1].first;
        apply(batch->state, list.window, clip);
        // When the clip is the whole window, sorting out triangles would gain little, so the batch
        // goes out in one call.
        if (batch->state.primitive == Primitive::Triangles && clip != list.window.rect())
            drawReaching(list, batch->first, end, clip);
        else
            glDrawArrays(glPrimitive(batch->state.primitive), static_cast<GLint>(batch->first),
                         static_cast<GLsizei>(end - batch->first));
        blendsUnusually |= batch->state.look.blend != Blend{};
    }
    if (blendsUnusually && opaque) {
        // `apply` left the scissor at the clip of the last batch drawn, which may be smaller than
        // the area whose alpha needs mending.
        scissor(area, list.window);
        makeOpaque();
    }
    glDisable(GL_SCISSOR_TEST);
}

void Device::apply(const DrawList::State& state, PixelSize window, const Rect& clip) {
    const GLuint program = programOf(state.look.program);
    const Rect whole = window.rect();
    glUseProgram(program);
    glUniform2f(glGetUniformLocation(program, "pixel"), 2 / whole.width, -2 / whole.height);
    if (state.look.program == Program::Blur)
        setBlur(program, state.look.blur, state.blurArea);
    setTexture(state.texture, state.look.filter);
    setBlend(state.look.blend);
    scissor(clip, window);
}

unsigned Device::programOf(Program program) {
    const auto index = static_cast<std::size_t>(program);
    // OpenGL never names a program 0, so 0 marks one that is not built yet. `at` checks the range
    // for the plain indexing that follows.
    if (m_programs.at(index) == 0)
        m_programs[index] = buildProgram(kFragmentShaders[index]);
    return m_programs[index];
}

Bitmap Device::readWindow(PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return readPixels(size);
}

Bitmap Device::readPixels(PixelSize size) {
    const Bitmap upsideDown = [size] {
        Bitmap bitmap = Bitmap::filled(size, {});
        glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
        return bitmap;
    }();
    Bitmap bitmap{size, {}};
    bitmap.pixels.reserve(upsideDown.pixels.size());
    // OpenGL returns the bottom row first, so whole rows are copied from the end. For 2 by 3
    // pixels the copies take indices 4 to 5, then 2 to 3, then 0 to 1.
    for (auto end = upsideDown.pixels.end(); end != upsideDown.pixels.begin(); end -= size.width)
        bitmap.pixels.insert(bitmap.pixels.end(), end - size.width, end);
    return bitmap;
}

} // namespace engine
