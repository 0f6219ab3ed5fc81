#pragma once

#include "base/time.h"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace core {

using base::Millis;

class Object;

/// The weak handles' books. Each object that a handle has been made of holds a place here, and the place counts the
/// lives spent in it: a handle remembers its object's place and life, and is null once the place counts another.
/// Checking one reads a small table that stays in the cache, where a shared flag would be an allocation of its own,
/// away from everything else, for each object.
///
/// Objects live on the frame loop's thread only, so the books need no lock.
class Lives {
public:
    struct Ticket {
        std::uint32_t place = 0;
        std::uint32_t life = 0;
    };

    static bool current(Ticket ticket) { return s_lives[ticket.place] == ticket.life; }
    static std::uint32_t life(std::uint32_t place) { return s_lives[place]; }

    /// A place for a living object.
    static Ticket enter();

    /// The object of the place has died: its handles are null from now on, and another may have the place.
    static void leave(std::uint32_t place);

private:
    static constinit inline std::vector<std::uint32_t> s_lives;
    static constinit inline std::vector<std::uint32_t> s_free;
};

/// Refers to an object without keeping it: null from the moment the object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T& object) : Weak(&object) {}
    Weak(T* object) {
        if (object && object->alive()) {
            m_object = object;
            m_ticket = object->lifeTicket();
        }
    }

    template <std::derived_from<T> Derived>
    Weak(const Weak<Derived>& other) : Weak(other.get()) {}

    T* get() const { return m_object && Lives::current(m_ticket) ? m_object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }

    /// Using a handle whose object is gone is a programming fault: it throws, and so ends in the error screen.
    T& operator*() const {
        if (T* object = get())
            return *object;
        throw std::logic_error("use of a destroyed object");
    }

    friend bool operator==(const Weak& left, const Weak& right) { return left.get() == right.get(); }

private:
    T* m_object = nullptr;
    Lives::Ticket m_ticket;
};

/// A field for one object at a time: what it holds is destroyed when it is replaced, reset or dropped.
///
/// The object still has an owner, and goes with that owner if that comes first:
///
///     m_bubble = own<ChatBubble>(text);    // the last bubble goes now, this one with `this` at the latest
template <class T>
class Scoped : public Weak<T> {
public:
    Scoped() = default;
    Scoped(T& object) : Weak<T>(object) {}
    Scoped(Scoped&& other) noexcept : Weak<T>(other.release()) {}
    ~Scoped() { reset(); }

    template <std::derived_from<T> Derived>
    Scoped(Scoped<Derived>&& other) : Weak<T>(other.release()) {}

    Scoped& operator=(Scoped&& other) noexcept {
        Scoped previous(std::move(*this));
        Weak<T>::operator=(other.release());
        return *this;
    }

    void reset() {
        if (T* object = release())
            object->destroy();
    }

    /// Lets go of the object without destroying it.
    T* release() { return std::exchange<Weak<T>>(*this, {}).get(); }
};

/// An object that has no owner yet, on its way from make() to own() or addChild(); or the root of a tree of owners.
///
/// As a field of an Object it would be destroyed late, with the memory. Use own() and Scoped there.
template <class T>
class [[nodiscard]] Owned : public Scoped<T> {
public:
    Owned() = default;
    Owned(std::nullptr_t) {}
    explicit Owned(T& object) : Scoped<T>(object) {}

    template <std::derived_from<T> Derived>
    Owned(Owned<Derived>&& other) : Scoped<T>(std::move(other)) {}
};

/// A pending call. Resetting or replacing it cancels the call; it is false once a single call has been made.
using Timer = Scoped<Object>;

template <class T, class... Args>
Owned<T> make(Args&&... args);

/// The base of everything that can be deleted inside its own callback.
///
/// destroy() takes effect at once for everyone who could notice: alive() is false, weak handles are null, callbacks
/// are silent, dtor() has run and what the object owned is destroyed too. The memory stays until collectGarbage(),
/// between frames, so a call that is still on the stack returns through valid fields.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    bool alive() const { return m_alive; }

    /// Ends the object's life, whoever owns it. A second call does nothing.
    void destroy();

    /// Makes an object that is destroyed with this one at the latest.
    template <class T, class... Args>
    T& own(Args&&... args) {
        T* object = new T(std::forward<Args>(args)...);
        static_cast<Object*>(object)->markOnHeap();
        adopt(*object);
        return *object;
    }

    template <class T>
    T& own(Owned<T> object) {
        T& owned = *object;
        adopt(*object.release());
        return owned;
    }

    /// Wraps a callback that is handed to code outside this tree of owners: it does nothing once this object is gone.
    template <class Function>
    auto guard(Function function) {
        return [self = Weak<Object>(*this), function = std::move(function)](auto&&... args) mutable {
            if (self)
                function(std::forward<decltype(args)>(args)...);
        };
    }

    /// Calls once after the delay, unless the timer or this object goes first.
    [[nodiscard]] Timer after(Millis delay, std::function<void()> action);

    /// Calls at the end of every period, at most once a frame, until the timer or this object goes.
    [[nodiscard]] Timer every(Millis period, std::function<void()> action);

    /// after() for a call that nobody needs to cancel.
    void later(Millis delay, std::function<void()> action);

protected:
    /// Tear-down that others can notice. It runs at destroy(), while what the object owns is still alive; an override
    /// ends by calling its base's, so the most derived class goes first.
    virtual void dtor() {}

    /// Takes an object from its present owner, if it has one. A dead object destroys what it is given.
    void adopt(Object& object);

    /// Takes this object from its owner; the caller must find it another or wrap it in an Owned.
    void disown();

private:
    template <class T>
    friend class Weak;
    template <class T, class... Args>
    friend Owned<T> make(Args&&... args);
    friend void collectGarbage();

    Lives::Ticket lifeTicket() const;
    void markOnHeap();
    void markDead();
    void bury();
    void destroyOwned();

    // What an object owns is a list through the owned objects, newest first. The dead wait in one through m_older.
    Object* m_owner = nullptr;
    Object* m_newestOwned = nullptr;
    Object* m_older = nullptr;
    Object* m_newer = nullptr;
    static constexpr std::uint32_t kNoPlace = UINT32_MAX;
    mutable std::uint32_t m_lifePlace = kNoPlace; // in Lives, once a handle has been made of the object
    bool m_alive = true;
    bool m_onHeap = false;
};

template <class T, class... Args>
Owned<T> make(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    static_cast<Object*>(object)->markOnHeap();
    return Owned<T>(*object);
}

/// Frees the memory of destroyed objects. Only the frame loop calls it, when none of their code is on the stack.
void collectGarbage();

/// How many objects have been made and not destroyed.
std::size_t liveObjectCount();

} // namespace core
