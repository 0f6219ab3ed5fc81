#pragma once

#include "games/dummy/room/card_flights.h"
#include "games/dummy/room/card_view.h"
#include "games/dummy/room/models.h"

#include <array>
#include <map>
#include <optional>

namespace dummy {

/// The view of a server seat's meld panel on the table's screen.
core::DrawingBase& meldPanelView(core::DrawingBase& screen, int seatId);

/// The melds of the hand, by the server seat of the player who laid them, and the four panels that show them.
///
/// A card on its way to a meld takes its place at once but stays hidden until it lands, so that the panels, the
/// hints and the one-shot knock test always see the table as the server has it.
class TableMelds {
public:
    using Groups = MeldPanel::Groups;

    explicit TableMelds(Table& table) : m_table(table) {}

    const Groups& of(int seatId) const;
    const std::map<int, Groups>& bySeat() const { return m_groups; }
    /// A seat's melds as a snapshot gives them.
    void set(int seatId, Groups groups) { m_groups[seatId] = std::move(groups); }
    void erase(int seatId) { m_groups.erase(seatId); }
    void clear();

    /// A new group on the owner's panel.
    void layDown(const Player& owner, const CardList& cards);
    /// A group that the table does not hold is the server's slip; the snapshot of the next reconnect mends it.
    void depositCard(const MeldTarget& target, const MeldedCard& card);
    /// Every group of every panel, as plain cards.
    MeldList getAllPanelGroups() const;

    /// These cards are flying in: they wait hidden in their places.
    void await(const CardList& cards);
    /// A card has landed and shows wherever it lies.
    void reveal(Card card);
    const CardList& awaited() const { return m_awaited; }

    /// Draws the four panels anew; a card laid off by another player wears the colour of that player's seat.
    void show(Card head);
    /// Where a card of a seat's melds lies on the screen, once the panels are drawn.
    std::optional<CardFlights::End> endOf(int ownerSeat, Card card) const;
    /// The caption of a pick-up, a meld or a lay-off over a group of a seat's panel, numbered from 1.
    void label(int seatId, std::size_t groupNumber, int kind);

    /// The view of a server seat's panel, which stands where the layout puts the panel of the seat's place.
    core::DrawingBase& panelView(int seatId) const;

private:
    void placePanels();

    Table& m_table;
    /// The layout's panel places, by local seat, taken before any panel is moved.
    std::array<std::optional<core::Vec2>, SEAT_COUNT + 1> m_places;
    std::map<int, Groups> m_groups;
    CardList m_awaited;
    CardList m_ownLayOffs; ///< laid off by the owner of the meld
    /// By server seat: how close its panel's rows had to close up, for as long as the table is open.
    std::map<int, float> m_rowSpaces;
    const Groups m_none;
};

} // namespace dummy
