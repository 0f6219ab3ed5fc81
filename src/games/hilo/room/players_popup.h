#pragma once

#include "games/hilo/protocol/broadcasts.h"
#include "games/hilo/room/popups.h"
#include "table/models.h"

#include <deque>

namespace hilo {

/// A player as the banker room's lists show him: the portrait, the nick and the chips, and his card on a tap. A list
/// opened without a room row, or from the queue, offers no chips to give: the card opens without a present list. A
/// `nickLength` of 0 leaves the nick whole for the row to cut by its width.
void showListedPlayer(core::DrawingBase& row, int id, const table::Profile& profile, base::Chips chips, int nickLength);

/// Everybody at a banker table, three to a line, a page of twelve at a time as the list reaches its end, with the
/// number of players under it. While it is open it follows the table: a player who sits down or stands up, and each
/// round's start, which is when the unseen come and go, have the list asked for again from its top.
class RoomPlayersPopu : public hall::Popup<> {
public:
    using Popup::Popup;

    int shown() const { return m_shown; }
    int total() const { return m_total; }

private:
    void initView() override;
    void askForPage();
    void askAgain();
    void onGetPlayers(const GetPlayersRsp& reply);
    void showCount();

    int m_shown = 0;
    int m_total = 0;
    /// The answers on their way, in order: true for one that lists from the top.
    std::deque<bool> m_asked;
};

} // namespace hilo
