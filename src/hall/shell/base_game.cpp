/*
 * Turns the hall's stored room list into GameRoom records and leads the player into a game's lobby
 * or room. Each way in names its screens through the game's overrides first and changes state
 * after, so the new state finds its screen set. Room choice depends on initRoom() having found a
 * list; before that, the lookups find nothing.
 */
#include "hall/shell/base_game.h"

#include "hall/data/room_config.h"
#include "hall/data/user_data.h"

#include <algorithm>

namespace hall {

namespace {

constexpr std::size_t kLevelColumn = 1;

// The row is copied first because column() reads from it. Columns count from 1, so an ante column
// of 3 reads row[2], and a column left at 0 reads as 0.
GameRoom readRoom(const Room& listed, const BaseGame::Columns& columns) {
    GameRoom room;
    for (const base::Json& cell : listed.getData().items())
        room.row.push_back(cell.asInt64());
    room.level = listed.getData()[kLevelColumn - 1].asInt();
    room.ante = room.column(columns.ante);
    room.minchip = room.column(columns.minchip);
    room.limit = room.column(columns.limit);
    room.maxchip = room.column(columns.maxchip);
    return room;
}

template <class Predicate>
std::optional<GameRoom> firstOf(const std::vector<GameRoom>& rooms, Predicate suits) {
    const auto found = std::ranges::find_if(rooms, suits);
    return found == rooms.end() ? std::nullopt : std::optional(*found);
}

} // namespace

// Without a stored list the old rooms and the ready flag stay as they were, so a later call can
// try again. Clearing first keeps a repeated call from doubling the rooms.
void BaseGame::initRoom() {
    const auto listed = MyRoomConfig().get(getId());
    if (!listed)
        return;
    m_rooms.clear();
    for (const auto& room : *listed)
        m_rooms.push_back(readRoom(*room, m_traits.columns));
    m_roomListReady = true;
}

std::optional<GameRoom> BaseGame::getRoomFromLevel(int level) const {
    return firstOf(m_rooms, [level](const GameRoom& room) { return room.level == level; });
}

// Both ends are included and list order decides: with rooms of 100 to 1000 and 1000 to 5000, money
// of 1000 gets the first.
std::optional<GameRoom> BaseGame::getRoomFromMoney(base::Chips money) const {
    return firstOf(m_rooms, [money](const GameRoom& room) { return room.minchip <= money && money <= room.limit; });
}

bool BaseGame::enterRoom(States from, std::optional<GameRoom> room, std::optional<int> friendId,
                         std::string friendNick) {
    // A room passed in is taken as it is, with no check against the player's money.
    if (!room)
        room = getRoomFromMoney(MyUserData().getMoney());
    if (!room)
        return false;
    setLobbyScreen();
    setRoomScreen({from, std::move(*room), friendId, std::move(friendNick)});
    StateChange::changeState(States::GameRoom, from);
    return true;
}

bool BaseGame::enterPrivateRoom(States from, bool isCreate, int code) {
    std::optional<GameRoom> room = privateRoom();
    if (!hasPrivateRooms() || !room)
        return false;
    // With isCreate false and code 4321, the copy asks to join table 4321 at level 100. As a room
    // is passed, enterRoom() skips the choice by money.
    room->isCreate = isCreate;
    room->tableId = code;
    return enterRoom(from, std::move(room));
}

bool BaseGame::enterLobby() {
    setLobbyScreen();
    StateChange::changeState(States::GameLobby, States::Lobby);
    return true;
}

std::optional<GameRoom> BaseGame::privateRoom() const {
    if (m_rooms.empty())
        return {};
    // A copy, so the listed room keeps its own level.
    GameRoom room = m_rooms.front();
    room.level = kPrivateRoomLevel;
    return room;
}

} // namespace hall
