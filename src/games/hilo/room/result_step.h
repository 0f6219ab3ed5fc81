#pragma once

#include "games/hilo/room/models.h"

namespace hall {
class BaseController;
}

namespace hilo {

/// The last step of a round on the table: the seats' labels, the user's result popup, his best records, the sound and
/// the coins of a win, the share of three wins in a row, and his experience with its level.
class ResultStep : public core::Object {
public:
    ResultStep(Table& table, hall::BaseController& room);

    /// `settled` is the user's result as a server that settles the round itself names it, in place of what his bets
    /// came to: the banker room's bank pays no more than it holds.
    void show(const GameEnd& end, std::optional<Chips> settled = std::nullopt);
    /// The banker's own result: what the bank won or lost this round, with his records, sound and share. He is not
    /// offered the share of three wins in a row.
    void showBankers(Chips net);

    /// The result of a round that ended while the user was away, as the server tells it when he is back: the popup
    /// alone, since the records and the experience went with the round's end.
    void showMissed(Chips net);

    /// The user's winning rounds in a row, for the share.
    int winTimes() const { return m_winTimes; }

private:
    void showMine(const EndSeat& mine, std::optional<Chips> settled);
    void showNet(Chips net, bool asBanker);
    void offerShare(bool asBanker);

    Table& m_table;
    hall::BaseController& m_room;
    int m_winTimes = 0;
};

} // namespace hilo
