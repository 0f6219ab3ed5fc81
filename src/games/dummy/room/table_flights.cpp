/*
 * Works out where each card of a move starts and ends, and hands the flights to CardFlights. The
 * caller takes the starts first, as a lookup by card, then changes the rows or melds, and then
 * asks for the flights. Flights into a row or a meld uncover the waiting card on landing, while
 * those to a seat have nothing to uncover.
 */
#include "games/dummy/room/table_flights.h"

#include "games/dummy/room/table_melds.h"
#include "table/seat_views.h"

namespace dummy {

namespace {

/// The height of the card back beside a portrait.
constexpr float kSeatCardHeight = 58;

} // namespace

TableFlights::TableFlights(Table& table, CardFlights& flights, const CardRow& hand, const table::SeatViews& seats,
                           TableMelds& melds)
    : m_table(table), m_flights(flights), m_hand(hand), m_seats(seats), m_melds(melds) {}

TableFlights::End TableFlights::stock() const {
    return CardFlights::endOf(m_table.screen.find("btn_remain_cards/img_remain_cards").getScreenRect());
}

std::optional<TableFlights::End> TableFlights::seat(int seatId) const {
    const core::DrawingBase* seat = m_seats.viewOf(seatId);
    if (!seat)
        return {};
    // The back counts only while it is visible. Otherwise the flight meets the middle of the seat,
    // at the height of such a back.
    if (const auto* back = seat->getChildByName("img_cover"); back && back->getVisible())
        return CardFlights::endOf(back->getScreenRect());
    const core::Rect rect = seat->getScreenRect();
    return End{{rect.x + rect.width / 2, rect.y + rect.height / 2}, kSeatCardHeight};
}

TableFlights::From TableFlights::fromHand() const {
    // Read at once: the row is about to change.
    std::map<std::uint8_t, End> starts;
    // A card without a place in the row is left out of the map, so the lookup later gives nothing
    // for it.
    for (const Card card : m_hand.cards()) {
        if (const auto rect = m_hand.rectOf(card))
            starts[card.byte] = CardFlights::endOf(*rect);
    }
    return fromStarts(std::move(starts));
}

TableFlights::From TableFlights::fromStarts(std::map<std::uint8_t, End> starts) {
    // The lookup owns the map, so it stays valid after the rows have changed.
    return [starts = std::move(starts)](Card card) -> std::optional<End> {
        const auto found = starts.find(card.byte);
        return found == starts.end() ? std::nullopt : std::optional<End>(found->second);
    };
}

void TableFlights::intoRow(CardRow& row, const CardList& cards, const From& from, base::Millis duration) {
    base::Millis delay{};
    for (const Card card : cards) {
        const auto start = from(card);
        const auto rect = row.rectOf(card);
        // The card already waits hidden in the row, so it must arrive even without a flight. It
        // takes no turn in the stagger: if the second of three cannot fly, the third leaves at 70
        // ms.
        if (!start || !rect) {
            row.arrive(card);
            continue;
        }
        // The landing callback keeps a reference to the row, which must outlive the flight.
        m_flights.launch({.face = card,
                          .from = *start,
                          .to = CardFlights::endOf(*rect),
                          .duration = duration,
                          .delay = delay,
                          .landed = [&row, card] { row.arrive(card); }});
        delay += kStagger;
    }
}

void TableFlights::intoMelds(int ownerSeat, const CardList& cards, const From& from) {
    base::Millis delay{};
    for (const Card card : cards) {
        const auto start = from(card);
        const auto end = m_melds.endOf(ownerSeat, card);
        if (!start || !end) {
            m_melds.reveal(card);
            continue;
        }
        m_flights.launch({.face = card,
                          .from = *start,
                          .to = *end,
                          .duration = kMeld,
                          .delay = delay,
                          .landed = [&melds = m_melds, card] { melds.reveal(card); }});
        delay += kStagger;
    }
}

void TableFlights::toSeat(int seatId, const CardList& faces, int backs, const From& from, base::Millis delay) {
    const auto end = seat(seatId);
    if (!end)
        return;
    // Faces and backs share one running delay: two faces and a back leave 0, 70 and 140 ms after
    // the given delay. Each flies for 300 * 4 / 3 = 400 ms.
    const auto launch = [&](std::optional<Card> face, std::optional<End> start) {
        if (!start)
            return;
        m_flights.launch(
            {.face = face, .from = *start, .to = *end, .duration = kDeal * 4 / 3, .delay = delay, .landed = {}});
        delay += kStagger;
    };
    for (const Card card : faces)
        launch(card, from(card));
    // Backs have no card to look up, so `from` is asked with a default Card; where it gives
    // nothing for that, no back flies.
    for (int back = 0; back < backs; ++back)
        launch(std::nullopt, from(Card{}));
}

} // namespace dummy
