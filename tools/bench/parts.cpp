#include "bench/parts.h"

#include "app/program.h"
#include "bench/spawn.h"
#include "core/drawing_image.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "drive/dummy_robot.h"
#include "drive/scene.h"
#include "engine/images.h"
#include "games/dummy/room/room_controller.h"
#include "hall/data/user_data.h"
#include "hall/shell/game_window.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "sandbox/dummy/round.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <tuple>
#include <vector>

namespace bench {

namespace {

using Ms = std::chrono::duration<double, std::milli>;

// The user holds a pair of aces and the head card is the third: the first move picks it up, its cards fly from the
// pile to the new meld and its bonus bursts over it, while three other players sit at the table.
constexpr std::string_view kHeadCardDeck =
    "deck Ac Ad 7h 8s 9s 10s Kd | 2h 3h 4h 5c 6c 8d 9d | Jh Jd Jc Qh Qd Qc Kh | 2s 3s 4s 5s 6s 8c 9c | Ah";
constexpr int kBusyFrames = 150;
// Every popup of the lobby's own, each by the first way a player finds to it: the bars' buttons, the private rooms
// tile and the back key's question. The shop's second button opens the shop again; the old activity is the phone's.
constexpr std::string_view kBackKey = "back";
constexpr std::array<std::string_view, 12> kLobbyPopups{
    "btn_head", "btn_iconShop", "btn_cashShop", "btn_invite",   "btn_message",     "btn_friend",
    "btn_task", "btn_feedback", "btn_setting",  "btn_activity", "btn_privateRoom", kBackKey};
constexpr int kMostFramesToOpen = 300;
constexpr base::Millis kStillSettling = 1s;
constexpr base::Millis kStillMeasured = 5s;
constexpr int kGrowthFrames = 60;
// Longer than the table's rest is measured for, and its settling before; shorter than a turn's clock.
constexpr base::Millis kBotsThinking = 15s;

/// The engine's options for every part: `wongphai-bench --whole-frames` measures frames drawn whole, as the engine
/// drew them before it drew only what changed.
engine::Options engineOptions(bool window = false) {
    const char* whole = std::getenv(kWholeFramesVariable);
    return {.window = window, .wholeFrames = whole != nullptr && std::string_view(whole) == "1"};
}

app::Launch launch() {
    return {.engine = engineOptions()};
}

double ms(std::chrono::nanoseconds span) {
    return Ms(span).count();
}

/// The value below which that share of them lies.
double percentile(std::vector<double> values, double share) {
    if (values.empty())
        throw std::logic_error("no values");
    const auto index =
        std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size())));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return values[index];
}

/// How long painting and drawing took, to the last pixel: a software rasteriser may still be at work once the frame
/// has been shown.
std::chrono::nanoseconds paintToTheLastPixel(engine::Engine& engine, app::Program& program) {
    const auto start = Clock::now();
    program.guard([&] { engine.render(); });
    glFinish();
    return Clock::now() - start;
}

std::chrono::nanoseconds cpuTime() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto of = [](const timeval& time) {
        return std::chrono::seconds(time.tv_sec) + std::chrono::microseconds(time.tv_usec);
    };
    return of(usage.ru_utime) + of(usage.ru_stime);
}

/// One turn of the game's own loop, on the machine's clock.
void playFrame(engine::Engine& engine, app::Program& program) {
    program.guard([&] { engine.step(); });
    program.guard([&] { engine.render(); });
    if (const std::string fault = program.fault(); !fault.empty())
        throw std::runtime_error("the error screen came up: " + fault);
}

void playFor(engine::Engine& engine, app::Program& program, base::Millis duration) {
    for (const auto end = Clock::now() + duration; Clock::now() < end;) {
        playFrame(engine, program);
        engine.waitForNextFrame();
    }
}

/// As a player starts the game: the machine's clock, a window and the sandbox, up to the login face, which is still.
void measureStart() {
    engine::Engine engine(engineOptions(true));
    const auto game = app::startGame(engine, {});
    bool loadScreenShown = false;
    for (const auto end = Clock::now() + drive::Driver::kPatience;;) {
        if (Clock::now() > end)
            throw std::runtime_error("the login face did not come up");
        playFrame(engine, *game);
        if (engine.stats().framesDrawn == 0)
            continue;
        if (!loadScreenShown && hall::StateChange::currentState() == hall::States::Load) {
            glFinish();
            printMoment("load_screen_at", Clock::now());
            loadScreenShown = true;
        }
        if (const auto shown = drive::findShown("btn_visitor");
            !shown.empty() && drive::reachablePoint(*shown.front())) {
            glFinish();
            printMoment("login_face_at", Clock::now());
            break;
        }
        engine.waitForNextFrame();
    }

    playFor(engine, *game, kStillSettling);
    const std::uint64_t drawn = engine.stats().framesDrawn;
    const auto cpu = cpuTime();
    const auto start = Clock::now();
    playFor(engine, *game, kStillMeasured);
    print("still_cpu_percent", 100 * ms(cpuTime() - cpu) / ms(Clock::now() - start));
    print("still_frames_drawn", static_cast<double>(engine.stats().framesDrawn - drawn));
}

/// A frame of the driver's, painted to the last pixel. Gives the frame's own time and its whole time.
std::pair<double, double> timedFrame(drive::Driver& driver) {
    driver.step();
    const auto painted = paintToTheLastPixel(driver.engine(), driver.program());
    const engine::FrameStats stats = driver.engine().stats();
    return {ms(stats.stepTime + stats.paintTime), ms(stats.stepTime + painted)};
}

void paint(drive::Driver& driver) {
    paintToTheLastPixel(driver.engine(), driver.program());
}

/// The busiest moment of a Dummy table, on simulated time; the frames are timed on the machine's clock.
void measureTable() {
    drive::HallDriver stage(launch());
    stage.logIn();
    drive::DummyRobot robot(stage);
    robot.sitAtATable();
    paint(stage);
    stage.server(std::string(kHeadCardDeck));
    robot.awaitDeal();
    paint(stage);
    stage.until([&] { return robot.myTurn(); }, "the user's turn", 30s);
    paint(stage);
    robot.playMove();

    std::vector<double> own;
    std::vector<double> whole;
    int drawCalls = 0;
    bool burst = false;
    for (int frame = 0; frame < kBusyFrames; ++frame) {
        const auto [ownTime, wholeTime] = timedFrame(stage);
        own.push_back(ownTime);
        whole.push_back(wholeTime);
        drawCalls = std::max(drawCalls, stage.engine().stats().drawCalls);
        burst = burst || stage.shows("anim_token_3");
    }
    if (!burst)
        throw std::runtime_error("the head card's bonus did not burst");
    print("frame_own_ms", percentile(own, 0.99));
    print("frame_own_median_ms", percentile(own, 0.5));
    print("frame_ms", percentile(whole, 0.5));
    print("draw_calls", drawCalls);
    print("texture_mib", static_cast<double>(stage.engine().stats().textureBytes) / (1 << 20));
}

/// Frames at the game's own pace on the machine's clock, simulated time moving one frame with each. Gives the pixels
/// that the frames drew.
std::size_t playAtPace(drive::Driver& driver, std::chrono::nanoseconds duration) {
    std::size_t pixels = 0;
    for (const auto end = Clock::now() + duration; Clock::now() < end;) {
        driver.step();
        const std::uint64_t drawn = driver.engine().stats().framesDrawn;
        driver.program().guard([&] { driver.engine().render(); });
        if (driver.engine().stats().framesDrawn != drawn)
            pixels += driver.engine().stats().pixelsDrawn;
        driver.engine().waitForNextFrame();
    }
    return pixels;
}

/// What the lobby decodes ahead is done once, soon after it shows; a player looks at the lobby meanwhile.
void letDecodingAheadEnd(drive::Driver& driver) {
    for (const auto end = Clock::now() + 30s; driver.engine().images().decodingAhead() && Clock::now() < end;)
        playAtPace(driver, 100ms);
}

void closePopups(drive::HallDriver& stage) {
    // What the phone would ask, such as a Facebook login, is a panel of the desktop's above the popups.
    while (stage.shows("btn_simCancel"))
        stage.tap("btn_simCancel");
    hall::WindowManager& windows = hall::windowManager();
    for (int tries = 0; tries < 10 && !windows.getVisibleTb().empty(); ++tries) {
        stage.back();
        stage.wait(500ms);
    }
    for (hall::GameWindow* window : windows.getVisibleTb())
        windows.closeWindowByTag(window->tag(), true);
    stage.wait(1s);
    paint(stage);
}

/// Taps the button as a finger would, or presses the back key. False when the button is out of reach.
bool press(drive::HallDriver& stage, std::string_view button) {
    if (button == kBackKey) {
        stage.engine().post(engine::input::Back{});
        return true;
    }
    const auto shown = drive::findShown(button);
    const std::optional<core::Vec2> point = shown.empty() ? std::nullopt : drive::reachablePoint(*shown.front());
    if (!point)
        return false;
    const core::Vec2 at = *point * engine::layoutScaleOf(stage.engine().screen());
    stage.engine().post(engine::input::Touch{engine::FingerAction::Down, at});
    stage.engine().post(engine::input::Touch{engine::FingerAction::Up, at});
    return true;
}

/// Our time from the tap to the first frame that shows a popup; none when it opens none.
std::optional<double> timeToOpen(drive::HallDriver& stage, std::string_view button) {
    if (!press(stage, button))
        return std::nullopt;
    double spent = 0;
    for (int frame = 0; frame < kMostFramesToOpen; ++frame) {
        const auto [own, whole] = timedFrame(stage);
        spent += whole;
        if (!hall::windowManager().getVisibleTb().empty())
            return spent;
    }
    return std::nullopt;
}

/// Each popup of the lobby's buttons, opened for the first time in the run, once the lobby has had the moment to make
/// their pictures ahead that a player takes to look at it.
void measurePopups() {
    drive::HallDriver stage(launch());
    stage.logIn();
    stage.wait(3s);
    closePopups(stage);
    letDecodingAheadEnd(stage);
    for (const std::string_view button : kLobbyPopups) {
        const auto spent = timeToOpen(stage, button);
        // A popup left out would leave the slowest unknown.
        if (!spent)
            throw std::runtime_error(fmt::format("{} opened no popup", button));
        print(fmt::format("popup_ms.{}", button), *spent);
        closePopups(stage);
    }
}

/// Of one core, all threads, over a while of frames at the game's own pace; and the frames that were drawn. What is
/// decoded ahead goes first: it is done once, and then the screen rests.
void printRest(drive::Driver& driver, std::string_view name) {
    letDecodingAheadEnd(driver);
    playAtPace(driver, kStillSettling);
    const std::uint64_t drawn = driver.engine().stats().framesDrawn;
    const auto cpu = cpuTime();
    const auto start = Clock::now();
    const std::size_t pixels = playAtPace(driver, kStillMeasured);
    print(fmt::format("{}_cpu_percent", name), 100 * ms(cpuTime() - cpu) / ms(Clock::now() - start));
    const auto frames = static_cast<double>(driver.engine().stats().framesDrawn - drawn);
    print(fmt::format("{}_frames_drawn", name), frames);
    print(fmt::format("{}_pixels_a_frame", name), frames > 0 ? static_cast<double>(pixels) / frames : 0);
}

/// A Dummy table between turns: the hand under way, another player's turn with its clock running, and nobody moving
/// while the figure is taken. The bots think long enough for it; a move made meanwhile spoils the figure.
void measureTableBetweenTurns(drive::HallDriver& stage) {
    drive::DummyRobot robot(stage);
    robot.sitAtATable();
    letDecodingAheadEnd(stage);
    stage.server(fmt::format("bot-moment {}", kBotsThinking.count()));
    robot.awaitDeal();
    const auto mine = [&] { return robot.round()->current().uid == hall::MyUserData().getId(); };
    while (mine()) {
        stage.until([&] { return robot.myTurn(); }, "the user's turn on the screen");
        robot.playMove();
    }
    robot.settle();
    const auto where = [&] {
        const sandbox::dummy::Round& round = *robot.round();
        return std::tuple(round.current().uid, round.hasDrawn(), round.pile().size(), round.stockSize());
    };
    const auto waiting = where();
    printRest(stage, "table_rest");
    if (!robot.inPlay() || where() != waiting)
        throw std::runtime_error("somebody moved while the table rested");
    stage.server("bot-moment 0");
}

/// The lobby with its ambient animations once the message bar has gone, then a Dummy table between turns.
void measureRest() {
    drive::HallDriver stage(launch());
    stage.logIn();
    stage.until("marqueeLayout/text_content");
    stage.until([&] { return !stage.shows("marqueeLayout/img_bg"); }, "the message bar to leave", 60s);
    closePopups(stage);
    printRest(stage, "lobby_rest");
    measureTableBetweenTurns(stage);
}

/// The median of a frame's own time with so many nodes, each on its own path.
double ownTimeWith(int nodes) {
    engine::Engine engine(engineOptions());
    core::Runtime runtime(engine);
    for (int index = 0; index < nodes; ++index) {
        auto& chip = runtime.root().add<core::DrawingImage>("common/chip.png");
        chip.setScale({0.25F, 0.25F});
        chip.pos(static_cast<float>(40 + index * 37 % 1150), static_cast<float>(40 + index * 53 % 600));
        chip.addPropTranslate(0, {.kind = core::kAnimLoop,
                                  .duration = 1s + index % 7 * 100ms,
                                  .to = {static_cast<float>(index % 60 - 30), static_cast<float>(index % 40 - 20)}});
    }
    engine.render();
    std::vector<double> own;
    for (int frame = 0; frame < kGrowthFrames; ++frame) {
        engine.step();
        engine.render();
        // Or the rasteriser would still be at work on its own threads while the next frame is timed.
        glFinish();
        const engine::FrameStats stats = engine.stats();
        own.push_back(ms(stats.stepTime + stats.paintTime));
    }
    return percentile(own, 0.5);
}

void measureGrowth() {
    const double few = ownTimeWith(1000);
    const double many = ownTimeWith(10'000);
    print("own_ms_1000_nodes", few);
    print("own_ms_10000_nodes", many);
}

} // namespace

bool runHere(std::string_view part) {
    if (part == "start")
        measureStart();
    else if (part == "table")
        measureTable();
    else if (part == "popups")
        measurePopups();
    else if (part == "growth")
        measureGrowth();
    else if (part == "rest")
        measureRest();
    else
        return false;
    return true;
}

} // namespace bench
