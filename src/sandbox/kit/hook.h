#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace sandbox {

/// Lets a module hear of what another part does. Modules live as long as the server, so nothing is ever removed.
template <class... Args>
class Hook {
public:
    void add(std::function<void(Args...)> listener) { m_listeners.push_back(std::move(listener)); }

    void operator()(Args... args) const {
        for (const auto& listener : m_listeners)
            listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> m_listeners;
};

} // namespace sandbox
