#pragma once

#include "hall/shell/game_window.h"

#include <string>

namespace legacy {

/// One of the three server environments that the switcher offers.
struct ServerEnvironment {
    std::string hostUrl;   ///< the web login
    bool localNet = false; ///< the test network: "&demo=1" on every web body
    std::string updateUrl; ///< the version queries
};

enum class Environment { Intranet, ProductionTest, Production };

/// The environment's addresses, from the hosts of this run's settings.
ServerEnvironment serverEnvironment(Environment environment);

/// Points this run at the environment: the next login, web body and version query. Nobody is logged in again and
/// the hall socket stays as it is; a restart reads the settings anew and forgets the choice.
void switchTo(Environment environment);

/// Tag 100, from the lobby's debug button, which shows only on the test network.
class TestToolPopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override;
};

} // namespace legacy
