#pragma once

#include "core/object.h"

#include <functional>
#include <map>
#include <type_traits>
#include <typeindex>
#include <vector>

namespace core {

/// Carries events between parts of the program that do not know each other.
///
/// An event is any struct, and its type is its name: a message, a packet or a web answer is declared by the library
/// that needs it.
///
///     core::listen<Logout>(*this, [this](const Logout&) { showLoginFace(); });
///     core::dispatch(Logout{});
class EventDispatcher {
public:
    /// The dispatcher of the running kernel.
    static EventDispatcher& getInstance();

    /// Listens until the owner is destroyed, or the listener that is returned: keep that in a Scoped to stop sooner.
    ///
    /// The function takes the event or nothing. It may return true to keep the event from later listeners. A listener
    /// added during a dispatch hears nothing until the outermost dispatch has ended.
    template <class Event, class Function>
    Object& listen(Object& owner, Function function) {
        return add(typeid(Event), owner, [function = std::move(function)](const void* event) mutable {
            if constexpr (std::is_invocable_v<Function&, const Event&>)
                return claims(function, *static_cast<const Event*>(event));
            else
                return claims(function);
        });
    }

    /// Calls the event's listeners in the order in which they were added; true when one claimed it.
    template <class Event>
    bool dispatch(const Event& event) {
        return deliver(typeid(Event), &event);
    }

private:
    class Listener;
    class Dispatching;
    using Handler = std::function<bool(const void*)>;

    template <class Function, class... Args>
    static bool claims(Function& function, const Args&... args) {
        if constexpr (std::is_void_v<std::invoke_result_t<Function&, const Args&...>>) {
            function(args...);
            return false;
        } else {
            return function(args...);
        }
    }

    Object& add(std::type_index type, Object& owner, Handler handler);
    void enlist(Listener& listener);
    bool deliver(std::type_index type, const void* event);

    std::map<std::type_index, std::vector<Weak<Object>>> m_listeners;
    std::vector<Weak<Object>> m_waiting;
    int m_dispatchDepth = 0;
};

template <class Event, class Function>
Object& listen(Object& owner, Function function) {
    return EventDispatcher::getInstance().listen<Event>(owner, std::move(function));
}

template <class Event>
bool dispatch(const Event& event) {
    return EventDispatcher::getInstance().dispatch(event);
}

} // namespace core
