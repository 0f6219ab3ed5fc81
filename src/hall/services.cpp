/*
 * Builds the hall's services in one fixed sequence. The kernel is prepared first, then the
 * services are added one after another, and the widgets' hooks are connected last. A constructor
 * may use only services added above its own line, so moving a line can break a start.
 */
#include "hall/services.h"

#include "common/sound_players.h"
#include "common/string_tables.h"
#include "core/game_string.h"
#include "core/logging.h"
#include "core/system.h"
#include "hall/bridge/native_event.h"
#include "hall/bridge/read_url.h"
#include "hall/data/models.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/net/socket_mgr.h"
#include "hall/pay/pay.h"
#include "hall/settings.h"
#include "hall/shell/app.h"
#include "hall/shell/login_method.h"
#include "hall/shell/platform.h"
#include "hall/shell/state_change.h"
#include "hall/shell/window_manager.h"
#include "hall/update/game_version_manager.h"
#include "hall/update/update.h"
#include "ui/context.h"

namespace hall {

namespace {

constexpr std::uint32_t kConsoleColor = 0x64ff00;

/// The last of the services, so that the screens close while all the others are still there.
class OpenScreens : public core::Object {
    // Clears the state machine while the services that its screens use are still alive.
    void dtor() override { core::StateMachine::getInstance().clear(); }
};

void setUpKernel() {
    core::DEBUG_MODE = true;
    core::System::setWin32ConsoleColor(kConsoleColor);
    core::GameString::load("string", "zh");
    common::loadStringTables();
}

// The hooks name the effect player and nativeEvent() as owners, so both must exist already.
void connectWidgets() {
    ui::hooks().playClickSound = {common::kEffectPlayer(),
                                  [] { common::kEffectPlayer().play(common::Effects::AudioButtonClick); }};
    ui::hooks().hideEditTextView = {nativeEvent(), [] { nativeEvent().callNativeEvent("hideEditTextView"); }};
}

} // namespace

Services::Services(const Settings& settings) {
    setUpKernel();
    m_services.add<Settings>(settings);
    m_services.add<common::GameMusic>();
    m_services.add<common::GameEffect>();
    m_services.add<NativeEvent>();
    m_services.add<DownAddReadFile>();
    m_services.add<StateChange>();
    addModels(m_services);
    m_services.add<PhpManager>();
    // Reads phpManager() for its argument, so PhpManager has to be added on the line before.
    m_services.add<PlatformManager>(phpManager().getCurrPlatform());

    m_services.add<HttpModule>();
    m_services.add<SocketMgr>();
    m_services.add<LoginMethod>();
    m_services.add<App>();
    m_services.add<Update>();
    m_services.add<Zip>();
    m_services.add<GameVersionManager>();
    // Pay's constructor registers with nativeEvent() and listens for web answers.
    m_services.add<Pay>();
    m_services.add<WindowManager>();
    m_services.add<OpenScreens>();
    connectWidgets();
}

} // namespace hall
