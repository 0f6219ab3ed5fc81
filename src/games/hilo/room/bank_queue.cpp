/*
 * Turns the server's list of bankers into the lines that a queue shows, and its refusals into
 * notices. The full list and a single joining user both end in order(), which sorts and numbers
 * every line afresh.
 */
#include "games/hilo/room/bank_queue.h"

#include "common/toolkit.h"
#include "games/hilo/protocol/broadcasts.h"
#include "strings/hilo/room.h"

#include <algorithm>

namespace hilo {

namespace {

constexpr int kHouseId = 1;

// Equal chips keep the order in which they came. With the banker at 500 between players at 800 and
// 300, the places read 1, 2, 3 and the numbers 1, 0, 2.
void order(std::vector<QueueEntry>& queue) {
    std::stable_sort(queue.begin(), queue.end(),
                     [](const QueueEntry& a, const QueueEntry& b) { return a.chips > b.chips; });
    int waiting = 0;
    for (std::size_t index = 0; index < queue.size(); ++index) {
        queue[index].place = static_cast<int>(index) + 1;
        queue[index].number = queue[index].banker ? 0 : ++waiting;
    }
}

} // namespace

std::vector<QueueEntry> bankQueue(const GetDealersRsp& reply, std::string_view houseNick) {
    std::vector<QueueEntry> queue;
    for (const ListedPlayer& listed : reply.users) {
        QueueEntry entry{.id = std::max(0, listed.id), .chips = std::max<base::Chips>(0, listed.ante)};
        entry.profile = table::Profile::parse(listed.info).value_or(table::Profile{});
        if (entry.id == kHouseId)
            entry.profile.nick = houseNick;
        // Read before the push and before the sorting: only the server's first entry finds the
        // queue empty, and order() may then move it.
        entry.banker = queue.empty();
        queue.push_back(std::move(entry));
    }
    order(queue);
    return queue;
}

void joinBankQueue(std::vector<QueueEntry>& queue, QueueEntry user) {
    // The first line of the server's list holds the bank, so whoever joins later waits, even if he
    // sorts to the top.
    user.banker = false;
    queue.push_back(std::move(user));
    order(queue);
}

std::optional<std::string> beDealerNotice(BeDealerCode code, base::Chips fee) {
    using namespace strings::hilo;
    switch (code) {
    case BeDealerCode::TooPoor:
        return BE_REQUEST_DEALER_LESS_THAN_5000W(ToolKit::formatChip(fee));
    case BeDealerCode::AlreadyQueued:
        return BE_REQUEST_DEALER_IN_QUEUE.text();
    case BeDealerCode::BelowBanker:
        return BE_REQUEST_DEALER_LESS_THAN_1_5.text();
    case BeDealerCode::QueueFull:
        return BE_REQUEST_DEALER_FULL.text();
    case BeDealerCode::TwoMustCome:
        return OPERATION_TOO_FREQUENT2.text();
    case BeDealerCode::OneMustCome:
        return OPERATION_TOO_FREQUENT1.text();
    default:
        return std::nullopt;
    }
}

} // namespace hilo
