/*
 * Plays the hall as one run after another over the same engine: the runtime and the services are
 * made anew for each, while the phone, the settings and the sandbox stay. The constructor settles
 * which server to use, starting a sandbox if none is named, and begins the first run. Later work
 * comes in through `guard`, which turns an exception into an error screen and carries out a
 * restart asked for meanwhile. A normal start and the error screen both build on `startKernel`,
 * which first ends the run before it.
 */
#include "app/hall.h"

#include "app/registry.h"
#include "base/files.h"
#include "base/log.h"
#include "base/random.h"
#include "core/event_dispatcher.h"
#include "core/root_node.h"
#include "effects/system_info_wnd.h"
#include "engine/audio.h"
#include "engine/io.h"
#include "hall/shell/app.h"
#include "hall/shell/messages.h"
#include "sandbox/server.h"
#include "screens/popups/simulation_panel.h"

#include <fmt/core.h>

#include <fstream>

namespace app {

namespace {

// A settings file is a few kilobytes; anything past this is a wrong file, and must not be read whole.
constexpr std::size_t kLargestSettings = std::size_t{1} << 20;

std::string settingsText(const std::string& file) {
    if (base::folderExists(file))
        throw hall::SettingsError(fmt::format("{}: is a folder, not a file", file));
    std::ifstream in(file, std::ios::binary);
    // One byte more than the limit, so that the count alone shows a file that is too large:
    // exactly 1 MiB gives 1048576 bytes and passes, anything longer gives 1048577.
    std::string text(kLargestSettings + 1, '\0');
    if (in)
        in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A read that meets the end of the file sets the fail bit as well, so failure counts only
    // without the end bit, as when the file did not open.
    if (!in && !in.eof())
        throw hall::SettingsError(fmt::format("{}: cannot be read", file));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kLargestSettings)
        throw hall::SettingsError(fmt::format("{}: is larger than 1 MiB, which no settings file is", file));
    // Blank space alone holds no settings either.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw hall::SettingsError(fmt::format("{}: is empty", file));
    return text;
}

phone::AppInfo appInfoOf(const hall::Settings& settings) {
    return {settings.packageName, settings.appName, settings.versionCode, settings.versionName, settings.phone};
}

} // namespace

void readSettingsFile(hall::Settings& settings, const std::string& file) {
    const std::string text = settingsText(file);
    try {
        settings.read(text);
    } catch (const hall::SettingsError& error) {
        throw hall::SettingsError(fmt::format("{}: {}", file, error.what()));
    }
}

hall::Settings loadSettings(engine::Engine& engine, const std::string& configFile) {
    hall::Settings settings;
    // Never from the update folder: a download must not be able to name the servers.
    readSettingsFile(settings, engine.paths().folder(engine::Folder::Script) + "settings.json");
    if (!configFile.empty())
        readSettingsFile(settings, configFile);
    return settings;
}

std::unique_ptr<Program> startGame(engine::Engine& engine, const std::string& config) {
    return std::make_unique<Hall>(engine, loadSettings(engine, config));
}

// The phone is described from m_settings, since the parameter has been moved from by then. This
// needs m_settings to be declared before m_phone.
Hall::Hall(engine::Engine& engine, hall::Settings settings)
    : m_engine(engine), m_settings(std::move(settings)), m_phone(engine, appInfoOf(m_settings)) {
    if (m_settings.server.empty())
        startSandbox();
    // Comes after the sandbox has put its address into the settings, and before the provider's
    // address is built from the server.
    m_settings.resolveServer();
    m_phone.setProvider(m_settings.server + "/provider/paid");
    m_phone.setAsker(&screens::SimulationPanel::ask);
    restart();
}

Hall::~Hall() {
    // Stops the sound effects too, which destroying the members alone would not do.
    endRun();
}

void Hall::guard(const std::function<void()>& work) {
    try {
        work();
    } catch (const std::exception& error) {
        // A fault of the error screen itself has nowhere left to go.
        if (m_failure)
            throw;
        showError(error.what());
    }
    // Waits until the work has returned, so that the runtime is not destroyed under a frame still
    // using it. After a fault the flag is already cleared by `endRun`, so the error screen stays.
    if (m_restartAsked)
        restart();
}

std::string Hall::fault() const {
    // An empty message would read as no fault at all, so it gets a text of its own.
    return m_failure && m_failure->empty() ? "a fault without a text" : m_failure.value_or("");
}

std::string Hall::serverCommand(const std::string& line) {
    return m_sandbox ? m_sandbox->console.run(line) : Program::serverCommand(line);
}

void Hall::restart() {
    startKernel();
    // A failure while the run is being set up ends in the error screen, just like one in a later
    // frame.
    guard([this] {
        m_services.emplace(m_settings);
        registerAll();
        if (m_overlay)
            m_runtime->root().add<effects::SystemInfoWnd>();
        hall::app().run();
    });
}

void Hall::showOverlay() {
    m_overlay = true;
    guard([this] { m_runtime->root().add<effects::SystemInfoWnd>(); });
}

void Hall::welcomeNewcomers() {
    if (!m_sandbox)
        return;
    for (const char* line : {"new-player on", "sign-in on"})
        m_sandbox->console.run(line);
}

void Hall::startSandbox() {
    const sandbox::Options options{.dataFolder = m_engine.paths().data(),
                                   .stateFolder = base::joinPath(m_engine.paths().profile(), "sandbox")};
    m_sandbox = sandbox::startServer(options, m_engine.clock(), m_engine.random().fork());
    // The poller is declared after m_sandbox, so it is destroyed before the server that its lambda
    // uses.
    m_sandboxPoller = m_engine.addPoller([this] { return m_sandbox->poll(); });
    m_settings.server = m_sandbox->url();
}

void Hall::startKernel() {
    endRun();
    m_runtime.emplace(m_engine);
    // Registered for each run, because the owner belongs to the runtime just made. It only sets a
    // flag, as the message may come in the middle of a frame; `guard` acts on it.
    core::listen<hall::message::Restart>(m_runtime->owner(), [this] { m_restartAsked = true; });
}

// Takes the run down in the reverse order of its making, the runtime after what was built on it.
// It also works when nothing has been started, as before the first run.
void Hall::endRun() {
    m_errorScreen.reset();
    m_services.reset();
    m_runtime.reset();
    m_engine.audio().stopAllEffects();
    m_failure.reset();
    m_restartAsked = false;
}

void Hall::showError(std::string_view text) {
    startKernel();
    // Set only after `startKernel`, whose `endRun` clears m_failure. The text is redacted once, so
    // the recorded fault and the screen get the same words.
    m_failure = base::log::redact(text);
    m_engine.recordFault(*m_failure);
    m_errorScreen.emplace(m_settings, *m_failure);
}

} // namespace app
