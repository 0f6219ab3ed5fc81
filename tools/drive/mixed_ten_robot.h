#pragma once

#include "drive/hall_driver.h"

#include <functional>
#include <optional>
#include <string>

namespace mixed_ten {
class RoomController;
}

namespace sandbox::mixed_ten {
class MixedTenTable;
class Round;
} // namespace sandbox::mixed_ten

namespace drive {

/// A Mixed Ten player with a finger: it draws by tapping the new pile or the top discard, throws a card by tapping
/// it and the discard button or by dragging it above the line, and declares a win with the win button. Which move
/// it makes, it asks the sandbox's bots; whether the screen agrees, it asks the sandbox's referee.
class MixedTenRobot {
public:
    explicit MixedTenRobot(HallDriver& driver) : m_driver(driver) {}

    /// Into the first room and onto a seat. While the lobby lists the game closed, the room is entered as the lobby
    /// will enter it.
    void sitAtATable();

    /// The first room's screen, following a friend when one is named; nothing is waited for past the screen.
    void openTheFirstRoom(std::optional<int> friendId = {});
    /// Into the first room, as sitAtATable() goes, but only until the user has a seat: the seats may still be moving.
    void enterTheFirstRoom();

    /// From the lobby: creates a private room through the private rooms popup, which fetches the game first if it is
    /// not installed, and closes the news of its code, unless told to leave it open. Gives the code. The invitation
    /// list opens next.
    int createPrivateRoom(bool closeTheNews = true);

    /// In a private room, with the invitation list open: invites the first friend who can be invited, closes the
    /// list and waits for the friend to sit down. Gives his id.
    int inviteAFriend();

    /// Waits for the next hand that deals the user in.
    void awaitDeal(Millis patience = 60s);

    /// Plays the user's turns until the hand is over and its chips have landed.
    void playHand(Millis patience = 120s);

    /// Waits for the user's turn, and draws and discards (or wins) as a bot would. False when the hand ended first.
    bool playTurn(Millis patience = 60s);

    /// Waits for the game over of the hand being played, and the chips to land.
    void awaitHandOver(Millis patience = 60s);

    /// What the screen shows otherwise than the sandbox: the user's hand, the discard pile, the wild card and the
    /// turn's buttons. Empty when nothing.
    std::string differences();
    /// Each seat's chips as shown against the wallets, between hands.
    std::string chipDifferences();

    /// The differences that last a few frames, long enough for a packet on its way.
    std::string agreement();

    /// Cards or chips are still moving on the screen.
    bool moving() const;
    /// Waits until nothing moves.
    void settle();

    ::mixed_ten::RoomController& room() const;
    const sandbox::mixed_ten::MixedTenTable& referee() const;
    const sandbox::mixed_ten::Round* round() const;

    int hands() const { return m_hands; }

    /// Waits until no hand is being played.
    void awaitBetweenHands(Millis patience = 60s);

    /// In a private room: opens the running bill from its button, reads the cost on the player's line, and puts the
    /// bill away again.
    std::string billedCost(int uid);

    /// In a private room: leaves by the menu's leave entry, and waits for the last bill that it asks for. Gives the
    /// money that the bill shows.
    std::string leaveForTheLastBill();

    /// Leaves by the menu's leave entry in the middle of a hand, through the warning that the hand is lost.
    void leaveInTheMiddleOfAHand();

    /// Every other move throws by a drag rather than by the button.
    bool dragSometimes = true;

    /// While it holds, playTurn() stops waiting and returns false.
    std::function<bool()> stopWhen;

private:
    std::string buttonDifferences();
    bool myTurn() const;
    bool takeBackTheHand();
    void draw();
    void discardOrWin();

    HallDriver& m_driver;
    int m_hands = 0;
    int m_moves = 0;
};

} // namespace drive
