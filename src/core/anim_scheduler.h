#pragma once

#include "base/time.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace core {

class AnimBase;

/// The animators that have an event to come, earliest first.
///
/// Values are worked out from the clock when someone asks, so a frame costs only the events that fall in it.
class AnimScheduler {
public:
    std::int64_t nextId() { return ++m_lastId; }

    void add(AnimBase& anim, base::Millis due);
    void remove(AnimBase& anim);

    /// Events that are due together come in the order in which their animators were made.
    void fireUntil(base::Millis now);

    /// When the earliest event is due; nothing when none is to come.
    std::optional<base::Millis> nextDue() const {
        return m_queue.empty() ? std::nullopt : std::optional(m_queue.front().due);
    }

    void destroyAll();

private:
    struct Entry {
        base::Millis due;
        std::int64_t id;
        AnimBase* anim;

        bool before(const Entry& other) const { return due != other.due ? due < other.due : id < other.id; }
    };

    void put(std::size_t place, const Entry& entry);
    void settle(std::size_t place, Entry entry);

    // A binary heap in which each animator knows its place, so that a cancelled one leaves nothing behind.
    std::vector<Entry> m_queue;
    std::int64_t m_lastId = 0;
};

} // namespace core
