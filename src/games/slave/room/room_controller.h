#pragma once

#include "games/slave/room/hand_state.h"
#include "games/slave/room/models.h"
#include "table/private_room.h"
#include "table/room_screen.h"

namespace hall::message {
struct loginserver;
struct acceptPrivateRoomInvite;
} // namespace hall::message

namespace slave {

class HandView;
class PlayedPile;
class PlayPanel;
class RoundFlow;

/// The four-seat Slave table: the user at the lower left, the others clockwise from the upper left, and the user's
/// hand along the bottom.
///
/// It finds its table, logs in or follows a friend, sits the user down on the first free seat and shows the hand
/// that the deal brings. Each seat shows how many cards its player still holds. A player who comes back during a
/// match finds the seats, his hand and the other seats' counts as the server keeps them.
class RoomController : public table::RoomScreen {
public:
    RoomController(hall::BaseState& state, const hall::RoomEntry& entry);

    // What a robot's finger needs to find.
    const Table& table() const { return m_table; }
    const HandState& hand() const { return m_hand; }
    const HandView& handView() const { return *m_handView; }
    const RoundFlow& flow() const { return *m_flow; }
    const PlayedPile& pile() const { return *m_pile; }

protected:
    /// A private room asks to open its table or to enter it; the others as every table does.
    void getTableId() override;
    /// A private table logs the player in by itself, unless he comes back to it after a cut.
    void onPlaced() override;

private:
    // The stay at the table
    void onLoginError(const wire::LoginGameErrorRsp& answer);
    void onHallLogin(const hall::message::loginserver& login);
    void onLoginSnapshot(const LoginSnapshot& snapshot);
    void onReconnectSnapshot(const ReconnectSnapshot& snapshot);
    void onSitDown(const SitDownRsp& answer);
    void onBroadcastSitDown(const BroadcastSitDown& sat);
    void onStandUp(const StandUpRsp& answer);
    void onBroadcastStandUp(const BroadcastStandUp& stood);
    void onExitRoom(const wire::ExitRoomRsp& answer);
    void onEnterBuddyRoom(const BuddyRoomRsp& answer);
    void onUserLoggedIn(const UserLoggedIn& login);
    void onUserLoggedOut(const UserLoggedOut& logout);
    void onSeatTapped(int seatId);
    void markReady();
    void acceptInvitation(const hall::message::acceptPrivateRoomInvite& invitation);
    /// The seat shows the seconds its player has left to say ready, counting down.
    void countDownReady(Player& player, int seconds);
    void countDownReady(const std::vector<ReadyTime>& times);
    void clearSeats();

    // The round
    void onUserReady(const UserReady& ready);
    void onGameStarted(const GameStarted& started);
    void onHandDealt(const HandDealt& dealt);

    void show();
    void buildSeats();
    void buildRound();
    void showExpResult(const GameOver& over, std::vector<std::shared_ptr<Player>> result);
    /// The table's stake, as the server names it, or the room's until it has.
    Int64 ante() const;

    Table m_table;
    HandState m_hand;
    HandView* m_handView = nullptr;
    PlayedPile* m_pile = nullptr;
    RoundFlow* m_flow = nullptr;
    PlayPanel* m_panel = nullptr;
    std::optional<table::AcceptedInvitation> m_invitation; ///< the next exit answer goes on to it
};

} // namespace slave
