#include "games/hilo/room/bank_queue.h"

#include "games/hilo/protocol/broadcasts.h"

#include <algorithm>

namespace hilo {

namespace {

constexpr int kHouseId = 1;

void order(std::vector<QueueEntry>& queue) {
    std::stable_sort(queue.begin(), queue.end(),
                     [](const QueueEntry& a, const QueueEntry& b) { return a.chips > b.chips; });
    for (std::size_t index = 0; index < queue.size(); ++index)
        queue[index].place = static_cast<int>(index) + 1;
}

} // namespace

std::vector<QueueEntry> bankQueue(const GetDealersRsp& reply, std::string_view houseNick) {
    std::vector<QueueEntry> queue;
    for (const ListedPlayer& listed : reply.users) {
        QueueEntry entry{.id = std::max(0, listed.id), .chips = std::max<base::Chips>(0, listed.ante)};
        entry.profile = table::Profile::parse(listed.info).value_or(table::Profile{});
        if (entry.id == kHouseId)
            entry.profile.nick = houseNick;
        entry.banker = queue.empty();
        queue.push_back(std::move(entry));
    }
    order(queue);
    return queue;
}

void joinBankQueue(std::vector<QueueEntry>& queue, QueueEntry user) {
    user.banker = false;
    queue.push_back(std::move(user));
    order(queue);
}

} // namespace hilo
