#include "gallery/exhibition.h"

#include "base/log.h"

namespace gallery {

namespace {

std::vector<std::string> show(const Entry& entry, Stage& stage) {
    try {
        entry.show(stage);
        stage.step();
        return stage.textFaults();
    } catch (const std::exception& error) {
        return {error.what()};
    }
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
    return faults;
}

void open(const Entry& entry, app::Launch launch) {
    launch.engine.window = true;
    Stage stage(launchFor(entry, launch), entry.program);
    for (const std::string& fault : show(entry, stage))
        base::log::warn("{}", fault);
    app::runLoop(stage.engine(), stage.program());
}

} // namespace gallery
