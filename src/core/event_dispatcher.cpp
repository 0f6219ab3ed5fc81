/*
 * Keeps a list of listeners for each event type and calls them in turn until one claims the event.
 * A listener belongs to the Object that asked for it, and the lists hold weak references, so
 * destroying the owner ends the listening. Listeners added during a dispatch wait in m_waiting
 * until the outermost dispatch ends.
 */
#include "core/event_dispatcher.h"

#include "core/live_count.h"
#include "core/system.h"

namespace core {

/// What the leak checks count listeners by.
struct LiveListener;

class EventDispatcher::Listener : public Object {
public:
    Listener(std::type_index eventType, Handler eventHandler) : type(eventType), handler(std::move(eventHandler)) {}

    const std::type_index type;
    const Handler handler;

private:
    LiveCount<LiveListener> m_live;
};

int System::getListenerNum() {
    return LiveCount<LiveListener>::count();
}

/// Keeps every list in shape while a dispatch walks one, also when a listener throws.
class EventDispatcher::Dispatching {
public:
    explicit Dispatching(EventDispatcher& dispatcher) : m_dispatcher(dispatcher) { ++m_dispatcher.m_dispatchDepth; }
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;

    ~Dispatching() {
        // An inner dispatch ends here, as an outer one may still be walking a list.
        if (--m_dispatcher.m_dispatchDepth > 0)
            return;
        for (const Weak<Object>& listener : std::exchange(m_dispatcher.m_waiting, {})) {
            if (listener)
                m_dispatcher.enlist(static_cast<Listener&>(*listener));
        }
    }

private:
    EventDispatcher& m_dispatcher;
};

Object& EventDispatcher::add(std::type_index type, Object& owner, Handler handler) {
    auto& listener = owner.own<Listener>(type, std::move(handler));
    // Growing the list that deliver() is walking could move its entries and invalidate the loop.
    if (m_dispatchDepth > 0)
        m_waiting.emplace_back(listener);
    else
        enlist(listener);
    return listener;
}

void EventDispatcher::enlist(Listener& listener) {
    auto& listeners = m_listeners[listener.type];
    // Dead entries are dropped here only, when no dispatch is walking the list.
    std::erase_if(listeners, [](const Weak<Object>& entry) { return !entry; });
    listeners.emplace_back(listener);
}

bool EventDispatcher::deliver(std::type_index type, const void* event) {
    const auto found = m_listeners.find(type);
    if (found == m_listeners.end())
        return false;
    const Dispatching dispatching(*this);
    for (const Weak<Object>& listener : found->second) {
        // Tested just before each call, because an earlier listener may have destroyed this one.
        if (listener && static_cast<Listener&>(*listener).handler(event))
            return true;
    }
    return false;
}

} // namespace core
