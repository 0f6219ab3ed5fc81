#pragma once

#include "games/dummy/room/card_flights.h"
#include "games/dummy/room/card_view.h"
#include "games/dummy/room/models.h"

#include <functional>
#include <map>
#include <optional>

namespace table {
class SeatViews;
}

namespace dummy {

class TableMelds;

/// Where the cards of a move fly across the table: from the stock, a hand or a seat, into a row, the melds or a seat.
///
/// A move writes the rows and the melds at once; the cards on their way wait hidden in their places, and each shows
/// when its flight lands. A card with no place to start from or to go to shows at once.
class TableFlights {
public:
    using End = CardFlights::End;
    /// Where each card of a move starts, read before the rows change; nothing where the table cannot tell.
    using From = std::function<std::optional<End>(Card)>;

    // How long cards take across the table. The server leaves a move at least a second before the next one.
    static constexpr base::Millis kDiscard{350};
    static constexpr base::Millis kMeld{450};
    static constexpr base::Millis kDeal{300};
    /// Between the cards of one move, so that they leave one after another.
    static constexpr base::Millis kStagger{70};

    TableFlights(Table& table, CardFlights& flights, const CardRow& hand, const table::SeatViews& seats,
                 TableMelds& melds);

    bool flying() const { return m_flights.flying(); }
    /// Everything that flies lands at once.
    void landAll() { m_flights.landAll(); }

    End stock() const;
    /// Where a player who is not the user takes cards from and puts them: the small back beside the portrait.
    std::optional<End> seat(int seatId) const;
    /// The cards of the user's hand where they stand now.
    From fromHand() const;
    static From fromStarts(std::map<std::uint8_t, End> starts);

    /// The cards, already in the row and waiting there, fly in from where `from` says.
    void intoRow(CardRow& row, const CardList& cards, const From& from, base::Millis duration);
    /// The same for cards that wait in the melds of a seat, once the panels are drawn.
    void intoMelds(int ownerSeat, const CardList& cards, const From& from);
    /// Faces and backs that go to a seat and vanish there; `delay` puts the first off.
    void toSeat(int seatId, const CardList& faces, int backs, const From& from, base::Millis delay = {});

private:
    Table& m_table;
    CardFlights& m_flights;
    const CardRow& m_hand;
    const table::SeatViews& m_seats;
    TableMelds& m_melds;
};

} // namespace dummy
