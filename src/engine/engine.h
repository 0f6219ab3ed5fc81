#pragma once

#include "base/time.h"
#include "engine/bitmap.h"
#include "engine/input.h"
#include "engine/platform.h"

#include <functional>
#include <memory>
#include <stdexcept>

namespace base {
class Clock;
class Random;
} // namespace base

namespace engine {

class Audio;
class Client;
class Images;
class Picture;
class Renderer;
struct Io;
class Paths;
class TextEditor;
class Typesetter;

using PicturePtr = std::shared_ptr<const Picture>;

/// The defaults suit a test: no display, no sound card, simulated time and a profile that is thrown away.
struct Options {
    bool window = false; ///< a real window, the sound card and the machine's clock
    bool fullscreen = false;
    PixelSize screen{1280, 720};
    Platform platform = Platform::Android;
    std::uint64_t seed = 1;
    std::string profile; ///< empty: a temporary folder
    std::string data;    ///< the installed data tree; empty: the one beside the program
    std::string title = "วงไพ่";
    /// Draws every frame whole, straight into the window, where it would otherwise redraw only what changed.
    bool wholeFrames = false;
};

/// No display, or no OpenGL. The text is one line for the player.
class StartError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

struct FrameStats {
    using Span = std::chrono::nanoseconds;

    int drawCalls = 0; ///< of the frame painted last
    int textureSwitches = 0;
    std::size_t vertices = 0;
    std::size_t textureBytes = 0;
    int uploads = 0; ///< pictures that the frame painted last made textures of, decoding the images among them
    std::uint64_t framesDrawn = 0; ///< those that reached the graphics card
    std::size_t pixelsDrawn = 0;   ///< by the last of them, which draws only where it differs from the one before
    int framesPerSecond = 0;       ///< steps in the last whole second

    // Where the last frame's time went on the machine's clock. Painting is ours: the walk of the drawings, the batching
    // and the uploads of new pictures. Drawing is OpenGL's: handing the batches over and showing the picture, which a
    // software rasteriser may finish only later.
    Span stepTime{};
    Span paintTime{};
    Span drawTime{}; ///< zero when the frame equalled the last one
};

/// Owns the engine's services, and steps them and one client on one thread.
class Engine {
public:
    static constexpr int kFrameRate = 60;

    /// Keeps a function polled for as long as it is held.
    using Poller = std::shared_ptr<const void>;

    explicit Engine(Options options = {});
    ~Engine();

    Platform platform() const;

    /// Fixed at the start: resizing the window scales the picture.
    PixelSize screen() const;

    base::Clock& clock();
    base::Random& random();
    Io& io();
    Paths& paths();
    Images& images();
    Typesetter& typesetter();
    Audio& audio();
    TextEditor& editor();

    /// Null for none. It may be changed from inside one of the client's own entries.
    void setClient(Client* client);

    /// The time of the current frame, the same for everything that happens in it.
    base::Millis now() const;
    std::uint64_t frameNumber() const;
    void setFrameRate(int framesPerSecond = kFrameRate);

    /// `poll` runs at the start of each step, and says whether it had anything to do.
    [[nodiscard]] Poller addPoller(std::function<bool()> poll);

    /// Polls the network and the pollers once without stepping time. True when anything moved.
    bool poll();

    /// Queues an event for the next step, as the window does.
    void post(InputEvent event);

    /// One frame, without drawing it: polls, delivers the input, steps time and calls the client's `onFrame`. What the
    /// client throws passes through, and the engine can be stepped again.
    void step();

    /// Steps until so much time has passed.
    void run(base::Millis duration);

    /// Paints the frame, and shows it unless it equals the last one. Then makes the texture of one picture decoded
    /// ahead, so that the frame that first draws it need not.
    void render();

    /// Paints the frame and reads it back as it would be shown. With no display, the first call is what starts OpenGL.
    Bitmap screenshot();

    /// The same frame drawn whole, whatever was drawn before: what a frame drawn in parts must equal.
    Bitmap screenshotWhole();

    /// What `painter` draws, in screen pixels, into a picture of `size` pixels of its own, clear where nothing is
    /// drawn: a design unit of the picture is one of the screen. The window and the frames drawn in parts notice
    /// nothing.
    PicturePtr renderToPicture(const std::function<void(Renderer&)>& painter, PixelSize size);

    /// Sleeps until the next step is due on the machine's clock.
    void waitForNextFrame();

    void quit();
    bool quitting() const;

    /// The heap's free pages go back to the system once what is let go now has left every cache: at the second
    /// trim of the unused images from here, so that the first one's pictures have left the display too.
    void giveBackMemorySoon();

    /// Forgets a quit, for a tool that starts the program again in the same process as the player would.
    void stayOpen();

    FrameStats stats() const;

    /// The text of the last fault that ended a run. It outlives the run, so that the error screen can tell it.
    void recordFault(std::string text);
    const std::string& lastFault() const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

} // namespace engine
