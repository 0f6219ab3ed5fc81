#pragma once

#include "drive/hall_driver.h"
#include "games/dummy/rules/card.h"
#include "sandbox/dummy/round.h"

namespace dummy {
class CardRow;
class RoomController;
} // namespace dummy

namespace drive {

/// A Dummy player with a finger. It asks the sandbox's referee only which move a bot would make, and then makes it
/// with taps on the real screen, as a person would; before each move it drags one card of its hand to another place.
class DummyRobot {
public:
    explicit DummyRobot(HallDriver& driver) : m_driver(driver) {}

    /// From the lobby through the room list to a seat at a table of the first room, the seats come to rest.
    void sitAtATable();
    /// The same, returning as soon as the seat is given, while the portraits still fly.
    void takeASeat();

    /// Logs in and opens a private room of one's own with the room card; its notice of the code is showing.
    void createPrivateRoom();

    /// From wherever the app is, into the private room that the user made or was in while it is open, else into a new
    /// one of his own, with a friend there for company; the app starts again first if it is logged out. A seeded walk
    /// that wanders off its table is brought back this way, whatever the screens it passed on the way look like.
    void backToAPrivateRoom();

    /// The result of the last hand, if it is open: ready for the next, or only closed.
    void goOnFromTheResult();
    void closeTheResult();

    /// Closes the last result, says ready, and waits for the deal.
    void awaitDeal();

    /// Plays the user's turns until the hand is over and paid out. Gives how many moves it tapped.
    int playHand(const std::function<void()>& beforeEachMove = {});

    /// One move of the user's turn, which must have come: the one a bot would make.
    void playMove();

    /// That move of the user's turn, tapped as a person would, once the turn has come.
    void make(const sandbox::dummy::Move& move);

    /// Waits for the cards in the air to land.
    void settle();

    /// What the screen shows otherwise than the referee: the user's hand, the pile, the melds. Empty when nothing.
    std::string differences();

    /// The hand is dealt and not yet over.
    bool inPlay();
    bool myTurn();

    ::dummy::RoomController& room() const;
    const sandbox::dummy::Round* round() const;

private:
    void lift(const ::dummy::CardRow& row, const ::dummy::CardList& wanted);
    void reorder(const ::dummy::CardRow& row);
    void leaveTheResult(std::string_view button);
    void enterPrivateRoom(int code);

    HallDriver& m_driver;
    std::size_t m_drags = 0;
};

} // namespace drive
