#pragma once

#include "core/object.h"
#include "games/hilo/protocol/snapshots.h"

#include <deque>

namespace core {
class DrawingBase;
}

namespace hilo {

/// The strip of the last rounds' dice, the newest first, each with its total and whether it was small, eleven or big.
class History : public core::Object {
public:
    static constexpr std::size_t kShown = 8;

    explicit History(core::DrawingBase& strip) : m_strip(strip) {}

    /// The server's list, the oldest first, in place of what shows.
    void replace(const std::vector<PastThrow>& throws);
    void add(const Dice& dice);

    /// The newest first.
    const std::deque<Dice>& throws() const { return m_throws; }

private:
    void show();

    core::DrawingBase& m_strip;
    std::deque<Dice> m_throws;
};

} // namespace hilo
