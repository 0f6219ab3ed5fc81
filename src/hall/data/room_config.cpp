/*
 * Keeps one shared room list for each game id, with the version its rows came with.
 */
#include "hall/data/room_config.h"

namespace hall {

std::shared_ptr<RoomList> RoomConfig::get(int gameId) const {
    const auto found = m_lists.find(gameId);
    return found == m_lists.end() ? nullptr : found->second;
}

void RoomConfig::refill(int gameId, const base::Json& rows, std::int64_t version) {
    auto list = get(gameId);
    if (!list)
        list = std::make_shared<RoomList>();
    list->clear();
    list->addRecords(rows);
    list->setVersion(version);
    set(gameId, list);
}

bool RoomConfig::isCurrent(int gameId, std::int64_t requiredVersion) const {
    const auto list = get(gameId);
    // A list of version 5 satisfies a required 4 or 5, but not 6. Without a list the answer is
    // false for any version.
    return list && requiredVersion <= list->getVersion();
}

} // namespace hall
