#pragma once

#include "core/object.h"
#include "games/dummy/room/card_view.h"
#include "games/dummy/room/models.h"
#include "games/dummy/room/table_flights.h"

#include <functional>
#include <map>
#include <vector>

namespace table {
class SeatViews;
}

namespace ui {
class Image;
}

namespace dummy {

class ActionPanel;
class TableMelds;

/// The moves of a hand as the server tells them: whose turn it is and the clock around that seat, each draw, pick-up,
/// meld, lay-off and discard with its flights, scores and caption, the knocks and the tokens.
///
/// Every broadcast writes the rows, the melds and the seats at once; the cards on their way wait hidden in their
/// places, so a snapshot after a reconnect and a move that was watched end in the same picture.
class HandMoves : public core::Object {
public:
    HandMoves(Table& table, CardRow& hand, CardRow& pile, TableMelds& melds, TableFlights& flights, ActionPanel& panel,
              table::SeatViews& seats);

    /// Heard after each move has written the table, for the rest of the screen to follow.
    std::function<void()> changed;

    void onBroadcastCurrentPlayer(const TurnBegun& turn);
    /// The seat whose turn it is; 0 between turns.
    int turnSeat() const { return m_turnSeat; }
    /// A one-shot knock is still being laid out.
    bool replaying() const;
    /// The hand is over: a replay under way stops where it is, and no clock runs.
    void clear();
    /// A card comes onto the end of the pile: it slides in and is heard.
    void addDisCard(Card card);
    /// The same for a byte as the server sends it, which names no card at 0 or below.
    void addDisCardByValue(Card cardByte);

private:
    using End = TableFlights::End;
    using From = TableFlights::From;

    void setTurnTime(Player* mover, int seconds);
    void onBcFromNew(const Drew& drew);
    /// The user's hand takes these cards in, if the user has a seat.
    void onInCard(const CardList& cards);
    void onBcFromDis(const PickedUp& picked);
    void onBroadcastMakeUpCard(const Melded& melded);
    void onBroadcastDepositCard(const LaidOff& laid);
    void onBroadcastDiscard(const Discarded& discarded);
    void onBroadcastKnock(const Knocked& knocked);
    void onBroadcastOnceKnock(const OneShotKnocked& knock);
    /// Calls `func` once after `delayTime`, unless the hand ends first; a call still pending under the same
    /// `sequence` is dropped for it.
    void delayRun(base::Millis delayTime, int sequence, std::function<void()> func);
    void onBroadcastFlowerCard(const TokenScored& token);
    void playKnock(const Player& knocker);
    void centreOnPanel(core::DrawingBase& burst, int seatId);
    /// Tells everybody in the middle of the table that the stock has run out.
    void playNoNewCardAnim();
    void setCardNumber(Player* player, int count);
    /// What every meld and lay-off ends with: the mover's cards and turn time, and a redraw.
    void meldMoveDone(Player* mover, int cardNumber, int turnSeconds);
    void takeFromHand(const CardList& cards);

    Table& m_table;
    CardRow& m_hand;
    CardRow& m_pile;
    TableMelds& m_melds;
    TableFlights& m_flights;
    ActionPanel& m_panel;
    table::SeatViews& m_seats;
    /// The delayed calls by their sequence number.
    std::map<int, core::Timer> m_delayed;
    ui::Image* m_noCardTips = nullptr;
    core::Timer m_noCardTipsClock;
    int m_turnSeat = 0;
};

} // namespace dummy
