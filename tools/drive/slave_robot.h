#pragma once

#include "drive/hall_driver.h"
#include "games/slave/rules/card.h"

#include <functional>
#include <string>

namespace slave {
class RoomController;
}

namespace sandbox::slave {
class Round;
class SlaveTable;
} // namespace sandbox::slave

namespace drive {

/// A Slave player with a finger. It asks the sandbox only which play a bot would make, then lifts those cards with
/// taps and sweeps over the real hand and taps play, pass or give back, as a person would.
class SlaveRobot {
public:
    explicit SlaveRobot(HallDriver& driver) : m_driver(driver) {}

    /// Onto a seat at a table of the first room, entered as the lobby enters it; the seats come to rest.
    void sitAtATable();

    /// Says ready if asked, and waits for the dealt hand.
    void awaitDeal();

    /// Plays the user's part until the match of two rounds is over and paid. `afterEachMove` runs once the table
    /// has caught up with each of the user's moves. Gives how many moves it tapped.
    int playMatch(const std::function<void()>& afterEachMove = {});

    /// The user's hand of the next deal, wherever he sits; the other hands are dealt at random.
    void stackHand(std::string_view hand);

    /// Plays the user's moves until `holds` on his turn or in the exchange.
    void playUntil(const std::function<bool()>& holds);

    /// The same within the match under way: false once it is over without `holds`.
    bool playUntilInMatch(const std::function<bool()>& holds);

    /// Waits for the deal's cards to land.
    void settle();

    /// One move of the user: the exchange's return, or a play or a pass on his turn, which must have come.
    void move();

    /// What the screen shows otherwise than the sandbox: the hand, the play to beat and each seat's count of cards
    /// while a round is played; the ranks of the rounds and the chips of each seat. Empty when nothing.
    std::string differences();

    /// The differences that last, given the packets on their way a moment to arrive.
    std::string agreement();

    /// A match holds the user, and the table shows it.
    bool inMatch() const;
    bool myTurn() const;
    bool owesReturn() const;
    /// The server plays for the user, who may take his cards back.
    bool playedFor() const;

    ::slave::RoomController& room() const;
    const sandbox::slave::SlaveTable& referee() const;

private:
    void lift(const ::slave::Cards& wanted);
    bool tryLift(const ::slave::Cards& wanted);
    void tapCard(::slave::Card card);
    void play();
    void giveBack();
    /// The server and the client both hold the user's connection.
    bool linked() const;

    HallDriver& m_driver;
    int m_sweeps = 0;
};

} // namespace drive
