#pragma once

#include "base/chips.h"
#include "common/string_id.h"
#include "hall/shell/state_change.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hall {

constexpr int kPrivateRoomLevel = 100;

/// One room of a game's list, or a copy of one that says which table to join.
struct GameRoom {
    int level = 0;
    base::Chips ante = 0;
    base::Chips minchip = 0;
    base::Chips limit = 0;   ///< the most money that quick start sends here
    base::Chips maxchip = 0; ///< the most money that a player may carry in; 0 for a room without one

    /// The whole row of the room list, for the columns that only the game knows.
    std::vector<std::int64_t> row{};

    int tableId = 0;       ///< the table, or the private room's code; 0 lets the server choose
    bool isCreate = false; ///< a private room is to be opened, not joined
    int serverId = 0;      ///< the server that holds the private room to join, for a game that names it

    /// Counts from 1; a missing column reads as 0.
    std::int64_t column(std::size_t number) const { return number >= 1 && number <= row.size() ? row[number - 1] : 0; }
};

/// What a room screen is built with.
struct RoomEntry {
    States from = States::Lobby; ///< the state to return to
    GameRoom room{};
    std::optional<int> friendId{}; ///< the friend who is being followed
    std::string friendNick{};
};

/// All that the hall knows of a game: its rooms, and the ways into its two screens.
class BaseGame : public core::Object {
public:
    /// Where the game's rows of the room list keep what the hall reads, counted from 1.
    struct Columns {
        std::size_t ante = 0;
        std::size_t minchip = 0;
        std::size_t limit = 0;
        std::size_t maxchip = 0; ///< none for a game whose rooms take any amount
    };

    struct Traits {
        int id = 0;
        common::StringId name;
        std::string_view iconFile;
        Columns columns;
        bool hasPrivateRooms = false;
    };

    explicit BaseGame(const Traits& traits) : m_traits(traits) {}

    int getId() const { return m_traits.id; }
    std::string getName() const { return m_traits.name; }
    std::string_view getIconFile() const { return m_traits.iconFile; }
    bool hasPrivateRooms() const { return m_traits.hasPrivateRooms; }

    /// Fills the game's list from the hall's room list for it, when the hall has one.
    virtual void initRoom();
    bool isRoomListReady() const { return m_roomListReady; }
    const std::vector<GameRoom>& getRoomList() const { return m_rooms; }

    virtual std::optional<GameRoom> getRoomFromLevel(int level) const;

    /// Unless a game has a rule of its own: the first room whose minimum and limit have the money between them.
    virtual std::optional<GameRoom> getRoomFromMoney(base::Chips money) const;

    /// Without a room it takes the one that suits the player's money. False when there is none.
    virtual bool enterRoom(States from = States::Lobby, std::optional<GameRoom> room = {},
                           std::optional<int> friendId = {}, std::string friendNick = {});

    /// False for a game without private rooms, and before the room list has arrived.
    bool enterPrivateRoom(States from, bool isCreate, int code = 0);

    bool enterLobby();

protected:
    /// Names the game's room-list screen: `StateChange::setScreen<RoomList>(States::GameLobby)`.
    virtual void setLobbyScreen() = 0;

    /// Names the game's room screen: `StateChange::setScreen<RoomController>(States::GameRoom, entry)`.
    virtual void setRoomScreen(const RoomEntry& entry) = 0;

    /// The first room, at the level of private rooms.
    std::optional<GameRoom> privateRoom() const;

private:
    Traits m_traits;
    std::vector<GameRoom> m_rooms;
    bool m_roomListReady = false;
};

} // namespace hall
