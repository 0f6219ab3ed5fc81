/*
 * Enters an observer in a shared list under a key and takes it out when it is cancelled or
 * destroyed; the observer holds the list weakly, so it does not keep it alive.
 */
#include "core/observer.h"

#include "core/logging.h"

namespace core {

void Observer::setOberverInfo(Lists& lists, const std::string& key) {
    FwLog("添加观察对象 ==================");
    std::shared_ptr<List>& list = lists[key + "Observers"];
    if (!list)
        list = std::make_shared<List>();
    list->emplace_back(*this);
    m_observerTarget = list;
}

void Observer::cancelObserver() {
    // In dtor() this object's own handles are null already.
    const auto isThis = [this](const Weak<Observer>& member) { return !member || member.get() == this; };
    // Members that died earlier go in the same sweep.
    if (const auto list = m_observerTarget.lock(); list && std::erase_if(*list, isThis) > 0)
        FwLog("销毁观察对象 ==================");
}

void Observer::dtor() {
    cancelObserver();
    Object::dtor();
}

} // namespace core
