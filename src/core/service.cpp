#include "core/service.h"

#include "base/log.h"

namespace core {

ServiceList::~ServiceList() {
    while (!m_entries.empty()) {
        // A service can still be reached by name while it tears itself down.
        try {
            m_entries.back().object.reset();
        } catch (const std::exception& error) {
            // After a fault things may be half made, and the error screen must still be reached.
            base::log::error("while ending a service: {}", error.what());
        }
        m_entries.back().forget();
        m_entries.pop_back();
    }
}

} // namespace core
