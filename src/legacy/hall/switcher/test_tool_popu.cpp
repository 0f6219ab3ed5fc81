/*
 * Lets a running client change its server environment from a small popup. Each environment button
 * calls switchTo, which takes the addresses from serverEnvironment and hands them to the settings,
 * the http module and the version manager; then the popup closes.
 */
#include "legacy/hall/switcher/test_tool_popu.h"

#include "core/event_dispatcher.h"
#include "hall/data/room_config.h"
#include "hall/net/http_module.h"
#include "hall/settings.h"
#include "hall/shell/messages.h"
#include "hall/update/game_version_manager.h"

namespace legacy {

// Production leaves the switch and shares the last return with any value outside the enumerators.
ServerEnvironment serverEnvironment(Environment environment) {
    const hall::Settings& settings = hall::settings();
    switch (environment) {
    case Environment::Intranet:
        return {settings.intranetHallHost + "/game/hall/index.php", true,
                settings.testUpdateHost + "/Api/Client/testUpdateInfo"};
    case Environment::ProductionTest:
        return {settings.testHallHost + "/androidtl/game/hall/index.php", false,
                settings.updateHost + "/Api/Client/onlineUpdateInfoForTest"};
    case Environment::Production:
        break;
    }
    // The built-in login of the production network.
    return {settings.loginUrl, false, settings.updateHost + "/Api/Client/onlineUpdateInfo"};
}

void switchTo(Environment environment) {
    const ServerEnvironment chosen = serverEnvironment(environment);
    hall::settings().localNet = chosen.localNet;
    hall::httpModule().setHostUrl(chosen.hostUrl);
    hall::httpModule().initUrlConfig();
    // Another server has other rooms: every game asks for its list again when it is next shown.
    hall::MyRoomConfig().clear();
    hall::MyGameVerManager().setUpdateUrl(chosen.updateUrl);
    // Sent last, so that listeners already find the new host, the cleared rooms and the new update
    // address.
    core::dispatch(hall::message::NetworkSwitched{});
}

void TestToolPopu::initView() {
    onClick("btn_close", [this] { dismiss({.direct = true}); });
    // environment is captured by value, since the click comes after offer has returned.
    const auto offer = [this](std::string_view button, Environment environment) {
        onClick(button, [this, environment] {
            switchTo(environment);
            dismiss({.direct = true});
        });
    };
    offer("btn_local", Environment::Intranet);
    offer("btn_formalTest", Environment::ProductionTest);
    offer("btn_formal", Environment::Production);
}

} // namespace legacy
