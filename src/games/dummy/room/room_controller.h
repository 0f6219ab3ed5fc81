#pragma once

#include "games/dummy/room/card_flights.h"
#include "games/dummy/room/card_view.h"
#include "games/dummy/room/models.h"
#include "hall/shell/base_controller.h"

#include <map>

namespace hall {
class SocketProcesser;
namespace message {
struct acceptPrivateRoomInvite;
struct loginserver;
} // namespace message
} // namespace hall

namespace effects {
class ToastShade;
}

namespace table {
class PrivateRoom;
class SeatViews;
class Stay;
class Talk;
} // namespace table

namespace ui {
class Button;
class Image;
} // namespace ui

namespace dummy {

class BtnLightAnim;

/// The Dummy table: the seats, the user's hand, the pile and the melds, the action buttons and the result.
///
/// Every packet writes the models and the row of cards it concerns, and show() draws the rest from them, so a snapshot
/// after a reconnect and a move that was watched end in the same picture.
class RoomController : public hall::BaseController {
public:
    RoomController(hall::BaseState& state, const hall::RoomEntry& entry);

    void resume(const core::Bundle& bundle) override;
    void onBack() override;

    // What a robot's finger needs to find.
    const CardRow& hand() const { return *m_hand; }
    const CardRow& pile() const { return *m_pile; }
    const MeldPanel::Groups& meldsOf(int seatId) const;
    Section section() const { return m_table.onlineData.getMySection(); }
    const Table& table() const { return m_table; }
    table::PrivateRoom& privateRoom() const { return *m_private; }
    /// Cards are still flying, or a one-shot knock is still being laid out: the table is not yet what it will show.
    bool cardsInFlight() const { return m_flights->flying() || !m_knockSteps.empty(); }
    /// Cards that the table holds but does not show, when nothing flies: empty unless a flight lost its card.
    CardList hiddenCards() const;
    /// The portraits are still flying after the user sat down: the seats may yet turn.
    bool seatsMoving() const;

private:
    void dtor() override;

    // The stay at the table
    void getTableId();
    void onGetTableId(const wire::GetTableIdRsp& answer);
    void onPlaced();
    void onFollowFailed(const wire::FollowRsp& answer);
    void onFollowed(const wire::FollowedRsp& followed);
    void onLoginError(const wire::LoginGameErrorRsp& answer);
    void onHallLogin(const hall::message::loginserver& login);
    void onLoginSnapshot(const LoginSnapshot& snapshot);
    void onReconnectSnapshot(const ReconnectSnapshot& snapshot);
    void applyTable(const TableSnapshot& snapshot);
    void applyHand(const HandInPlay& hand);
    void sitDownAnywhere();
    void onSitDown(const wire::SitDownRsp& answer);
    void onBroadcastSitDown(const wire::BroadcastSitDown& sat);
    void onSeatLanded(int seatId);
    void onStandUp(const wire::StandUpRsp& answer);
    void onBroadcastStandUp(const wire::BroadcastStandUp& stood);
    void onUserLoggedIn(const UserLoggedIn& login);
    void onExitRoom(const wire::ExitRoomRsp& answer);
    void onSeatTapped(int seatId);
    void followUsersChips();
    void initButtonMore();
    void openMore();
    void closeMore();
    void askToLeave();
    void leave();
    void onAcceptInvitation(const hall::message::acceptPrivateRoomInvite& invitation);

    // Between hands
    void onUserReady(const UserReady& ready);
    void showReady(int seconds);
    void saidReady();
    void onGameStarted(const GameStarted&);
    void showStartCount(int left);
    void hideStartCount();

    // The hand
    void onDealBegun(const DealBegun& deal);
    void onHandDealt(const HandDealt& dealt);
    void onTurnBegun(const TurnBegun& turn);
    void startTurnClock(const Player& player, int seconds);
    void stopTurnClocks();
    void setTurnTime(Player* mover, int seconds);
    void onDrew(const Drew& drew);
    void onPickedUp(const PickedUp& picked);
    void onMelded(const Melded& melded);
    void onLaidOff(const LaidOff& laid);
    void onDiscarded(const Discarded& discarded);
    void onKnocked(const Knocked& knocked);
    void onOneShotKnocked(const OneShotKnocked& knock);
    void runKnockStep();
    void onTokenScored(const TokenScored& token);
    void playKnock(const Player& knocker);
    void centreOnPanel(core::DrawingBase& burst, int localSeat);
    void labelGroup(int seatId, std::size_t groupNumber, int kind);
    void onGameOver(const GameOver& over);
    void settle(const std::vector<ResultRecord>& records);
    void onCardError(const CardError& error);
    void onTrustee(const TrusteeRsp& trustee);
    void onAutoPlay(const AutoPlayChanged& changed);
    void clearGame();
    void layDown(Player& owner, const CardList& cards, int score);
    void layOffOn(const MeldTarget& target, const MeldedCard& card);

    // Flights
    using End = CardFlights::End;
    using From = std::function<std::optional<End>(Card)>;
    End stockEnd() const;
    /// Where a player who is not the user takes cards from and puts them: the small back beside the portrait.
    std::optional<End> seatEnd(int seatId) const;
    From fromHand() const;
    From fromSeat(int seatId) const;
    std::optional<End> meldEnd(int ownerSeat, Card card) const;
    /// The cards, already in the row and waiting there, fly in from where `from` says.
    void flyIntoRow(CardRow& row, const CardList& cards, const From& from, base::Millis duration);
    /// The same for cards that wait in the melds of a seat; call awaitMelds() before the panels are drawn.
    void awaitMelds(const CardList& cards);
    void flyIntoMelds(int ownerSeat, const CardList& cards, const From& from);
    void revealMeldCard(Card card);
    void flyToSeat(int seatId, const CardList& faces, int backs, const From& from, base::Millis delay = {});

    // The user's moves
    void draw();
    void pickUp();
    void meld();
    void layOff();
    void discard();
    void knock();
    void knockOnce();
    void sortHand();
    void showHints();
    void lightButton(std::string_view name);
    /// The suggestion this tap selects; repeated taps cycle through them until the phase changes.
    const CardList& nextTip(const MeldList& tips);
    /// Tells the player over the hint button that no hints are left.
    void playTipsToastAnim();
    /// Tells everybody in the middle of the table that the stock has run out.
    void playNoNewCardAnim();

    // Drawing
    Player* moverOf(int uid, int seatId) const;
    bool isMe(int uid) const;
    void setCardNumber(Player* player, int count);
    void takeFromHand(const CardList& cards);
    void setSection(Section section);
    MeldList tableMelds() const;
    void show();
    void buildSeats();
    void showMelds();
    void showButtons();
    void showResult(const std::vector<ResultRecord>& records, int seconds, Card firstCard);
    int colourOf(int seatId) const;
    void initHeader();
    void followDirection();

    Table m_table;
    table::PrivateRoom* m_private = nullptr;
    table::Stay* m_stay = nullptr;
    table::Talk* m_talk = nullptr;
    table::SeatViews* m_seats = nullptr;
    effects::ToastShade* m_loading = nullptr;
    core::Weak<hall::SocketProcesser> m_processer;
    CardRow* m_hand = nullptr;
    CardRow* m_pile = nullptr;
    CardFlights* m_flights = nullptr;
    CardList m_meldsAwaited; ///< on the panels, still flying in
    std::vector<std::function<void()>> m_knockSteps;
    core::Timer m_knockClock;
    std::map<int, MeldPanel::Groups> m_melds; ///< by server seat
    const MeldPanel::Groups m_noMelds;
    BtnLightAnim* m_buttonLight = nullptr;
    static constexpr int kToastSlot = 1;
    std::size_t m_tipsTurnNum = 1;
    bool m_dangerShown = false; ///< the hint advised a discard, until the phase changes or the cards are put down
    ui::Image* m_tipsToast = nullptr;
    core::Timer m_tipsToastClock;
    ui::Image* m_noCardTips = nullptr;
    core::Timer m_noCardTipsClock;
    int m_turnSeat = 0;
    core::Timer m_turnClock;
    core::Timer m_readyClock;
    core::Timer m_startClock;
    bool m_leaving = false;
    bool m_sortedBySuit = false; ///< the order that the sort button last asked for
};

} // namespace dummy
