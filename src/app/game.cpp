/*
 * Starts a program that shows a single demo scene: `startGame` builds a runtime over the engine
 * with a DemoScene under its root, and ignores the settings file.
 */
#include "app/demo_scene.h"
#include "app/program.h"
#include "core/root_node.h"
#include "core/runtime.h"

namespace app {

namespace {

class Demo : public Program {
public:
    explicit Demo(engine::Engine& engine) : m_runtime(engine) { m_runtime.root().add<DemoScene>(); }

private:
    core::Runtime m_runtime;
};

} // namespace

std::unique_ptr<Program> startGame(engine::Engine& engine, const std::string& /*config*/) {
    return std::make_unique<Demo>(engine);
}

} // namespace app
