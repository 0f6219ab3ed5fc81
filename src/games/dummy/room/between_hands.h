#pragma once

#include "core/object.h"
#include "games/dummy/room/models.h"

namespace dummy {

/// What the table shows between hands: the user's ready panel with its clock, and the count of 3, 2, 1 before a hand.
class BetweenHands : public core::Object {
public:
    explicit BetweenHands(Table& table);

    /// The user has these seconds to say ready.
    void showReady(int seconds);
    /// Said ready, a seated user needs the panel no more: the seat's mark goes when the server confirms it.
    void saidReady();
    void hideReady();
    /// The server starts a hand: 3, 2, 1 and then the start itself, each with its tick; the deal follows the start.
    void countDown();
    /// The deal has come: the count goes, wherever it was.
    void hideCount();

private:
    void showCount(int left);

    Table& m_table;
    core::Timer m_readyClock;
    core::Timer m_startClock;
};

} // namespace dummy
