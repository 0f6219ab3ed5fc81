#include "core/service.h"

namespace core {

ServiceList::~ServiceList() {
    while (!m_entries.empty()) {
        // A service can still be reached by name while it tears itself down.
        m_entries.back().object.reset();
        m_entries.back().forget();
        m_entries.pop_back();
    }
}

} // namespace core
