#include "base/files.h"
#include "drive/driver.h"
#include "engine/paths.h"
#include "fuzz/survive.h"
#include "fuzz/targets.h"
#include "ui/layout.h"
#include "ui/scene_loader.h"

#include <filesystem>

namespace fuzz {
namespace {

constexpr std::size_t kMostSeeds = 400;

/// Reads a layout as a hot update could bring it, and builds its widgets on the running program.
class LayoutTarget : public Target {
public:
    LayoutTarget() { m_driver.step(); }

    std::vector<std::string> seeds() override {
        std::vector<std::string> layouts;
        std::error_code error;
        const std::filesystem::path data = m_driver.engine().paths().data();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(data, error)) {
            if (entry.path().extension() == ".xml" && layouts.size() < kMostSeeds)
                layouts.push_back(base::readFile(entry.path().string()).value_or(""));
        }
        return layouts;
    }

    void feed(std::string_view input) override {
        m_driver.program().guard([&] {
            try {
                const auto tree = ui::SceneLoader::load(ui::parseLayout(input, "update.xml"));
            } catch (const ui::LayoutError&) {
                // The one way that a layout is refused.
            }
        });
        // The widgets' memory goes, and anything that they left behind runs.
        survive(m_driver, [&] { m_driver.step(); });
    }

private:
    drive::Driver m_driver;
};

} // namespace

std::unique_ptr<Target> makeLayoutTarget() {
    return std::make_unique<LayoutTarget>();
}

} // namespace fuzz
