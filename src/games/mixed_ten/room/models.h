#pragma once

#include "games/mixed_ten/protocol/snapshots.h"
#include "games/mixed_ten/rules/pairs.h"
#include "table/table.h"

// Packet handlers write these fields, and the widgets that are bound to them redraw. Every write is heard, also of an
// equal value, so writing a field again replays its effect.
namespace mixed_ten {

using base::Chips;

/// The user's place on the screen once seated: the middle of the five, at the foot of the table.
constexpr int MY_LOCAL_SEAT_ID = 3;

/// At most so many cards of the discard pile show, the newest last.
constexpr std::size_t MAX_DIS_CARD = 6;

class Player : public table::Player {
public:
    PROPERTY(bool, inAnim, InAnim, false);    ///< Writing true slides the user's own seat in.
    PROPERTY(std::optional<Chips>, win, Win); ///< Floats over the seat for a moment.
    PROPERTY(int, timeAnim, TimeAnim, 0);     ///< Seconds above 0 run this seat's turn ring; 0 stops it.
    PROPERTY(int, waitBegin, WaitBegin, 0);   ///< 1: plays this hand; 0: waits for the next.
    PROPERTY(bool, winAnim, WinAnim, false);  ///< Writing true plays the head's win.

    /// Keeps the play status and the head's win, which belong to the seat's hand rather than to its player.
    void clear() override;
};

/// What lies in the middle of the table, and the user's own switches.
class OnlineData {
public:
    PROPERTY(int, remaincards, Remaincards, 0); ///< In the new pile; 0 shows it empty.
    PROPERTY(CardList, discards, Discards);     ///< The pile's cards in sight, oldest first.
    PROPERTY(bool, disBtnEnable, DisBtnEnable, false);
    PROPERTY(bool, remainBtnEnable, RemainBtnEnable, false);
    PROPERTY(Chips, totalChip, TotalChip, 0);      ///< In the pot; hidden at 0.
    PROPERTY(bool, outChecked, OutChecked, false); ///< Leave once this hand is over.
    PROPERTY(bool, trustee, Trustee, false);       ///< The server plays for the user.
};

/// The part of the pile that shows: all of it up to six cards, then the newest six.
CardList visibleDiscards(const CardList& pile);

class Table : public table::TableOf<Player> {
public:
    Table(hall::BaseController& controller, const hall::RoomEntry& entry)
        : TableOf(controller, entry, kGameId, SEAT_COUNT, MY_LOCAL_SEAT_ID) {}

    OnlineData onlineData;

    // Of the hand being played.
    std::optional<Card> wildCard;  ///< named by the deal
    int currentSeatId = 0;         ///< whose turn it is; 0 for nobody's
    std::optional<Chips> baseChip; ///< the stake that each player pays into the pot, from the login

    Wild wild() const { return wildCard ? Wild(wildCard->value()) : Wild(); }
};

} // namespace mixed_ten
