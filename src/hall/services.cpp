#include "hall/services.h"

#include "core/state_machine.h"
#include "hall/settings.h"

namespace hall {

Services::Services(const Settings& settings) {
    m_services.add<Settings>(settings);
}

Services::~Services() {
    // Screens use the services while they close.
    core::StateMachine::getInstance().clear();
}

} // namespace hall
