#pragma once

#include "core/service.h"

namespace hall {

struct Settings;

/// Makes the hall's services in order, over a running kernel, and destroys them in reverse. A start, a restart and
/// every test of the hall begin by building a new one.
///
/// Each service is reached through the function in its own header: MyUserData(), GameSocketMgr(), windowManager().
/// They all exist from the start; the stored ones are loaded when the load screen hands over to the lobby.
class Services {
public:
    explicit Services(const Settings& settings);

private:
    core::ServiceList m_services;
};

} // namespace hall
