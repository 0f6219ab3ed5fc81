#pragma once

#include "games/hilo/protocol/requests.h"
#include "games/hilo/room/bank_banner.h"
#include "games/hilo/room/dealer_seats.h"
#include "games/hilo/room/hilo_screen.h"
#include "games/hilo/room/honour.h"
#include "hall/data/images.h"
#include "hall/shell/game_window.h"

#include <map>

namespace hilo {

/// The banker-room table: everybody at it bets against the one who holds the bank, a player or the house.
///
/// It stands on the nine-seat room's board, bowl, chips, history and payout. Its own are the slots (six seats down the
/// sides, the user, the banker, and the unseen rest), the bank's button and its pool, the banker's peek, and a round
/// end whose amounts the server has settled already: each slot takes the money that the end names for its player.
class Cup;

class DealerController : public HiloScreen {
public:
    DealerController(hall::BaseState& state, const hall::RoomEntry& entry);

    // What a robot's finger needs to find.
    bool settling() const override { return m_pending.has_value(); }
    const Player& banker() const { return *m_table.seats.at(DEALER_SEAT_ID); }
    Chips awardPool() const { return m_pool; }
    /// The dice that the server has shown the banker this round.
    const std::optional<Dice>& peeked() const { return m_peeked; }
    const Cup& cup() const { return *m_cup; }
    /// The address of the banker's badge picture, empty while he wears none.
    const std::string& badge() const { return m_badge->getImgUrl(); }
    /// The server seat of the user's visible seat, 0 while he has none.
    int getMySeatId() const;
    bool isSelfDealer() const;

    void resume(const core::Bundle& bundle) override;

private:
    // The stay at the table
    void getTableId() override;
    /// Quick entry's table, chosen by the game from its list; false while there is none to ask for.
    bool chooseTable();
    void onPlaced() override;
    /// The hall has told the retirement already; the banker table stays as it is.
    void onServerRetire() override {}
    void onLoginSnapshot(const DealerLoginSnapshot& snapshot);
    void onReloginSnapshot(const DealerReloginSnapshot& snapshot);
    void applyTable(const TableRecord& table, const std::vector<PastThrow>& history, const DealerBlock& bank);
    void seatRecord(const SeatRecord& record);
    void onSitDown(const SitDownRsp& answer);
    void onBroadcastSitDown(const BroadcastSitDown& sat);
    void onStandUp(const StandUpRsp& answer);
    void onBroadcastStandUp(const BroadcastStandUp& stood);
    void onExitRoom(const wire::ExitRoomRsp& answer);
    void onSeatTapped(int slot);
    void sitDownAnywhere();
    void onBack() override;
    void askToGiveUpTheBank();

    // The bank
    void takeBanker(const Banker& banker);
    void showBankerControls();
    void onBePlayer(const BePlayerRsp& answer);
    void closeIdleQuestion();
    void tapBeDealer();
    void shakeCup();
    void peek();
    void onDealerSee(const DealerSeeRsp& dice);
    /// The betting time is up: the bowl comes out, and the banker may lift its lid.
    void onTimeUp();
    void openAhead();
    void showPool(Chips pool, const std::string& ratio);
    void countHonour(bool won);
    /// The banker's badge is asked for whenever the bank may have changed hands; the house wears none.
    void askForBadge();
    void wearBadge(int banker, const std::string& url);
    void chipsGiven(int giver, int receiver, Chips amount);

    // The round
    void onGameStart(const DealerGameStarted& start);
    void onBet(const BetRsp& answer);
    void onOthersBet(const OthersBet& bets);
    void onGameEnd(const DealerGameEnd& end);
    /// The end as the board and the payout read it: seats as slots.
    GameEnd onTheBoard(const DealerGameEnd& end) const;
    void settleSnapshot(const TableRecord& table, const std::vector<PastThrow>& history, std::optional<Chips> mine,
                        const std::vector<AreaRecord>& lit);
    void showOutcome();
    void showResult(const GameEnd& end);
    /// The bank's dice in order, or blank for a round whose dice are not yet in sight.
    void showWins();
    void showTopDice(const std::optional<Dice>& dice);
    void settle();
    void clearGame();
    void countIdleRound();
    void warnIdle();

    void show();
    void buildSeats();
    void wireButtons();
    /// The slot that shows the server's seat, by the user's own seat at the table.
    int slotOf(int seatId) const;

    int m_chosenTable = 0; ///< the table that the list chose, 0 for a quick entry until the game chooses one
    EnterType m_enterType = EnterType::ENTER_TYPE_QUICK;
    bool m_asked = false; ///< the first table has been asked for
    int m_myPlace = 0;    ///< the user's own seat as the server numbers it, a place above the six when unseated
    /// The user's bets that the server took and that no batch of the table's bets has named yet: the batch's record
    /// that names just these is his, whatever place the server gives him since he stood up.
    std::vector<BetRecord> m_unbatched;
    std::optional<DealerGameEnd> m_pending; ///< told, and not yet paid on the slots
    bool m_outcomeShown = false;
    int m_roundBanker = 0;              ///< who held the bank in the round that ends
    Chips m_bankersResult = 0;          ///< the user's as the banker, for his result
    std::optional<Chips> m_usersResult; ///< the user's as a player, as the server settled it, for his result
    bool m_bankLost = false;            ///< the bank leaves the user for too few chips after this round
    /// A seat's result of the round that ends, shown with the round's result while the slot still holds its player.
    struct SeatWin {
        int slot = 0;
        int uid = 0;
        Chips win = 0;
    };
    std::vector<SeatWin> m_wins;
    HonourCount m_honour;
    Chips m_pool = 0;
    /// Chips given to other players at the table since the round end, by user id: the end's amounts predate them.
    std::map<int, Chips> m_givenSinceEnd;
    std::string m_poolRatio;
    Cup* m_cup = nullptr;
    std::optional<Dice> m_peeked; ///< this round's, as the server showed them to the banker
    bool m_peekPlayed = false;    ///< the banker has lifted the cup's lid this round
    bool m_gaveUp = false;        ///< the user has given up the bank, which stays his until the next round start
    int m_idleRounds = 0;
    bool m_tappedThisRound = false;
    bool m_queued = false; ///< the user waits in the bank's queue: he plays for the bank, so no round of his is idle
    BankBanner* m_banner = nullptr;
    core::Timer m_idleWarning;
    core::Weak<hall::GameWindow> m_idleQuestion; ///< the warning while it is open
    hall::ImgData* m_badge = nullptr;            ///< the picture of the banker's badge, no address while he wears none
};

} // namespace hilo
