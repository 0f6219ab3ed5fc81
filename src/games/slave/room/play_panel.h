#pragma once

#include "core/object.h"
#include "games/slave/room/models.h"

#include <functional>

namespace hall {
class BaseController;
}

namespace slave {

class HandState;
class RoundFlow;

/// The user's buttons at the table: play and pass on his turn, give back in the exchange, take the hand back from
/// the server's play, and the hand's order. They check only what the player can get wrong on the spot; the server
/// judges the play.
class PlayPanel : public core::Object {
public:
    PlayPanel(hall::BaseController& screen, Table& table, HandState& hand, RoundFlow& flow,
              std::function<void()> changed);

    /// From the seats and the hand as they are.
    void show();

    /// The multiplier has risen: it flashes once for each doubling that the rise holds, with its sound.
    void flashTimes(int from, int to);

    /// How many doublings take the multiplier from `from` (1 when below) up to `to` or past it; at least one.
    static int doublings(int from, int to);

    /// The direction of play has changed: the two arrows round the middle of the table spin in twice, half a turn
    /// each time, against the new way.
    void spinPath();

    /// Runs the hand's reorder when the order button answers.
    std::function<void()> reordered;

private:
    void play();
    void pass();
    void giveBack();
    void showTableInfo();
    void showTurn();

    hall::BaseController& m_screen;
    Table& m_table;
    HandState& m_hand;
    RoundFlow& m_flow;
    std::function<void()> m_changed;
};

} // namespace slave
