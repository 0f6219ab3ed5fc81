#pragma once

#include "app/program.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "hall/services.h"
#include "hall/settings.h"
#include "hall/shell/error_screen.h"
#include "phone/phone.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace sandbox {
class Server;
}

namespace app {

/// Takes the keys of a settings file of at most 1 MiB. Throws a hall::SettingsError that names the file.
void readSettingsFile(hall::Settings& settings, const std::string& file);

/// The settings file of the data tree, with the keys of `configFile` over it. Throws hall::SettingsError.
hall::Settings loadSettings(engine::Engine& engine, const std::string& configFile = {});

/// The whole program over an engine: the phone, the sandbox unless the settings name a server, and one run of the hall
/// after another. A run that fails ends in the error screen, whose button starts the next.
class Hall : public Program {
public:
    Hall(engine::Engine& engine, hall::Settings settings);
    ~Hall() override;

    /// What the work throws ends the run.
    void guard(const std::function<void()>& work) override;
    std::string fault() const override;
    std::string serverCommand(const std::string& line) override;

    /// Ends the run and starts the next, from the load screen. Not from inside a frame: there, dispatch
    /// hall::message::Restart.
    void restart();

    phone::Phone& phone() { return m_phone; }

    /// The debug overlay of animators, texture memory and frame rate, from now on in every run.
    void showOverlay();
    /// The built-in servers greet a new account as the live ones do: its three days' rewards, which open the beginner's
    /// guide as they close, and the daily sign-in. The tools and tests leave them off, for a bare lobby after a login.
    void welcomeNewcomers();

    /// Null when the settings name a server.
    sandbox::Server* sandbox() const { return m_sandbox.get(); }

private:
    void startSandbox();
    void startKernel();
    void endRun();
    void showError(std::string_view text);

    engine::Engine& m_engine;
    hall::Settings m_settings;
    phone::Phone m_phone;
    std::unique_ptr<sandbox::Server> m_sandbox;
    engine::Engine::Poller m_sandboxPoller;

    std::optional<core::Runtime> m_runtime;
    std::optional<hall::Services> m_services;
    std::optional<hall::ErrorScreen> m_errorScreen;
    std::optional<std::string> m_failure;
    bool m_restartAsked = false;
    bool m_overlay = false;
};

} // namespace app
