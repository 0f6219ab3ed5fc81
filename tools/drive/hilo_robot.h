#pragma once

#include "drive/hall_driver.h"
#include "games/hilo/room/models.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hilo {
class DealerController;
class HiloScreen;
class RoomController;
} // namespace hilo

namespace sandbox::hilo {
class HiloTable;
}

namespace drive {

/// A Hi-Lo player with a finger: it bets by tapping the board and compares the table with the sandbox's. Both rooms
/// stand on one board, so it plays either: the nine-seat room, or a banker table, where the bank's slot is compared
/// too and the unseen players' slot is not.
class HiloRobot {
public:
    explicit HiloRobot(HallDriver& driver) : m_driver(driver) {}

    /// Through the game's room list into the nine-seat room of the first row, and onto a seat.
    void sitAtATable();
    /// The first room's tile tapped in the game's lobby, up to the table screen, whatever the seats do then.
    void enterTheFirstRoom();
    /// Into the first banker table of the sandbox's lower level, asked for as a table of the list, and onto a seat.
    void sitAtABankerTable();

    /// At a banker table, with the bank's chips given him, asks for the bank through its button and its queue and waits
    /// until he holds it.
    void holdTheBank();
    /// The honour of three rounds won at the bank stays over the table until the player puts it away; he who plays
    /// on taps beside it, on the shade. Nothing when it is not up.
    void putAwayTheHonour();

    /// Waits until the sandbox's table is in that part of a round.
    void awaitStatus(::hilo::TableStatus status, Millis patience = 40s);
    /// Waits for the betting of the round after the one under way.
    void awaitBetting();
    /// Waits until the round that is ending has been paid on the seats.
    void awaitPaid();

    /// Taps the chip button, then the area.
    void bet(int chip, std::string_view area);

    /// How a long run bets: at random, at least once every `betEvery` rounds so that the seat is kept, and with the
    /// chips topped up to `topUp` whenever they fall below a tenth of it.
    struct Run {
        unsigned seed = 1;
        int betEvery = 4;
        ::hilo::Chips topUp = 50'000;
    };
    /// Plays rounds of tapped bets, HILO_ROUNDS of them (4 by default) chosen by HILO_SEED (the run's seed by
    /// default); after each the table and the user's money must be the sandbox's. What differed first, with its round,
    /// or "" when nothing did.
    std::string playRounds(Run run);

    /// Bets on small with dice that win it, and is away from the app from the round's end until he is back while it
    /// still settles. The stake, which small pays as much again.
    ::hilo::Chips awayWhileAWinSettles();

    /// Bets on small with dice that win it, and three seconds before the betting ends buys a gift whose answer the
    /// sandbox holds back for `late`; waits for the payout and as long again.
    void winsWhileAGiftsAnswerIsLate(std::chrono::milliseconds late);

    /// How a run of cuts goes: the connection goes after one packet of a round, then after two, and so on, each time
    /// from the betting of a round on.
    struct Cuts {
        int cuts = 14;                       ///< HILO_CUTS says how many for a longer run
        std::function<void()> eachRound{};   ///< before the round's betting is awaited
        std::function<void()> beforeBet{};   ///< once the cut is set, before the bet
        bool bet = true;                     ///< on small and big in turn
        std::function<std::string()> also{}; ///< what else must hold once the table is back: what differs, or ""
        /// Where a player taps to bring the connection back at once, as any touch does; empty to let the heartbeat
        /// find it gone. With it every other cut comes back at once.
        std::string touch{};
        /// Cuts more, each three seconds later into a settling round than the one before, and back at once by `touch`.
        int whileSettling = 0;
    };
    /// Plays the cuts; after each the table, the stakes and the user's money must be the sandbox's as soon as the
    /// table is back while its round settles, and once the next betting opens. What differed first, with the packet
    /// it was cut after, or "" when nothing did.
    std::string cutAfterEachPacket(Cuts run);

    /// What the screen shows otherwise than the sandbox: each seat's chips, the user's stakes, the history's button and
    /// panel. Empty when nothing.
    std::string differences();

    /// The throw on the history button, its dice from the lowest; none before the first.
    std::optional<::hilo::Dice> latestThrowShown() const;
    /// The rows of the history panel from the top, each throw's dice from the lowest.
    std::vector<::hilo::Dice> historyShown() const;

    /// The differences that last a moment unchanged, long enough for a packet on its way to arrive: a bot may bet
    /// just before the sandbox is asked, and again while his bet is on its way.
    std::string agreement();

    ::hilo::RoomController& room() const;
    ::hilo::DealerController& dealerRoom() const;
    const sandbox::hilo::HiloTable& referee() const;

private:
    /// Either room.
    const ::hilo::HiloScreen& screen() const;
    /// Waits for the cut, betting each round meanwhile when `bets`, and for the way back: at once by a touch when one
    /// is given. Whether the table was settling as the way back opened.
    bool comeBack(const std::string& touch, bool bets);
    /// What differs once the table is back after a cut: at once when it came back while its round settled, and at the
    /// next betting.
    std::string afterTheCut(const Cuts& run, bool backWhileSettling);

    HallDriver& m_driver;
    int m_paidBefore = 0;
};

} // namespace drive
