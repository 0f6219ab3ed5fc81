#pragma once

#include "games/mixed_ten/room/models.h"
#include "games/mixed_ten/room/win_anims.h"
#include "table/settle_watch.h"

#include <functional>
#include <vector>

namespace effects {
class ToastShade;
}

namespace hall {
class BaseController;
}

namespace mixed_ten {

class HandPlay;

/// What a hand costs and pays, and how it ends: the stakes into the pot at the start, the shooter's payment, the
/// payout to the winner or the stakes back after a drawn hand, the banners, the game over with the experience, the
/// waiting count before the next hand, and the server playing for the user.
///
/// Every amount is the server's. A seat's chips change only as the chips arrive, and a payout still pending when
/// something else ends the hand is credited at once or, after a snapshot, dropped, since the snapshot's chips already
/// hold it.
class HandEnd : public core::Object {
public:
    struct Hooks {
        /// Where a seat shows on the screen; the user's own chips fly to the chip icon instead.
        std::function<core::Vec2(int seatId)> seatPos;
        /// The leave-after-this-hand box was ticked.
        std::function<void()> leave;
        /// In a private room, after a hand.
        std::function<void()> privateHandOver;
    };

    HandEnd(hall::BaseController& screen, Table& table, HandPlay& play, Hooks hooks);

    /// The stakes go into the pot a second after the start, from the seats that play.
    void onStarted(const GameStarted& started);
    void onWon(const Won& won);
    void onGameOver(const GameOver& over);
    void onTrustee(const TrusteeRsp& trustee);

    /// A snapshot has rewritten every seat: nothing that was on its way is credited, and the own win's banner ends.
    void dropPending();

    /// What is on its way to a seat, a payout or a returned stake, is credited to it at once.
    void creditPending();

    void showWaitingBeginAnim(int seconds);
    void hideWaitingBeginAnim();
    /// While the portraits cross the middle of the table the count keeps out of their way, and runs on unseen.
    void keepWaitingAside(bool aside);
    /// The private room's bill opens over the middle of the table: the count runs on unseen while it is open.
    void keepWaitingUnderTheBill(bool open);

    /// Chips are still on their way to or from the pot, or a payout waits to fly.
    bool paying() const;

private:
    struct Payout {
        int seatId = 0;
        int uid = 0; ///< whom it is for
        Chips amount = 0;
    };

    void payStakes(Chips totalChip);
    void takeStakes(Chips totalChip);
    void playGetChipAnim(const Payout& payout);
    void playSinglePayChipAnim(int seatId);
    void credit(const Payout& payout);
    bool settling() const;
    static int totalsTold();
    void settle();
    bool toldSinceSettled(const Player& player) const;
    void closeWhenShown();
    void showWaitingSeconds();
    void blinkPot();
    core::Vec2 chipPoint(int seatId) const;
    core::Vec2 potPoint() const;
    void clearTable();
    void placeOnTheCloth(core::DrawingBase& banner, core::Vec2 at) const;
    void playMyWinAnim(const CardList& cards);
    void playOthersWinAnim(const CardList& cards, int seatId);

    hall::BaseController& m_screen;
    Table& m_table;
    HandPlay& m_play;
    Hooks m_hooks;

    core::Timer m_slot; ///< the stakes a second after the start, or the payout two after a win: one replaces the other
    std::optional<Payout> m_pendingPayout;
    std::optional<Chips> m_pendingStakes; ///< the pot that the start named, until the stakes go in
    std::vector<std::pair<core::Weak<GetChipAnim>, Payout>> m_flying; ///< payouts on their way
    table::SettleWatch m_settle;         ///< from the server's settling (a start, a win) until the seats have shown it
    std::optional<int> m_totalsAtSettle; ///< how many totals of the user's chips the hall had told by then
    int m_totalsAgreed = 0;              ///< how many it had told once the seat last agreed with the wallet
    int m_stakesFlying = 0;
    core::Timer m_potBlink;
    int m_blinkTicks = 0;

    GameWinAnim* m_gameWinAnim = nullptr;
    OthersWinAnim* m_othersWinAnim = nullptr;
    GameLoseAnim* m_gameLoseAnim = nullptr;

    effects::ToastShade* m_waiting = nullptr;
    core::Timer m_waitingClock;
    int m_waitingSeconds = 0;
    int m_waitingTicks = 0;
    bool m_waitingAside = false;
    bool m_waitingUnderBill = false;
};

} // namespace mixed_ten
