#pragma once

#include "hall/net/socket_mgr.h"
#include "hall/shell/base_controller.h"
#include "table/seats.h"

namespace table {

/// What the collaborators of one table screen share. It lives as long as the screen, and so do they.
class Table {
public:
    Table(hall::BaseController& controller, const hall::RoomEntry& entry, int game, Seats& ring)
        : screen(controller),
          gameId(game),
          stateFrom(entry.from),
          followId(entry.friendId),
          room(entry.room),
          seats(ring) {}
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// Hands a packet or a message to one of a collaborator's methods, until the screen is left.
    template <class Self, class Event>
    void on(Self& self, void (Self::*handler)(const Event&)) {
        screen.on<Event>([&self, handler](const Event& event) { (self.*handler)(event); });
    }

    hall::BaseController& screen;
    const int gameId;
    const hall::States stateFrom; ///< where leaving goes
    std::optional<int> followId;  ///< the friend who is being followed

    Room room;
    TableId tableId;
    Seats& seats;

    bool hasGamePlaying = false; ///< a hand is being played
    bool inThisGame = false;     ///< and the user has cards or a bet in it
    bool changingTable = false;  ///< the next exit answer belongs to a table change and keeps the screen

    /// For the game to call when the player has closed the result of a hand.
    core::Callback<void()> resultClosed;
};

/// A table whose seats hold a game's own kind of player.
template <class GamePlayer>
class TableOf : public Table {
public:
    TableOf(hall::BaseController& controller, const hall::RoomEntry& entry, int game, int seatCount, int ownPlace)
        : Table(controller, entry, game, controller.own<SeatsOf<GamePlayer>>(seatCount, ownPlace)) {}

    SeatsOf<GamePlayer>& seats = static_cast<SeatsOf<GamePlayer>&>(Table::seats);
};

/// Lost when the socket is not open: the login that follows a reconnect sets the table right.
template <wire::Packet Packet>
void send(const Packet& packet) {
    hall::GameSocketMgr().sendMsg(packet);
}

} // namespace table
