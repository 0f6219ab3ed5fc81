#pragma once

#include "core/object.h"
#include "games/dummy/room/models.h"

#include <string>

namespace table {
class SeatViews;
}

namespace dummy {

/// What the table shows between hands: the user's ready panel with what a point is worth here, and the count of 3, 2,
/// 1 before a hand. The seconds left to say ready are counted on the user's seat, as on everybody's.
class BetweenHands : public core::Object {
public:
    BetweenHands(Table& table, table::SeatViews& seats);

    /// The user has these seconds to say ready: the panel opens, once no result covers the table, and the user's seat
    /// counts them down.
    void showReady(int seconds);
    /// The result is gone: a seated user who has not said ready sees the panel again, the seat's count going on.
    void resultClosed();
    /// Said ready, a seated user needs the panel no more: the seat's mark goes when the server confirms it.
    void saidReady();
    void hideReady();
    /// The server starts a hand: 3, 2, 1 and then the start itself, each with its tick; the deal follows the start.
    void countDown();
    /// The deal has come: the count goes, wherever it was.
    void hideCount();

private:
    void showPanel();
    void remindIfCovered();
    bool covered() const;
    int secondsLeft() const;
    void showCount(int left);

    Table& m_table;
    table::SeatViews& m_seats;
    core::Timer m_startClock;
    core::Timer m_reminder;
    core::Timer m_uncovered;
    std::string m_reminderText; ///< the reminder on show, until it has gone
    base::Millis m_readyBy{};
};

} // namespace dummy
