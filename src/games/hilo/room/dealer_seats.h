#pragma once

#include "common/image_number.h"
#include "games/hilo/room/models.h"
#include "table/seat_views.h"

// The banker room's nine slots. They are not the server's seats: 1 to 6 show the seats of the table, 7 is the user
// wherever he sits, 8 the banker, and 9 stands for every player who has no seat on the screen and is never drawn.
namespace hilo {

constexpr int MY_SEAT_ID = 7;
constexpr int DEALER_SEAT_ID = 8;
constexpr int OHTERS_SEAT_ID = 9;
constexpr int DEALER_SLOTS = 9;

constexpr bool isVisibleSeat(int seatId) {
    return seatId >= 1 && seatId <= DEALER_SEAT_COUNT;
}

/// The slot that shows the server's seat: 7 for the user's own (`mySeat`), 9 for the places above the six seats,
/// the seat itself for the six, and 0, none, for a seat below 1.
constexpr int getLocalSeatId(int seatId, int mySeat) {
    if (seatId <= 0)
        return 0;
    if (seatId == mySeat)
        return MY_SEAT_ID;
    return seatId > DEALER_SEAT_COUNT ? OHTERS_SEAT_ID : seatId;
}

/// The banker room's seat: the Hi-Lo seat, facing the board from its column.
table::SeatViews::Setup dealerSeatSetup();

/// Three slots down each side of the board, the user's in the bottom bar, the banker's at the head of the table
/// beside the croupier, and the others' hidden behind the players' button.
core::Vec2 dealerSeatPlace(core::Size screen, int slot);

/// The user's chips in the banker room's bar.
common::CharacterMap dealerBarDigits();

/// What only a banker-room slot shows: the user's chips in the bottom bar, the banker's nick and chips in his bar at
/// the head of the table, the banker's mark, and no trace of slot 9. The banker's mark is his badge's picture while he
/// wears one that has arrived, else the bank's star.
void showDealerSeat(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player, int slot,
                    const std::string& badge = {});

} // namespace hilo
