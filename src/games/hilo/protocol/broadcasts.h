#pragma once

#include "games/hilo/protocol/commands.h"
#include "games/hilo/rules/areas.h"

#include <optional>

// What the server says at a table of either room. Seats count from 1 here, and 0 is none: a missing seat reads 0.
// Money of every kind travels as an Int64.
namespace hilo {

using wire::Byte;
using wire::Int;
using wire::Int64;
using wire::plusOne;
using wire::SitDownCode;
using wire::StandUpReason;

/// Three dice, a byte each. `missing` is what a short body leaves.
template <Byte kMissing>
struct DiceOf {
    Byte p1 = kMissing;
    Byte p2 = kMissing;
    Byte p3 = kMissing;

    Dice dice() const { return {p1, p2, p3}; }
    bool isThrow() const { return isDie(p1) && isDie(p2) && isDie(p3); }

    void fields(auto& io) { io(p1, p2, p3); }
};

/// A past round on the history strip: a die that is missing shows a 1.
using PastThrow = DiceOf<1>;
using Throw = DiceOf<-1>;

struct AreaRecord {
    Int type = -1;
    Int param = -1;

    AreaId id() const { return {type, param}; }

    void fields(auto& io) { io(type, param); }
};

/// One player's stake on one area.
struct BetRecord {
    Int type = -1;
    Int param = -1;
    Int64 money = -1;

    AreaId id() const { return {type, param}; }

    void fields(auto& io) { io(type, param, money); }
};

/// The login error's code is a byte here, not an int as at other tables.
struct LoginGameErrorRsp {
    static constexpr int kCommand = HILO_LOGIN_GAME_ERROR_RSP;

    Byte retcode = -1;

    void fields(auto& io) { io(retcode); }
};

/// The seat and its chips follow only a seat that was taken; the money comes whatever the code.
struct SitDownRsp {
    static constexpr int kCommand = HILO_SITDOWN_IN_GAME_RSP;

    SitDownCode retcode = SitDownCode::Missing;
    Int64 money = -1;
    Int seatId = 0;
    Int64 chip = -1;

    void fields(auto& io) {
        io(retcode, money);
        if (retcode == SitDownCode::Seated)
            io(plusOne(seatId), chip);
    }
};

struct BroadcastSitDown {
    static constexpr int kCommand = HILO_BROADCAST_SITDOWN_RSP;

    Int uid = -1;
    Int seatId = 0;
    Int64 chip = -1;
    Int64 money = -1;
    std::string userInfo;

    void fields(auto& io) { io(uid, plusOne(seatId), chip, money, userInfo); }
};

/// The money after standing up; an older server may leave it off, and then the money stays as it is.
struct StandUpRsp {
    static constexpr int kCommand = HILO_STANDUP_RSP;

    Int code = -1;
    Int seatId = 0;
    StandUpReason reason = StandUpReason::Missing;
    std::optional<Int64> money;

    void fields(auto& io) {
        io(code);
        if (code == 0)
            io(plusOne(seatId), reason, money);
    }
};

/// Only the seat: whoever sat there has gone.
struct BroadcastStandUp {
    static constexpr int kCommand = HILO_BROADCAST_STANDUP_RSP;

    Int seatId = 0;

    void fields(auto& io) { io(plusOne(seatId)); }
};

using BetStarted = wire::EmptyPacket<HILO_START_BET_RSP>;

/// A round begins; the normal room's has no body.
using GameStarted = wire::EmptyPacket<HILO_GAME_START_RSP>;

/// The banker room names the round's banker, and whether he has just taken the bank.
struct DealerGameStarted {
    static constexpr int kCommand = HILO_GAME_START_RSP;

    Int isNew = -1; ///< 1: a new banker, announced with a banner
    Int dealerId = -1;
    Int seatId = 0;
    Int64 chip = -1;
    std::string info;

    void fields(auto& io) { io(isNew, dealerId, plusOne(seatId), chip, info); }
};

enum class BetCode : Int {
    Missing = -1,
    Accepted = 0,
    UPBANKER_BET_TOTAL_TOO_MUCH = 308, ///< the bets together would pass a third of the banker's chips
    UPBANKER_BET_TIMES_TOO_MANY = 309, ///< more than 50 bets in the round
    UPBANKER_BET_TYPE = 310,
    UPBANKER_BET_MONEY = 311, ///< more than the player holds, or nothing
    UPBANKER_BET_NOT_BET_STATE = 312,
};

/// Refusals that the room explains with the bet-limit notice; the others it passes over.
constexpr bool isBetLimit(BetCode code) {
    return code == BetCode::UPBANKER_BET_TOTAL_TOO_MUCH || code == BetCode::UPBANKER_BET_TIMES_TOO_MANY ||
           code == BetCode::UPBANKER_BET_MONEY;
}

struct BetRsp {
    static constexpr int kCommand = HILO_BET_RSP;

    BetCode retcode = BetCode::Missing;
    BetRecord bet;

    void fields(auto& io) {
        io(retcode);
        if (retcode == BetCode::Accepted)
            io(bet);
    }
};

struct OtherBet {
    static constexpr int kCommand = HILO_OTHER_BET_RSP;

    Int seatId = 0;
    BetRecord bet;

    void fields(auto& io) { io(plusOne(seatId), bet); }
};

/// The banker room's bets of others, a player at a time.
struct SeatBets {
    Int seatId = 0;
    std::vector<BetRecord> bet;

    void fields(auto& io) { io(plusOne(seatId), bet); }
};

struct OthersBet {
    static constexpr int kCommand = HILO_OTHERS_BET_RSP;

    std::vector<SeatBets> user;

    void fields(auto& io) { io(user); }
};

/// A player as the banker room's lists give him.
struct ListedPlayer {
    Int id = -1;
    Int64 ante = -1; ///< his chips
    std::string info;

    void fields(auto& io) { io(id, ante, info); }
};

struct GetPlayersRsp {
    static constexpr int kCommand = HILO_GET_PLAYERS_RSP;

    Int total = -1;
    std::vector<ListedPlayer> users;

    void fields(auto& io) {
        Int count = wire::countOf(users);
        io(total, count, wire::repeated(users, count));
    }
};

/// The banker first, then the queue in its order.
struct GetDealersRsp {
    static constexpr int kCommand = HILO_GET_DEALERS_RSP;

    std::vector<ListedPlayer> users;

    void fields(auto& io) { io(users); }
};

enum class BeDealerCode : Int {
    Missing = -1,
    Queued = 0,
    TooPoor = 301, ///< below the row's banker minimum
    AlreadyQueued = 302,
    BelowBanker = 303, ///< less than 1.5 times the banker's chips
    QueueFull = 304,
    Unexplained = 307,
    TwoMustCome = 313, ///< banker too often: two others first
    OneMustCome = 314, ///< banker too often: one other first
};

struct BeDealerRsp {
    static constexpr int kCommand = HILO_BE_DEALER_RSP;

    BeDealerCode error_code = BeDealerCode::Missing;

    void fields(auto& io) { io(error_code); }
};

struct BePlayerRsp {
    static constexpr int kCommand = HILO_BE_PLAYER_RSP;

    Int error_code = -1;

    void fields(auto& io) { io(error_code); }
};

/// A player who holds or takes the bank.
struct Banker {
    Int seatId = 0;
    Int uid = -1;
    Int64 chip = -1;
    std::string userInfo;

    void fields(auto& io) { io(plusOne(seatId), uid, chip, userInfo); }
};

/// Logged only: the round start shows the change.
struct BroadcastDealer {
    static constexpr int kCommand = HILO_BROADCAST_DEALER_RSP;

    Banker dealer;
    Int oldDealerId = -1;
    Int64 oldDealerChip = -1;

    void fields(auto& io) { io(dealer, oldDealerId, oldDealerChip); }
};

/// The banker's peek at the running round.
struct DealerSeeRsp : Throw {
    static constexpr int kCommand = HILO_DEALER_SEE_RSP;
};

} // namespace hilo
