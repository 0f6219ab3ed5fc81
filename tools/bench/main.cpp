// Measures what the engine's daily work costs on this machine: a painted frame, a frame that is skipped, a step of
// many animators, a long list of friends scrolling and the packets of the hall socket. It runs with no display and no
// sound card.

#include "common/base_layer.h"
#include "common/string_tables.h"
#include "core/anim.h"
#include "core/drawing_image.h"
#include "core/root_node.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "gallery/demo_scene.h"
#include "screens/kit/paged_list.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "wire/frame.h"
#include "wire/hall_packets.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Microseconds per repetition, of the faster of two rounds, so that one disturbance by another program does not count.
template <class Work>
double microsecondsPer(int repetitions, Work work) {
    double best = 0;
    for (int round = 0; round < 2; ++round) {
        const auto start = Clock::now();
        for (int repetition = 0; repetition < repetitions; ++repetition)
            work();
        const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
        const double each = spent.count() / repetitions;
        best = round == 0 ? each : std::min(best, each);
    }
    return best;
}

void report(std::string_view what, double microseconds, std::string_view detail = {}) {
    if (microseconds >= 1000)
        fmt::print("{:<50} {:>9.2f} ms  {}\n", what, microseconds / 1000, detail);
    else
        fmt::print("{:<50} {:>9.2f} us  {}\n", what, microseconds, detail);
}

void measureFrames(int frames) {
    engine::Engine engine;
    core::Runtime runtime(engine);
    auto& scene = runtime.root().add<gallery::DemoScene>();
    engine.screenshot(); // starts OpenGL and fills the atlas pages

    report("frame with nothing changed", microsecondsPer(frames, [&] {
               engine.step();
               engine.render();
           }));

    // A chip crosses the table, so every frame must be drawn again, as in a game.
    auto& chip = scene.add<core::DrawingImage>("common/chip.png").pos(100, 600);
    chip.addPropTranslate(0, {.kind = core::kAnimLoop, .duration = 2s, .to = {1000, -400}});
    const std::uint64_t drawnBefore = engine.stats().framesDrawn;
    const double shown = microsecondsPer(frames, [&] {
        engine.step();
        engine.render();
    });
    const engine::FrameStats stats = engine.stats();
    report("frame with a chip crossing, handed to OpenGL", shown,
           fmt::format("{} of {} frames drawn, {} draw calls, {} texture switches, {:.1f} MiB of textures",
                       stats.framesDrawn - drawnBefore, 2 * frames, stats.drawCalls, stats.textureSwitches,
                       static_cast<double>(stats.textureBytes) / (1 << 20)));
    // Reading the picture back waits until the last pixel is drawn.
    report("the same, drawn to the last pixel and read back", microsecondsPer(frames, [&] {
               engine.step();
               engine.screenshot();
           }));
}

// The friends popup's list: 200 rows of the real layout, made ten at a time, gliding under the finger.
void measureFriendList(int frames) {
    constexpr int kFriends = 200;
    constexpr int kPerPage = 10;
    engine::Engine engine;
    core::Runtime runtime(engine);
    common::loadStringTables();
    auto& list = runtime.root().add<ui::ScrollViewEx>(core::Rect{400, 180, 750, 392});
    screens::PagedList rows(list, kPerPage,
                            [](int) { return ui::SceneLoader::load(common::hallLayout("lobbyFriendItem")); });
    engine.screenshot();

    int pages = 0;
    const double page = microsecondsPer(1, [&] {
        rows.restart(kFriends);
        for (pages = 1; rows.hasMore(); ++pages)
            rows.loadMore();
    });
    report("friend list: a page of 10 rows made and stacked", page / pages,
           fmt::format("{} rows in {} pages", rows.drawn(), pages));

    double offset = 0;
    const auto glide = [&] {
        offset = offset < -20'000 ? 0 : offset - 37;
        list.scrollWithDistance(offset);
        engine.step();
    };
    report("friend list of 200 gliding, handed to OpenGL", microsecondsPer(frames, [&] {
               glide();
               engine.render();
           }));
    report("the same, drawn to the last pixel and read back", microsecondsPer(frames, [&] {
               glide();
               engine.screenshot();
           }));
}

void measureAnimators(int frames) {
    constexpr int kAnimators = 2000;
    engine::Engine engine;
    core::Runtime runtime(engine);
    std::vector<core::Owned<core::AnimDouble>> animators;
    int events = 0;
    for (int index = 0; index < kAnimators; ++index) {
        // Periods of 0.5 s to 2.5 s, so that a few end in any frame.
        animators.push_back(core::make<core::AnimDouble>(core::kAnimRepeat, 0, 1, 500ms + index * 1ms));
        animators.back()->setEvent({runtime.owner(), [&events] { ++events; }});
    }
    const double each = microsecondsPer(frames, [&] { engine.step(); });
    report(fmt::format("step with {} repeating animators", kAnimators), each,
           fmt::format("{} period ends in {} frames", events, 2 * frames));
}

void measurePackets() {
    constexpr int kPackets = 20000;
    const wire::LoginServerReq login{
        .uid = 1048576, .game = 1008, .versionCode = 372, .deviceId = std::string(36, 'd')};
    wire::Frame frame{.command = wire::LoginServerReq::kCommand, .version = 1, .gameId = 1008};
    report("hall login written and framed", microsecondsPer(kPackets, [&] {
               frame.body = wire::encode(login);
               [[maybe_unused]] const std::string bytes = wire::encodeFrame(frame);
           }));

    std::string stream;
    for (int packet = 0; packet < kPackets; ++packet)
        stream += wire::encodeFrame(frame);
    std::size_t read = 0;
    const double each = microsecondsPer(1, [&] {
        wire::FrameSplitter splitter;
        // As a socket hands them over: in pieces of 1400 bytes that cut through the frames.
        for (std::size_t start = 0; start < stream.size(); start += 1400) {
            splitter.feed(std::string_view(stream).substr(start, 1400));
            while (const auto next = splitter.next())
                read += wire::decode<wire::LoginServerReq>(next->body).deviceId.size();
        }
    });
    if (read == 0)
        throw std::logic_error("no packet was read");
    report("hall login cut out of the stream and read", each / kPackets,
           fmt::format("{} bytes a frame", stream.size() / kPackets));
}

} // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::atoi(argv[1]) : 120;
    if (frames < 1) {
        fmt::print(stderr, "wongphai-bench: the number of frames must be at least 1\n");
        return EXIT_FAILURE;
    }
    try {
        measureFrames(frames);
        measureAnimators(frames);
        measureFriendList(frames);
        measurePackets();
    } catch (const std::exception& error) {
        fmt::print(stderr, "wongphai-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
