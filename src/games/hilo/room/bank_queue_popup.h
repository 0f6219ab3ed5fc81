#pragma once

#include "games/hilo/room/bank_queue.h"
#include "games/hilo/room/popups.h"

namespace hilo {

/// The bank's queue at a banker table: the banker and everyone waiting to take the bank, richest first and numbered
/// by that order, the condition to ask for it, and the button that asks. Each refusal of the server has its notice.
class RoomBeDealerPopu : public hall::Popup<BeDealerArgs> {
public:
    using Arguments = BeDealerArgs;
    using Popup::Popup;

    const std::vector<QueueEntry>& queue() const { return m_queue; }

private:
    void initView(const BeDealerArgs& args) override;
    void askForTheBank();
    void onGetDealers(const GetDealersRsp& reply);
    void onBeDealer(const BeDealerRsp& reply);
    void showQueue();

    base::Chips m_fee = 0;
    std::vector<QueueEntry> m_queue;
};

} // namespace hilo
