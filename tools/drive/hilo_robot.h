#pragma once

#include "drive/hall_driver.h"
#include "games/hilo/room/models.h"

#include <string>
#include <string_view>

namespace hilo {
class Board;
class DealerController;
class History;
class Payout;
class RoomController;
} // namespace hilo

namespace sandbox::hilo {
class HiloTable;
}

namespace drive {

/// A Hi-Lo player with a finger: it bets by tapping the board and compares the table with the sandbox's. Both rooms
/// stand on one board, so it plays either: the nine-seat room, or a banker table, where the bank's slot is compared
/// too and the unseen players' slot is not.
class HiloRobot {
public:
    explicit HiloRobot(HallDriver& driver) : m_driver(driver) {}

    /// Through the game's room list into the nine-seat room of the first row, and onto a seat.
    void sitAtATable();
    /// Into the first banker table of the sandbox's lower level, asked for as a table of the list, and onto a seat.
    void sitAtABankerTable();

    /// Waits until the sandbox's table is in that part of a round.
    void awaitStatus(::hilo::TableStatus status, Millis patience = 40s);
    /// Waits for the betting of the round after the one under way.
    void awaitBetting();
    /// Waits until the round that is ending has been paid on the seats.
    void awaitPaid();

    /// Taps the chip button, then the area.
    void bet(int chip, std::string_view area);

    /// What the screen shows otherwise than the sandbox: each seat's chips, the user's stakes, the history. Empty when
    /// nothing.
    std::string differences();

    /// The differences that last a moment, long enough for a packet on its way to arrive: a bot may bet just
    /// before the sandbox is asked.
    std::string agreement();

    ::hilo::RoomController& room() const;
    ::hilo::DealerController& dealerRoom() const;
    const sandbox::hilo::HiloTable& referee() const;

private:
    /// What either room shows of the round.
    struct Screen {
        const ::hilo::Table& table;
        const ::hilo::Board& board;
        const ::hilo::History& history;
        const ::hilo::Payout& payout;
        bool settling;
        int roundsPaid;
    };
    Screen screen() const;

    HallDriver& m_driver;
    int m_paidBefore = 0;
};

} // namespace drive
