#pragma once

#include "games/dummy/room/card_view.h"
#include "games/dummy/room/models.h"
#include "games/dummy/room/table_anims.h"
#include "games/dummy/room/table_flights.h"
#include "games/dummy/room/table_melds.h"
#include "table/room_screen.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace hall::message {
struct acceptPrivateRoomInvite;
struct loginserver;
} // namespace hall::message

namespace table {
class PrivateRoom;
} // namespace table

namespace ui {
class Button;
class Image;
} // namespace ui

namespace dummy {

class ActionPanel;
class BetweenHands;
class RoomMenu;
class HandMoves;

/// The Dummy table: the seats, the user's hand, the pile and the melds, the action buttons and the result.
///
/// Every packet writes the models and the row of cards it concerns, and show() draws the rest from them, so a snapshot
/// after a reconnect and a move that was watched end in the same picture.
class RoomController : public table::RoomScreen {
public:
    RoomController(hall::BaseState& state, const hall::RoomEntry& entry);

    // What a robot's finger needs to find.
    const CardRow& hand() const { return *m_hand; }
    const CardRow& pile() const { return *m_pile; }
    const MeldPanel::Groups& meldsOf(int seatId) const;
    Section section() const { return m_table.onlineData.getMySection(); }
    /// What the action buttons would send now: the hand's lifted cards, then the pile's.
    const std::optional<CardList>& curSelectCards() const;
    /// How many times a way back has painted the table anew from the server's snapshot.
    int waysBack() const { return m_waysBack; }
    const Table& table() const { return m_table; }
    table::PrivateRoom& privateRoom() const { return *m_private; }
    /// Cards are still flying, or a one-shot knock is still being laid out: the table is not yet what it will show.
    bool cardsInFlight() const;
    /// Cards that the table holds but does not show, when nothing flies: empty unless a flight lost its card.
    CardList hiddenCards() const;

private:
    void dtor() override;

    // The stay at the table
    void getTableId() override;
    void onPlaced() override;
    void onLoginError(const wire::LoginGameErrorRsp& answer);
    void onHallLogin(const hall::message::loginserver& login);
    void onLoginSnapshot(const LoginSnapshot& snapshot);
    void onReconnectSnapshot(const ReconnectSnapshot& snapshot);
    void applyTable(const TableSnapshot& snapshot, std::span<const ReadyRecord> readyTimes = {});
    void applyHand(const HandInPlay& hand);
    void clearSeats();
    /// Every change of seating ends here, so the table's count is always the seats taken.
    void countSeats();
    void onSitDown(const wire::SitDownRsp& answer);
    void onBroadcastSitDown(const wire::BroadcastSitDown& sat);
    void onSeatLanded(int seatId);
    void onStandUp(const wire::StandUpRsp& answer);
    void onBroadcastStandup(const wire::BroadcastStandUp& stood);
    void onUserLoggedIn(const UserLoggedIn& login);
    void onExitRoom(const wire::ExitRoomRsp& answer);
    void onSeatTapped(int seatId);
    void followUsersChips();
    void onAcceptInvitation(const hall::message::acceptPrivateRoomInvite& invitation);

    // Between hands
    void onUserReady(const UserReady& ready);
    void showReadyIfNotReady(int seconds);
    void onBroadcastGameStart(const GameStarted&);

    // The hand
    void onBroadcastBeginDealCard(const DealBegun& deal);
    void onDealCard(const HandDealt& dealt);
    void onBroadcastGameOver(const GameOver& over);
    void settle(const std::vector<ResultRecord>& records);
    void onCardError(const CardError& error);
    void onTrustee(const TrusteeRsp& trustee);
    void onAutoPlay(const AutoPlayChanged& changed);
    void clearGame();

    // Drawing
    void show();
    /// Marks the cards of the hand that would feed another player or give away a card that scores, judged against
    /// the pile and every meld on the table.
    void getAllDangerCardValue(const CardList& myCards, const CardList& disCards);
    void buildSeats();
    void showResult(const std::vector<ResultRecord>& records, int seconds, Card firstCard);

    Table m_table;
    table::PrivateRoom* m_private = nullptr;
    std::string m_feedbackAppIdBefore; ///< the hall's, given back when the table closes
    CardRow* m_hand = nullptr;
    CardRow* m_pile = nullptr;
    ActionPanel* m_panel = nullptr;
    BetweenHands* m_between = nullptr;
    RoomMenu* m_menu = nullptr;
    HandMoves* m_moves = nullptr;
    TableMelds m_melds{m_table};
    std::optional<TableFlights> m_flights; ///< once the seats are built
    int m_waysBack = 0;
    std::vector<std::shared_ptr<const core::ResImage>> m_effectPictures = effectPicturesAhead();
};

} // namespace dummy
