#pragma once

#include "hall/data/gifts.h"
#include "hall/shell/base_game.h"

namespace core {
class DrawingBase;
}

namespace table {

using base::Chips;

/// The room that a table screen was opened for. It is the screen's own copy: what the server says of it stays here.
class Room {
public:
    explicit Room(const hall::GameRoom& room)
        : listed(room), level(room.level), isCreate(room.isCreate), tableId(room.tableId), serverId(room.serverId) {}

    bool isPrivate() const { return level.get() == hall::kPrivateRoomLevel; }

    /// Another row of the room list, for a screen that was opened before it could choose its table.
    void relist(const hall::GameRoom& room) {
        listed = room;
        level.set(room.level);
        tableId = room.tableId;
    }

    hall::GameRoom listed; ///< its ante and its limits
    core::Property<int> level;

    // Of a private room.
    bool isCreate = false; ///< it is still being opened
    int tableId = 0;       ///< the code to join with
    int serverId = 0;
    int showTid = 0;     ///< the code, once the server has confirmed it
    Chips baseAntes = 0; ///< the stake that each player carries in
};

/// The table that the server has given.
class TableId {
public:
    PROPERTY(int, id, Id, 1);
    PROPERTY(bool, isInTable, IsInTable, false); ///< The player was sitting there already.
    PROPERTY(int, gameLevel, GameLevel, 0);
    PROPERTY(int, gameId, GameId, 0);
    PROPERTY(Chips, ante, Ante, 0);
    PROPERTY(int, count, Count, 0);         ///< Occupied seats.
    PROPERTY(bool, reconn, Reconn, false);  ///< While a snapshot is restored: nothing replays the past.
    PROPERTY(int, readyTime, ReadyTime, 0); ///< The seconds that a player has to get ready.

    struct Placement {
        int tableId = 0;
        bool isInTable = false;
        int gameLevel = 0;
        int gameId = 0;
    };

    void init(const Placement& placement);
    void clear();
};

/// How a player introduces themselves to a table. It travels as JSON.
struct Profile {
    std::string nick{};
    hall::Sex sex = hall::Sex::Male;
    std::string micon{}; ///< the portrait's address
    std::optional<hall::GiftId> giftId{};

    static Profile ofUser();

    /// Absent for a text that is no JSON object.
    static std::optional<Profile> parse(std::string_view text);

    std::string text() const;
};

/// One seat and whoever has it; an `id` of 0 is nobody. Each game derives its own, with its cards or bets.
class Player : public hall::PersonData {
public:
    PROPERTY(int, seatId, SeatId, 0);           ///< The server's, from 1. It never changes.
    PROPERTY(int, localSeatId, LocalSeatId, 0); ///< The place on the screen, from 1.
    PROPERTY(Chips, chip, Chip, 0);
    PROPERTY(std::string, nick, Nick);
    PROPERTY(std::optional<hall::GiftId>, giftId, GiftId);
    PROPERTY(bool, sitdownAnim, SitdownAnim, false); ///< Writing true plays it.

    /// The seat's widget.
    core::Weak<core::DrawingBase> ui;

    bool isEmpty() const { return getId() == 0; }
    bool isUser() const;

    void setProfile(const Profile& profile);

    /// Never below 0.
    void addChip(Chips change);

    /// Empties the seat. An override resets its own fields first, while the leaving player's id can still be seen.
    virtual void clear();
};

} // namespace table
