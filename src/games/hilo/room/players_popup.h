#pragma once

#include "games/hilo/protocol/broadcasts.h"
#include "games/hilo/room/popups.h"
#include "table/models.h"

namespace hilo {

/// A player as the banker room's lists show him: the portrait, the nick and the chips, and his card on a tap. A list
/// opened without a room row, or from the queue, offers no chips to give: the card opens without a present list.
void showListedPlayer(core::DrawingBase& row, int id, const table::Profile& profile, base::Chips chips, int nickLength);

/// Everybody at a banker table, three to a line, a page of twelve at a time as the list reaches its end, with the
/// number of players under it.
class RoomPlayersPopu : public hall::Popup<> {
public:
    using Popup::Popup;

    int shown() const { return m_shown; }
    int total() const { return m_total; }

private:
    void initView() override;
    void askForPage();
    void onGetPlayers(const GetPlayersRsp& reply);
    void showCount();

    int m_shown = 0;
    int m_total = 0;
    bool m_asking = false;
};

} // namespace hilo
