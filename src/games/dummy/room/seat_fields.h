#pragma once

#include "core/object.h"
#include "games/dummy/room/models.h"

namespace table {
class SeatViews;
}

namespace dummy {

class ActionPanel;
class CardRow;

/// The seat fields that the table follows beyond the seat's own drawing: whose turn it is, the turn clock, and the
/// server's play for the user. Handlers write the fields; what they mean on the screen is said once, here.
class SeatFields : public core::Object {
public:
    SeatFields(Table& table, table::SeatViews& seats, ActionPanel& panel, CardRow& hand);

private:
    void onCurTurn(Player& player, int seconds);
    void onAlarmTime(const Player& player, int seconds);
    void onTrustee(const Player& player, bool on);
    void showTableLight(int seatId, bool on);

    Table& m_table;
    table::SeatViews& m_seats;
    ActionPanel& m_panel;
    CardRow& m_hand;
};

} // namespace dummy
