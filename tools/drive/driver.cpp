/*
 * Plays the program one frame at a time. Input goes through send(), which posts the event and runs
 * a step(), so an action has had a frame when it returns. In simulated time a step first lets the
 * network settle and paints nothing; in real time it paints and waits for the next frame. Each
 * step ends in checkHealth(), which turns a fault of the program into a Failure. The waits are
 * loops over step() measured on the engine's clock, and paths are resolved afresh on each look.
 */
#include "drive/driver.h"

#include "base/clock.h"
#include "base/files.h"
#include "base/strings.h"
#include "core/anim_scheduler.h"
#include "core/hit_test.h"
#include "core/runtime.h"
#include "engine/audio.h"
#include "engine/images.h"
#include "engine/io.h"
#include "engine/text_editor.h"

#include <fmt/core.h>

#include <algorithm>
#include <thread>

namespace drive {

namespace {

using enum engine::FingerAction;

// Simulated time would race past an answer that is a moment away in real time. So a busy network that has stopped
// moving gets a few short naps, once; after that it is taken to be waiting for the clock.
constexpr int kNaps = 40;
// With 40 naps, a silent network holds things up for about 10 ms of real time.
constexpr auto kNap = 250us;
// Keeps a network that never stops moving from holding one frame for ever.
constexpr int kMostPollsInAFrame = 10'000;
// Rounded up to whole milliseconds: 60 frames a second would give (1000 + 59) / 60 = 17, not 16.
constexpr Millis kLongestFrame{(1000 + engine::Engine::kFrameRate - 1) / engine::Engine::kFrameRate};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw Failure(fmt::format(format, std::forward<Args>(args)...));
}

} // namespace

// The engine is declared before the program, so it exists when the program is started with it and
// outlives it at the end.
Driver::Driver(const app::Launch& launch, const app::ProgramFactory& start)
    : m_engine(launch.engine), m_program(start(m_engine, launch.config)), m_napsLeft(kNaps) {}

Driver::~Driver() = default;

void Driver::tap(std::string_view path) {
    for (const core::DrawingBase* drawing : findShown(path))
        if (reachablePoint(*drawing))
            return tap(*drawing);
    // None can be reached: this throws, either because nothing has that path or with the reason
    // why the first one takes no touch.
    tap(find(path));
}

void Driver::tap(const core::DrawingBase& drawing) {
    if (m_engine.editor().isOpen())
        fail("\"{}\" is covered by the text editor", pathOf(drawing));
    if (const auto point = reachablePoint(drawing))
        return tapAt(*point);
    const core::Rect rect = core::visibleRect(drawing);
    const core::DrawingBase* cover = rect.empty() ? nullptr : core::hitTest(rect.center()).touched;
    // A touch that lands on something the drawing lies within is no cover; the drawing itself just
    // takes none.
    if (cover && !drawing.isWithin(*cover))
        fail("\"{}\" is covered by \"{}\"", pathOf(drawing), pathOf(*cover));
    fail("\"{}\" takes no touch", pathOf(drawing));
}

void Driver::tapAt(core::Vec2 point) {
    touch(Down, point);
    touch(Up, point);
}

void Driver::drag(core::Vec2 from, core::Vec2 to, Millis duration) {
    // At 60 frames a second 300 ms make 18 moves. At least one is made, so the finger reaches `to`
    // before it lifts.
    const int frames = std::max(1, static_cast<int>(duration * engine::Engine::kFrameRate / 1s));
    touch(Down, from);
    for (int frame = 1; frame <= frames; ++frame)
        touch(Move, from + (to - from) * static_cast<float>(frame) / static_cast<float>(frames));
    touch(Up, to);
}

void Driver::touch(engine::FingerAction action, core::Vec2 point) {
    // Points come in design units, while the engine expects them in the screen's own.
    send(engine::input::Touch{action, point * engine::layoutScaleOf(m_engine.screen())});
}

void Driver::type(const std::string& text) {
    if (!m_engine.editor().isOpen())
        fail("the text editor is not open");
    m_engine.editor().setText(text);
    send(engine::input::Edit::Confirm);
}

void Driver::send(engine::InputEvent event) {
    m_engine.post(std::move(event));
    step();
}

void Driver::step() {
    if (m_engine.clock().isSimulated()) {
        settleNetwork();
    } else {
        m_program->guard([this] { m_engine.render(); });
        m_engine.waitForNextFrame();
    }
    // Everything that runs the program's code goes through guard(), whose faults checkHealth()
    // then looks for.
    m_program->guard([this] { m_engine.step(); });
    checkHealth();
}

bool Driver::awaitingOutside() {
    const engine::Io& io = m_engine.io();
    return io.http.inFlight() > 0 || io.sockets.awaiting();
}

void Driver::settleNetwork() {
    // While an answer is on its way from outside, a frame takes at least its own time on the machine's clock.
    const auto frameEnd = m_lastStep + std::chrono::milliseconds(kLongestFrame);
    // Polls until nothing moves. Then it stops at once if the network is idle, or naps while an
    // answer may still come. Time kept for an outside server costs no naps; other waiting uses
    // them up.
    for (int polls = 0; polls < kMostPollsInAFrame; ++polls) {
        bool moved = false;
        m_program->guard([&] { moved = m_engine.poll(); });
        const bool busy = m_engine.io().busy();
        // The count outlives the frame: a network that stayed silent through its naps costs later
        // frames none, until it moves or goes idle.
        if (moved || !busy)
            m_napsLeft = kNaps;
        if (moved)
            continue;
        const bool keepingTime = std::chrono::steady_clock::now() < frameEnd && awaitingOutside();
        if (!keepingTime && (!busy || m_napsLeft == 0))
            break;
        if (!keepingTime)
            --m_napsLeft;
        std::this_thread::sleep_for(kNap);
    }
    m_lastStep = std::chrono::steady_clock::now();
}

void Driver::checkHealth() {
    if (const std::string fault = m_program->fault(); !fault.empty() && !m_errorScreenAllowed)
        fail("the error screen came up: {}", fault);
    std::vector<std::string> missing;
    // set_difference needs sorted ranges, which m_mayBeMissing is by being a std::set.
    for (const auto* files : {&m_engine.images().missing(), &m_engine.audio().missing()})
        std::set_difference(files->begin(), files->end(), m_mayBeMissing.begin(), m_mayBeMissing.end(),
                            std::back_inserter(missing));
    std::erase_if(missing, [this](const std::string& file) {
        // A plain prefix test: "a/b" would also excuse "a/bc.png", so a folder is best given with
        // its final slash.
        return std::ranges::any_of(m_mayBeMissingIn,
                                   [&file](const std::string& folder) { return file.starts_with(folder); });
    });
    if (!missing.empty())
        fail("missing files: \"{}\"", base::join(missing, "\", \""));
}

void Driver::wait(Millis duration) {
    for (const Millis end = m_engine.now() + duration; m_engine.now() < end;) {
        step();
        if (m_passQuietFrames)
            skipQuietFramesBefore(end);
    }
}

// The clock stops a frame short of what is due, so that it falls in a frame of its own, as it would have.
void Driver::skipQuietFramesBefore(Millis end) {
    // Real time cannot be skipped, and an answer on its way could arrive in any frame.
    if (!m_engine.clock().isSimulated() || m_engine.io().busy() || awaitingOutside() || !core::hasRuntime())
        return;
    Millis due = end;
    for (const auto next : {core::runtime().animators().nextDue(), dueOutside()})
        due = std::min(due, next.value_or(due));
    // With something due in 500 ms and a frame of 17, the clock jumps 483. What is due within a
    // frame, or overdue, gives no jump.
    if (const Millis quiet = due - m_engine.now() - kLongestFrame; quiet > 0ms)
        m_engine.clock().advance(quiet);
}

void Driver::until(std::string_view path, Millis patience) {
    until([&] { return shows(path); }, fmt::format("\"{}\"", path), patience);
}

void Driver::until(const std::function<bool()>& holds, std::string_view what, Millis patience) {
    // The condition is tested before the time, so one that already holds costs no frame and one
    // met in the last frame still counts.
    for (const Millis end = m_engine.now() + patience; !holds(); step())
        if (m_engine.now() >= end)
            fail("waited {} ms in vain for {}", patience.count(), what);
}

bool Driver::shows(std::string_view path, std::string_view text) const {
    for (const core::DrawingBase* drawing : findShown(path)) {
        const std::vector<std::string> texts = textsOf(*drawing);
        if (base::join(texts, " ") == text || std::find(texts.begin(), texts.end(), text) != texts.end())
            return true;
    }
    return false;
}

void Driver::expect(std::string_view path, std::string_view text) const {
    if (shows(path, text))
        return;
    // With no such drawing in sight, textOf() throws first and says that it is not on the screen.
    fail("\"{}\" shows \"{}\", not \"{}\"", path, textOf(path), text);
}

core::DrawingBase& Driver::find(std::string_view path) const {
    const auto found = findShown(path);
    if (found.empty())
        fail("\"{}\" is not on the screen", path);
    return *found.front();
}

std::string Driver::textOf(std::string_view path) const {
    return base::join(textsOf(find(path)), " ");
}

std::string Driver::server(const std::string& line) {
    std::string answer = m_program->serverCommand(line);
    // The answer is taken before this frame, in which the program can start to react to the
    // command.
    step();
    return answer;
}

void Driver::shot(const std::string& file) {
    // Not guarded: painting changes nothing, and a machine without OpenGL is no fault of the game's.
    const engine::Bitmap picture = m_engine.screenshot();
    base::makeFolders(base::parentPath(file));
    if (!picture.savePng(file))
        fail("cannot write {}", file);
}

std::string Driver::tree() {
    return describeScene() + (m_engine.editor().isOpen() ? "(the text editor is open)\n" : "");
}

} // namespace drive
