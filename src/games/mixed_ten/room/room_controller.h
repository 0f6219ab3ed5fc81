#pragma once

#include "games/mixed_ten/protocol/server_packets.h"
#include "games/mixed_ten/room/models.h"
#include "hall/shell/base_game.h"
#include "table/room_screen.h"

#include <initializer_list>

namespace hall::message {
struct loginserver;
} // namespace hall::message

namespace table {
class PrivateRoom;
} // namespace table

namespace mixed_ten {

class HandEnd;
class HandPlay;

/// Mixed Ten's five-seat table: the user at the foot of the table, the others clockwise from the lower left.
///
/// It finds the player a table, logs in or follows a friend, takes the first free seat and plays whole hands as the
/// server tells them: the deal with its wild card, the turns, draws and discards, the win with the shooter's payment,
/// the drawn hand, the game over and the server playing for the user. A player who comes back finds the table, the
/// pile, the wild card and the own hand as the server keeps them.
class RoomController : public table::RoomScreen {
public:
    RoomController(hall::BaseState& state, const hall::RoomEntry& entry);

    // What a robot's finger needs to find.
    const Table& table() const { return m_table; }
    HandPlay& play() const { return *m_play; }
    HandEnd& end() const { return *m_end; }
    /// How often the table has been drawn anew from a login's answer.
    int snapshots() const { return m_snapshots; }
    /// Also while the first look waits for the faces, before the portraits fly.
    bool seatsMoving() const override;
    /// The first look waits for the portraits of those seated.
    bool awaitingFaces() const { return static_cast<bool>(m_facesWait); }

private:
    // The stay at the table
    void getTableId() override;
    void awaitTheTable();
    void onPlaced() override;
    void onFollowRefused() override;
    void dtor() override;
    void onLoginError(const LoginErrorRsp& answer);
    void onHallLogin(const hall::message::loginserver& login);
    void onLoginSnapshot(const LoginSnapshot& snapshot);
    void onReconnectSnapshot(const ReconnectSnapshot& snapshot);
    void showTable(const TableSnapshot& snapshot, std::optional<int> ownPlayStatus, const CardList& myCards);
    void onSitDown(const wire::SitDownRsp& answer);
    void onBroadcastSitDown(const wire::BroadcastSitDown& sat);
    void onStandUp(const StandUpRsp& answer);
    void onBroadcastStandUp(const wire::BroadcastStandUp& stood);
    void onExitRoom(const wire::ExitRoomRsp& answer);
    void sitDownAnywhere();
    bool facesIn() const;
    void awaitFaces();
    void showFaces();
    void clearGame();
    bool cardsRead(const CardList& cards);
    bool snapshotRead(std::initializer_list<CardList> lists);
    static void dropUnreadable(HandInPlay& hand);

    // The hand
    void onGameStarted(const GameStarted& started);

    void bindTable();
    void buildSeats();
    void bindSeat(Player& player);
    void onSeatTapped(int seatId);
    core::Vec2 seatPos(int seatId) const;

    Table m_table;
    table::PrivateRoom* m_private = nullptr;
    HandPlay* m_play = nullptr;
    HandEnd* m_end = nullptr;
    int m_snapshots = 0;
    core::Timer m_facesWait;
    int m_facesChecksLeft = 0;
    bool m_shuffleHeld = false; ///< the user sat down while the faces were on their way
    bool m_fetchingForABadCard = false;
};

} // namespace mixed_ten
