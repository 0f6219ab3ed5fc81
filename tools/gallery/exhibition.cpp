#include "gallery/exhibition.h"

#include "app/hall.h"
#include "base/log.h"
#include "engine/engine.h"
#include "sandbox/server.h"
#include "sandbox/table/tables.h"

#include <fmt/core.h>

namespace gallery {

namespace {

// Enough frames for an entry's animations to move on and its popups to slide in, a few frames of a player's apart.
constexpr int kComparedFrames = 6;
constexpr base::Millis kComparedEvery{50};

std::vector<std::string> show(const Entry& entry, Stage& stage) {
    try {
        entry.show(stage);
        stage.step();
        return stage.textFaults();
    } catch (const std::exception& error) {
        return {error.what()};
    }
}

// A table is kept across the program's end, as it is across a server's restart: an entry that sat the player at one
// takes him from it once its picture is taken, so that the next entry on the same profile begins where it means to.
void leaveTheTables(Stage& stage) {
    auto* hall = dynamic_cast<app::Hall*>(&stage.program());
    if (!hall || !hall->sandbox())
        return;
    sandbox::Server& server = *hall->sandbox();
    for (const sandbox::Uid uid : server.hall.online())
        server.module<sandbox::Tables>().release(uid);
    stage.step();
}

app::Launch launchFor(const Entry& entry, app::Launch launch) {
    launch.engine.platform = entry.platform.value_or(launch.engine.platform);
    return launch;
}

} // namespace

std::vector<std::string> inspect(const Entry& entry, const app::Launch& launch, const std::string& shot) {
    Stage stage(launchFor(entry, launch), entry.program);
    std::vector<std::string> faults = show(entry, stage);
    if (!shot.empty())
        stage.shot(shot);
    leaveTheTables(stage);
    return faults;
}

Comparison compareParts(const Entry& entry, const app::Launch& launch) {
    app::Launch inParts = launchFor(entry, launch);
    inParts.engine.wholeFrames = false;
    Stage stage(inParts, entry.program);
    Comparison comparison{.faults = show(entry, stage)};
    engine::Engine& engine = stage.engine();
    const engine::Bitmap first = engine.screenshot();
    const std::size_t window = first.pixels.size();
    for (int frame = 0; frame < kComparedFrames; ++frame) {
        stage.wait(kComparedEvery);
        const engine::Bitmap parts = engine.screenshot();
        const std::size_t drawn = engine.stats().pixelsDrawn;
        if (drawn > 0 && drawn < window)
            ++comparison.framesInParts;
        if (const std::string differ = engine::framesDiffer(parts, engine.screenshotWhole()); !differ.empty())
            comparison.faults.push_back(fmt::format("frame {} drawn in parts: {}", frame + 1, differ));
    }
    return comparison;
}

void open(const Entry& entry, app::Launch launch) {
    launch.engine.window = true;
    Stage stage(launchFor(entry, launch), entry.program);
    for (const std::string& fault : show(entry, stage))
        base::log::warn("{}", fault);
    app::runLoop(stage.engine(), stage.program());
}

} // namespace gallery
