/*
 * Hands the engine's calls on to one bundle of services and drives its frames. A step starts the
 * timer's frame, polls, reads the window's events if there is a window, empties the input queue
 * through the router and then calls the client, so the client's frame sees that step's input.
 * Painting is separate: render and the screenshots draw the present state with one shared painter
 * and step no time. Without a window the display stays null until something needs drawing.
 */
#include "engine/engine.h"

#include "base/clock.h"
#include "base/files.h"
#include "base/random.h"
#include "engine/audio.h"
#include "engine/client.h"
#include "engine/display.h"
#include "engine/frame_timer.h"
#include "engine/images.h"
#include "engine/input_router.h"
#include "engine/io.h"
#include "engine/memory.h"
#include "engine/rendered.h"
#include "engine/text.h"
#include "engine/text_editor.h"

namespace engine {

namespace {

constexpr base::Millis kCaretBlink = 530ms;
constexpr std::uint64_t kFramesBetweenTrims = 60;

} // namespace

// Members are built from the top down, and several read those above them: images and audio take
// the paths of io, which takes the clock. Keep each below what it reads.
struct Engine::Parts {
    explicit Parts(Options chosen) : options(std::move(chosen)) {}

    Display& ensureDisplay() {
        if (!display)
            display = std::make_unique<Display>(options);
        return *display;
    }

    // The result captures this, so it must not outlive the Parts. The editor is painted over the
    // client. The caret shows for the first 530 ms after the last input, hides from 530 to 1059,
    // and so on, so typing brings it back at once.
    Display::Painter painter() {
        return [this](Renderer& renderer) {
            if (Client* client = router.client())
                client->onPaint(renderer);
            editor.paint(renderer, (timer.now() - lastInput) / kCaretBlink % 2 == 0);
        };
    }

    // Needs a display, which exists from the start when there is a window. The field's place is
    // passed on before the events are read.
    void readWindow() {
        Window& window = display->window();
        window.setTextField(editor.isOpen() ? std::optional(editor.fieldRect()) : std::nullopt);
        window.readEvents(events);
    }

    void deliverInput() {
        // The count is taken beforehand, so an event posted while another is handled waits for the
        // next step. The test for empty covers a handler that steps the engine itself and drains
        // the queue.
        for (std::size_t left = events.size(); left > 0 && !events.empty(); --left) {
            const InputEvent event = std::move(events.front());
            // Taken off the queue before delivery, so an event whose handler throws is not
            // delivered again.
            events.pop_front();
            lastInput = timer.now();
            // Set before the router runs, so a handler that calls stayOpen can still cancel the
            // quit.
            quitting = quitting || std::holds_alternative<input::Quit>(event);
            router.deliver(event);
        }
    }

    Options options;
    // Before the window: Fontconfig reads its configuration and caches while the graphics driver starts.
    Typesetter typesetter;
    std::unique_ptr<Display> display = options.window ? std::make_unique<Display>(options) : nullptr;
    base::Clock clock = options.window ? base::Clock::real() : base::Clock::simulated();
    base::Random random{options.seed};
    FrameTimer timer{clock, kFrameRate};
    Io io{clock, options.profile, options.data};
    Images images{io.paths};
    Audio audio{io.paths, options.window ? Audio::Output::Device : Audio::Output::Recorded};
    TextEditor editor{typesetter, options.screen};
    InputRouter router{editor, options.platform};
    std::deque<InputEvent> events;
    std::vector<std::weak_ptr<std::function<bool()>>> pollers;
    base::Millis lastInput{};
    bool quitting = false;
    /// Image trims left before the heap's free pages go back, 0 for none asked.
    int trimsBeforeGivingBack = 0;
    std::string lastFault;
    std::chrono::nanoseconds stepTime{};
};

Engine::Engine(Options options) : m_parts(std::make_unique<Parts>(std::move(options))) {
    images().expectDensity(layoutScaleOf(screen()));
    if (const std::string fonts = paths().folder(Folder::Font); base::folderExists(fonts))
        typesetter().addFontFolder(fonts);
}

Engine::~Engine() = default;

Platform Engine::platform() const {
    return m_parts->options.platform;
}

PixelSize Engine::screen() const {
    return m_parts->options.screen;
}

base::Clock& Engine::clock() {
    return m_parts->clock;
}

base::Random& Engine::random() {
    return m_parts->random;
}

Io& Engine::io() {
    return m_parts->io;
}

Paths& Engine::paths() {
    return m_parts->io.paths;
}

Images& Engine::images() {
    return m_parts->images;
}

Typesetter& Engine::typesetter() {
    return m_parts->typesetter;
}

Audio& Engine::audio() {
    return m_parts->audio;
}

TextEditor& Engine::editor() {
    return m_parts->editor;
}

void Engine::setClient(Client* client) {
    m_parts->router.setClient(client);
}

base::Millis Engine::now() const {
    return m_parts->timer.now();
}

std::uint64_t Engine::frameNumber() const {
    return m_parts->timer.frameNumber();
}

void Engine::setFrameRate(int framesPerSecond) {
    m_parts->timer.setRate(framesPerSecond);
}

Engine::Poller Engine::addPoller(std::function<bool()> poll) {
    // The list holds weak pointers, so a poller ends when its caller lets go; the dead entries are
    // swept out here.
    std::erase_if(m_parts->pollers, [](const auto& poller) { return poller.expired(); });
    auto poller = std::make_shared<std::function<bool()>>(std::move(poll));
    m_parts->pollers.push_back(poller);
    return poller;
}

bool Engine::poll() {
    bool moved = io().poll();
    // Walks a copy, since a poller may add others and so change the list; those run from the next
    // poll. The lock keeps a function alive while it runs, and calling it before testing `moved`
    // keeps the first busy one from silencing the rest.
    for (const auto& weak : std::vector(m_parts->pollers))
        if (const auto poller = weak.lock())
            moved = (*poller)() || moved;
    return moved;
}

void Engine::post(InputEvent event) {
    m_parts->events.push_back(std::move(event));
}

void Engine::step() {
    const auto start = std::chrono::steady_clock::now();
    m_parts->timer.startFrame();
    poll();
    if (m_parts->options.window)
        m_parts->readWindow();
    m_parts->deliverInput();
    if (Client* client = m_parts->router.client())
        client->onFrame();
    if (frameNumber() % kFramesBetweenTrims == 0) {
        images().trim();
        // Counts down at trims, not at frames: from 2, the first trim leaves 1 and the second
        // reaches 0 and gives the memory back.
        if (m_parts->trimsBeforeGivingBack > 0 && --m_parts->trimsBeforeGivingBack == 0)
            giveBackFreedMemory();
    }
    m_parts->stepTime = std::chrono::steady_clock::now() - start;
}

void Engine::run(base::Millis duration) {
    // The end is fixed before the first step. In simulated time at 60 frames a second, 100 ms
    // takes six steps of 16 or 17 ms; a duration of zero takes none.
    for (const base::Millis end = now() + duration; now() < end;)
        step();
}

// While the router is paused nothing is painted, and no display is made.
void Engine::render() {
    if (m_parts->router.paused())
        return;
    Display& display = m_parts->ensureDisplay();
    display.show(m_parts->painter());
    if (const PicturePtr picture = images().takeDecodedAhead())
        display.prepare(*picture, images().expectedDensity());
}

Bitmap Engine::screenshot() {
    return m_parts->ensureDisplay().capture(m_parts->painter());
}

Bitmap Engine::screenshotWhole() {
    return m_parts->ensureDisplay().captureWhole(m_parts->painter());
}

PicturePtr Engine::renderToPicture(const std::function<void(Renderer&)>& painter, PixelSize size) {
    const float density = layoutScaleOf(m_parts->options.screen);
    // An empty size needs no display: -5 by 10 gives a picture of 0 by 10 without pixels.
    if (size.width <= 0 || size.height <= 0)
        return std::make_shared<Rendered>(Bitmap{{std::max(size.width, 0), std::max(size.height, 0)}, {}}, density);
    return std::make_shared<Rendered>(m_parts->ensureDisplay().drawPicture(painter, size), density);
}

void Engine::waitForNextFrame() {
    m_parts->timer.sleepUntilNextFrame();
}

void Engine::quit() {
    m_parts->quitting = true;
}

void Engine::giveBackMemorySoon() {
    // Asking again before the second trim starts the count afresh.
    m_parts->trimsBeforeGivingBack = 2;
}

void Engine::stayOpen() {
    m_parts->quitting = false;
}

bool Engine::quitting() const {
    return m_parts->quitting;
}

FrameStats Engine::stats() const {
    // Before there is a display the drawing figures are zero, while the rate and the step time are
    // still filled in.
    FrameStats stats = m_parts->display ? m_parts->display->stats() : FrameStats{};
    stats.framesPerSecond = m_parts->timer.measuredRate();
    stats.stepTime = m_parts->stepTime;
    return stats;
}

void Engine::recordFault(std::string text) {
    m_parts->lastFault = std::move(text);
}

const std::string& Engine::lastFault() const {
    return m_parts->lastFault;
}

} // namespace engine
