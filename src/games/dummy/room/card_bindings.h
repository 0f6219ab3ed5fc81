#pragma once

#include "core/object.h"
#include "games/dummy/room/card_view.h"
#include "games/dummy/room/models.h"
#include "games/dummy/room/table_flights.h"

namespace table {
class SeatViews;
}

namespace dummy {

class TableMelds;

/// What the card fields of the seats show: the user's hand as dealt or restored and the cards it takes in, a meld just
/// laid and the melds of a snapshot on each seat's panel, and a seat's draw.
///
/// The packet handlers only write those fields. These bindings move the cards between the hand, the pile and the
/// panels, and play the animations and sounds that go with them.
class CardBindings : public core::Object {
public:
    CardBindings(Table& table, CardRow& hand, CardRow& pile, TableMelds& melds, TableFlights& flights,
                 const table::SeatViews& seats);

    /// How long a card that enters the hand takes to slide into its place.
    static constexpr base::Millis kEntry{200};
    /// A draw: the card leaves the stock at once, and lands on another player's card back after this delay.
    static constexpr base::Millis kStockDelay{50};
    static constexpr base::Millis kCoverDelay{100};
    static constexpr base::Millis kDrawMove{250};
    /// How far the stock's top card sinks as it is taken, and how far above the card back it appears.
    static constexpr float kDrawRise = 30;

private:
    void bindSeat(Player& player);
    void showHand(const Player& player, const std::optional<CardList>& cards);
    void takeIn(const Player& player, const CardList& cards);
    void layMeld(const Player& player, const CardList& cards);
    void restoreMelds(const Player& player, const TableRecord& record);
    void playDraw(const Player& player);

    Table& m_table;
    CardRow& m_hand;
    CardRow& m_pile;
    TableMelds& m_melds;
    TableFlights& m_flights;
    const table::SeatViews& m_seats;
};

} // namespace dummy
