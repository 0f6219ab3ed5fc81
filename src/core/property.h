#pragma once

#include "core/callback.h"

#include <utility>

namespace core {

/// A model's field that calls its observers with (new value, old value) on every write, also of an equal value.
///
/// Observers belong to the field, not to its value: a copy starts with none, and assigning is a write.
template <class T>
class Property {
public:
    using Observer = std::function<void(const T& now, const T& before)>;

    Property() = default;
    explicit Property(T value) : m_value(std::move(value)) {}
    Property(const Property& other) : m_value(other.m_value) {}

    Property& operator=(const Property& other) { return *this = other.m_value; }
    Property& operator=(T value) {
        set(std::move(value));
        return *this;
    }

    const T& get() const { return m_value; }

    void set(T value) {
        if (m_written.empty()) {
            m_value = std::move(value);
            return;
        }
        const T before = std::exchange(m_value, value);
        m_written(value, before);
    }

    /// The value, to change in place. That is not a write: no observer hears of it before refresh().
    T& edit() { return m_value; }

    /// Writes the value back, so that every observer shows it.
    void refresh() { set(m_value); }

    /// Observes until the owner is destroyed. It does not call the observer; a second one of the same owner replaces
    /// it.
    void observe(Object& owner, Observer observer) const { m_written.connect(owner, std::move(observer)); }

private:
    T m_value{};
    mutable Signal<const T&, const T&> m_written;
};

} // namespace core

/// Declares a model's field with its getter and its chaining setter: `PROPERTY(Chips, money, Money, 0);`
/// The last argument is the default; `{}` would count as a value, so leave it out for the type's own.
#define PROPERTY(Type, name, Name, ...)                                                                                \
    const Type& get##Name() const {                                                                                    \
        return name.get();                                                                                             \
    }                                                                                                                  \
    auto& set##Name(Type newValue) {                                                                                   \
        name.set(std::move(newValue));                                                                                 \
        return *this;                                                                                                  \
    }                                                                                                                  \
    ::core::Property<Type> name {                                                                                      \
        Type {                                                                                                         \
            __VA_ARGS__                                                                                                \
        }                                                                                                              \
    }

namespace UIEx {

/// Calls back with (new value, old value) at every later write of the field, for as long as the widget lives.
template <class T>
void bind(core::Object& widget, const core::Property<T>& field, typename core::Property<T>::Observer callback) {
    field.observe(widget, std::move(callback));
}

/// Binds, and shows the present value in this one widget at once.
template <class T>
void follow(core::Object& widget, const core::Property<T>& field,
            std::type_identity_t<std::function<void(const T&)>> show) {
    field.observe(widget, [show](const T& now, const T&) { show(now); });
    show(T(field.get()));
}

} // namespace UIEx
