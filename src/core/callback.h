#pragma once

#include "core/object.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace core {

template <class Signature>
class Callback;

/// A function tied to an owner: silent once the owner is gone, and safe to replace or drop while it runs.
///
///     button.setOnClick({*this, [this] { close(); }});
template <class Result, class... Args>
class Callback<Result(Args...)> {
public:
    using Function = std::function<Result(Args...)>;

    Callback() = default;
    Callback(Object& owner, Function function)
        : m_owner(owner), m_function(function ? std::make_shared<Function>(std::move(function)) : nullptr) {}

    explicit operator bool() const { return m_function && m_owner; }
    bool belongsTo(const Object& owner) const { return m_owner.get() == &owner; }

    /// A silent callback gives the result type's default.
    Result operator()(Args... args) const {
        if (!*this)
            return Result();
        const auto running = m_function;
        return (*running)(std::forward<Args>(args)...);
    }

private:
    Weak<Object> m_owner;
    std::shared_ptr<const Function> m_function;
};

/// Any number of callbacks, one for each owner, called in the order in which the owners first connected.
template <class... Args>
class Signal {
public:
    using Listener = Callback<void(Args...)>;

    /// Connecting the same owner again replaces its function and keeps its place.
    void connect(Object& owner, typename Listener::Function function) {
        std::erase_if(m_listeners, [](const Listener& listener) { return !listener; });
        for (Listener& listener : m_listeners) {
            if (listener.belongsTo(owner)) {
                listener = {owner, std::move(function)};
                return;
            }
        }
        m_listeners.emplace_back(owner, std::move(function));
    }

    bool empty() const { return m_listeners.empty(); }

    /// Listeners may connect others, destroy owners or free this signal: the call walks a copy.
    void operator()(Args... args) const {
        for (const Listener& listener : std::vector(m_listeners))
            listener(args...);
    }

private:
    std::vector<Listener> m_listeners;
};

} // namespace core
