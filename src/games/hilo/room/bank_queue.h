#pragma once

#include "base/chips.h"
#include "games/hilo/protocol/broadcasts.h"
#include "table/models.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hilo {

/// One line of the banker room's bank queue.
struct QueueEntry {
    int id = 0; ///< 1 is the house
    base::Chips chips = 0;
    table::Profile profile{};
    bool banker = false; ///< the first of the server's list holds the bank
    int place = 0;       ///< the line's, from 1, richest first
    int number = 0;      ///< the waiting player's place in line, from 1; 0 for the banker, whose line shows his mark
};

/// The bank queue as the banker room shows it: every entry of the server's list, the banker first in it, ordered by
/// chips, richest first, and numbered by that order, the banker passed over: those waiting read 1, 2, 3 in the order
/// they stand to take the bank, even behind a banker richer than they are, as the house is. The house
/// bears `houseNick`; a user without readable information has an empty nick and the default portrait.
std::vector<QueueEntry> bankQueue(const GetDealersRsp& reply, std::string_view houseNick);

/// Adds the user, who has just joined, and orders and numbers the queue again.
void joinBankQueue(std::vector<QueueEntry>& queue, QueueEntry user);

/// The notice that answers a request to join the queue; none for a join, and for codes that have no text. `fee` is
/// the least chips that the table asks of a banker.
std::optional<std::string> beDealerNotice(BeDealerCode code, base::Chips fee);

} // namespace hilo
