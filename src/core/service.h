#pragma once

#include "core/object.h"

#include <concepts>
#include <vector>

namespace core {

/// Owns app-wide services: made in order, reached by type while they live, destroyed in reverse.
///
/// A service is an Object or a plain class. Its header gives it its name:
///
///     inline UserData& MyUserData() { return core::service<UserData>(); }
class ServiceList {
public:
    ServiceList() = default;
    ServiceList(const ServiceList&) = delete;
    ServiceList& operator=(const ServiceList&) = delete;
    ~ServiceList();

    /// The service's constructor may use those added before it.
    template <class T, class... Args>
    T& add(Args&&... args) {
        if (s_current<T>)
            throw std::logic_error("a service exists twice");
        if constexpr (std::derived_from<T, Object>) {
            auto object = make<T>(std::forward<Args>(args)...);
            s_current<T> = object.get();
            m_entries.push_back({std::move(object), &forget<T>});
        } else {
            auto holder = make<Holder<T>>(std::forward<Args>(args)...);
            s_current<T> = &holder->value;
            m_entries.push_back({std::move(holder), &forget<T>});
        }
        return *s_current<T>;
    }

    /// The living service of a type, or null.
    template <class T>
    static T* find() {
        return s_current<T>;
    }

private:
    struct Entry {
        Scoped<Object> object;
        void (*forget)();
    };

    template <class T>
    class Holder : public Object {
    public:
        template <class... Args>
        explicit Holder(Args&&... args) : value(std::forward<Args>(args)...) {}

        T value;
    };

    template <class T>
    static void forget() {
        s_current<T> = nullptr;
    }

    template <class T>
    static constinit inline T* s_current = nullptr;

    std::vector<Entry> m_entries;
};

/// Asking for a service that does not exist is a programming fault.
template <class T>
T& service() {
    if (T* found = ServiceList::find<T>())
        return *found;
    throw std::logic_error("use of a service that does not exist");
}

} // namespace core
