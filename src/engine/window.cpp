/*
 * Opens an SDL window with an OpenGL ES 2 context and turns SDL's events into the engine's input
 * events. The constructor picks a video driver, starts SDL's video, then creates the window and
 * its context; close() undoes this in reverse, from the destructor or when no context came. view()
 * maps the screen into the window, and touches go back through its inverse, so they land on the
 * picture wherever the bars put it. readEvents() drains SDL's queue through translate(), which
 * also notes lost window content for takeDamage() to report.
 */
#include "engine/window.h"

#include "engine/engine.h"
#include "engine/library_threads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

// g++ announces AddressSanitizer with a macro, clang as a feature.
#if defined(__SANITIZE_ADDRESS__)
#define WINDOW_UNDER_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WINDOW_UNDER_ASAN
#endif
#endif

#ifdef WINDOW_UNDER_ASAN
// Mesa keeps memory in the globals of its driver. Once that is unloaded, LeakSanitizer takes the memory for lost.
extern "C" int dlclose(void*) {
    return 0;
}

// fontconfig links its patterns by offsets, which LeakSanitizer cannot follow, and SDL never shuts D-Bus down.
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier): LeakSanitizer's name
    return "leak:libfontconfig\nleak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() { // NOLINT(bugprone-reserved-identifier): LeakSanitizer's name
    return "print_suppressions=0";
}
#endif

namespace engine {

namespace {

constexpr PixelSize kSmallestWindow{320, 180};

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    // A variable set to nothing counts as unset, so an empty DISPLAY is the same as none.
    return value && *value;
}

/// Left to itself SDL would fall back to its offscreen driver, and the game would run unseen.
std::string videoDriversFor(const Options& options) {
    if (!options.window)
        return "offscreen";
    if (isSet("SDL_VIDEODRIVER"))
        return std::getenv("SDL_VIDEODRIVER");
    // SDL tries a comma-separated list from the left, so a session that offers both gets X11
    // first, and Wayland if that fails.
    if (isSet("DISPLAY"))
        return isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (isSet("WAYLAND_DISPLAY"))
        return "wayland";
    throw StartError("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
}

void startVideo(const Options& options) {
    // The override priority matters: at normal priority the SDL_VIDEODRIVER environment variable
    // would beat the hint, and a run without a window could open a real one.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDriversFor(options).c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.window ? "0" : "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw StartError(std::string("no display: ") + SDL_GetError());
}

void askForGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_ALPHA_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

bool isMove(const InputEvent& event) {
    const auto* touch = std::get_if<input::Touch>(&event);
    return touch && touch->action == FingerAction::Move;
}

input::Typed clipboard() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return {text ? text.get() : ""};
}

std::optional<input::Edit> editOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_LEFT:
        return input::Edit::Left;
    case SDLK_RIGHT:
        return input::Edit::Right;
    case SDLK_HOME:
        return input::Edit::Home;
    case SDLK_END:
        return input::Edit::End;
    case SDLK_BACKSPACE:
        return input::Edit::Backspace;
    case SDLK_DELETE:
        return input::Edit::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return input::Edit::Confirm;
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> translateKey(const SDL_KeyboardEvent& event) {
    const SDL_Keysym& key = event.keysym;
    // Under a Thai layout the keys have other letters, but the shortcuts stay where they are.
    const auto isShortcut = [&](SDL_Keycode letter, SDL_Scancode place) {
        // The place counts only when the key's symbol lies beyond ASCII: a Thai letter on the V
        // key still pastes, but under a Latin layout that moves V the letter decides.
        return (key.mod & KMOD_CTRL) != 0 && (key.sym == letter || (key.sym > SDLK_DELETE && key.scancode == place));
    };
    if (isShortcut(SDLK_v, SDL_SCANCODE_V) || ((key.mod & KMOD_SHIFT) != 0 && key.sym == SDLK_INSERT))
        return clipboard();
    if (isShortcut(SDLK_a, SDL_SCANCODE_A))
        return input::Edit::SelectAll;
    if (const auto edit = editOf(key.sym))
        return *edit;
    // The shortcuts and editing keys above repeat while held, so a held Backspace goes on
    // deleting; what follows comes once per press.
    if (event.repeat != 0)
        return std::nullopt;
    if (key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK)
        return input::Back{};
    // Printable ASCII without the space, 33 to 126, in upper case: SDLK_a is 97 and goes out as
    // 65. While text input is on, the same press can also arrive as input::Typed.
    if (key.sym > SDLK_SPACE && key.sym < SDLK_DELETE)
        return input::Key{SDL_toupper(key.sym)};
    return std::nullopt;
}

} // namespace

Window::Window(const Options& options) : m_screen(options.screen) {
    awaitLibraryThreadsAtExit();
    startVideo(options);
    open(options);
    // A failed window leaves the context null too, so this one check covers both. The error is
    // copied before close(), whose SDL calls may replace it, and close() is called by hand because
    // a constructor that throws does not get its destructor run.
    if (!m_context) {
        const std::string reason = SDL_GetError();
        close();
        throw StartError("no OpenGL ES 2: " + reason);
    }
    SDL_GL_SetSwapInterval(options.window ? 1 : 0);
    // SDL may start text input together with video, whereas m_typing starts false; this brings the
    // two into line.
    SDL_StopTextInput();
}

Window::~Window() {
    close();
}

void Window::open(const Options& options) {
    askForGles2();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.window)
        flags |=
            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_screen.width,
                                m_screen.height, flags);
    if (!m_window)
        return;
    if (options.window)
        SDL_SetWindowMinimumSize(m_window, kSmallestWindow.width, kSmallestWindow.height);
    m_context = SDL_GL_CreateContext(m_window);
}

void Window::close() {
    if (m_context)
        SDL_GL_DeleteContext(m_context);
    if (m_window)
        SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::drawableSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    // A size of at least 1 keeps the scale in view() above zero, so that touchAt() finds an
    // inverse.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

void Window::resize(PixelSize size) {
    SDL_SetWindowSize(m_window, size.width, size.height);
}

Affine Window::view() const {
    const Size window = drawableSize().rect().size();
    const Size screen = m_screen.rect().size();
    // The smaller ratio fits the whole screen in. A 1280x720 screen in a 1600x1200 window gets
    // min(1.25, 1.67) = 1.25 and fills 1600x900, which leaves an offset of (0, 150).
    const float scale = std::min(window.width / screen.width, window.height / screen.height);
    const Vec2 bars = window.center() - screen.center() * scale;
    return Affine::translation({std::round(bars.x), std::round(bars.y)}) * Affine::scaling({scale, scale});
}

void Window::makeCurrent() {
    SDL_GL_MakeCurrent(m_window, m_context);
}

void Window::present() {
    SDL_GL_SwapWindow(m_window);
}

// Appends to whatever the caller has not yet taken, so a move can also replace one left from an
// earlier call. Only neighbours in the queue merge: Move, Down, Move stays three events, and the
// press keeps its position.
void Window::readEvents(std::deque<InputEvent>& events) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        auto translated = translate(event);
        if (!translated)
            continue;
        // A mouse reports far more often than frames are drawn, and only where it got to matters.
        if (isMove(*translated) && !events.empty() && isMove(events.back()))
            events.pop_back();
        events.push_back(std::move(*translated));
    }
}

bool Window::takeDamage() {
    return std::exchange(m_damaged, false);
}

void Window::setTextField(std::optional<Rect> field) {
    // Only a switch between on and off gets further, so repeated calls with a field do not restart
    // the input method.
    if (std::exchange(m_typing, field.has_value()) == field.has_value())
        return;
    if (!field)
        return SDL_StopTextInput();
    const Rect shown = view().bounds(*field);
    const SDL_Rect rect{static_cast<int>(shown.x), static_cast<int>(shown.y), static_cast<int>(shown.width),
                        static_cast<int>(shown.height)};
    SDL_StartTextInput();
    SDL_SetTextInputRect(&rect);
}

std::optional<InputEvent> Window::translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return std::nullopt;
        return touchAt(event.button.state == SDL_PRESSED ? FingerAction::Down : FingerAction::Up, event.button.x,
                       event.button.y);
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held, so a Move may come without a Down.
        return touchAt(FingerAction::Move, event.motion.x, event.motion.y);
    case SDL_KEYDOWN:
        return translateKey(event.key);
    case SDL_TEXTINPUT:
        return input::Typed{event.text.text};
    case SDL_TEXTEDITING:
        return input::Composing{event.edit.text};
    case SDL_WINDOWEVENT:
        return translateWindowEvent(event.window.event);
    case SDL_QUIT:
        return input::Quit{};
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> Window::translateWindowEvent(int kind) {
    switch (kind) {
    case SDL_WINDOWEVENT_MINIMIZED:
        return input::Pause{};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_damaged = true;
        return input::Resume{};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return input::FocusChanged{};
    case SDL_WINDOWEVENT_EXPOSED:
        m_damaged = true;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

input::Touch Window::touchAt(FingerAction action, int x, int y) const {
    // On a dense display the mouse counts in points, which are larger than pixels.
    int points = 1;
    SDL_GetWindowSize(m_window, &points, nullptr);
    const float pixelsPerPoint = drawableSize().rect().width / static_cast<float>(std::max(points, 1));
    // With 800 points across 1600 pixels, a click at (400, 300) is pixel (800, 600); in the
    // example of view() that becomes (800 / 1.25, (600 - 150) / 1.25) = (640, 360), the middle of
    // the screen. A click on a bar gives a position outside the screen.
    return {action, view().inverse().value_or(Affine{})(Vec2{x, y} * pixelsPerPoint)};
}

} // namespace engine
