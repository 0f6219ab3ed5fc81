#pragma once

#include "core/service.h"
#include "hall/data/data_list.h"

#include <map>
#include <memory>

namespace hall {

/// One room of a game as the web API lists it: a row of numbers that the game's package gives their meaning.
class Room {
public:
    PROPERTY(base::Json, data, Data);

    void init(const base::Json& row) { setData(row); }

    /// Counts from 1, where every game has the room level. A missing column is 0.
    std::int64_t column(std::size_t number) const { return getData()[number - 1].asInt64(); }
};

/// Its version is the `configVersion` that came with the rows.
using RoomList = DataList<Room>;

/// The room lists by game id. They outlast a logout.
class RoomConfig {
public:
    void set(int gameId, std::shared_ptr<RoomList> roomList) { m_lists[gameId] = std::move(roomList); }

    /// Null until the game's rooms have arrived.
    std::shared_ptr<RoomList> get(int gameId) const;

    void clear() { m_lists.clear(); }

    /// Refills the game's list in place, so that whoever holds it sees the new rows.
    void refill(int gameId, const base::Json& rows, std::int64_t version);

    /// Whether the game has a list of that version or a later one.
    bool isCurrent(int gameId, std::int64_t requiredVersion) const;

private:
    std::map<int, std::shared_ptr<RoomList>> m_lists;
};

inline RoomConfig& MyRoomConfig() {
    return core::service<RoomConfig>();
}

} // namespace hall
