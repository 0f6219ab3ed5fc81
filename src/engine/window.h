#pragma once

#include "engine/input.h"

#include <deque>
#include <optional>

struct SDL_Window;
union SDL_Event;

namespace engine {

struct Options;

/// A window with its OpenGL ES 2 context, or the same context with no display. Throws `StartError`.
class Window {
public:
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    PixelSize drawableSize() const;

    /// Gives the window another size, as a player dragging its corner does.
    void resize(PixelSize size);

    /// From screen pixels to the window's: the picture keeps its shape, and is centred between black bars.
    Affine view() const;

    void makeCurrent();
    void present();

    void readEvents(std::deque<InputEvent>& events);

    /// Whether the system has lost the window's content since this was last asked.
    bool takeDamage();

    /// Switches the input method on for a field (in screen pixels), or off.
    void setTextField(std::optional<Rect> field);

private:
    void open(const Options& options);
    void close();
    std::optional<InputEvent> translate(const SDL_Event& event);
    std::optional<InputEvent> translateWindowEvent(int kind);
    input::Touch touchAt(FingerAction action, int x, int y) const;

    PixelSize m_screen;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_damaged = false;
    bool m_typing = false;
};

} // namespace engine
