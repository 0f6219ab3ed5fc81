#pragma once

#include "core/object.h"

#include <map>
#include <string>
#include <vector>

namespace base {
class Json;
}

namespace core {

/// A member of a named list that somebody else walks and notifies. A model's field has observers of its own: see
/// Property.
class Observer : public Object {
public:
    using List = std::vector<Weak<Observer>>;
    using Lists = std::map<std::string, std::shared_ptr<List>>;

    /// Joins the list "<key>Observers". It stays in a list that it joined earlier, but can no longer leave that one.
    void setOberverInfo(Lists& lists, const std::string& key);

    void cancelObserver();

    virtual void notify(const base::Json& /*value*/) {}

protected:
    void dtor() override;

private:
    std::weak_ptr<List> m_observerTarget;
};

} // namespace core
