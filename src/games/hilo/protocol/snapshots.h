#pragma once

#include "games/hilo/protocol/broadcasts.h"

// The whole table for a player who has just come or come back, and the end of a round. The banker room's bodies are
// the normal room's with more after them, so each holds the normal one as its first field.
namespace hilo {

enum class TableStatus : Int { Missing = -1, Idle = 0, Shaking = 1, Betting = 2, Settling = 3 };

struct SeatRecord {
    Int seatId = 0;
    Int uid = -1;
    Int64 chip = -1; ///< before this round's bets, which follow
    std::string userInfo;
    std::vector<BetRecord> bet;

    void fields(auto& io) { io(plusOne(seatId), uid, chip, userInfo, bet); }
};

/// What a login and a relogin have in common.
struct TableRecord {
    Int gameLevel = -1;
    TableStatus gameStatus = TableStatus::Missing;
    std::vector<SeatRecord> user;
    Int left_time = 0; ///< seconds of betting left, while betting

    void fields(auto& io) { io(gameLevel, gameStatus, user, left_time); }
};

struct LoginSnapshot {
    static constexpr int kCommand = HILO_LOGIN_GAME_RSP;

    TableRecord table;
    std::vector<PastThrow> pokerLog; ///< the oldest first

    void fields(auto& io) { io(table, pokerLog); }
};

/// For a player who was still at the table: the last round too.
struct ReloginSnapshot {
    static constexpr int kCommand = HILO_RELOGIN_GAME_RSP;

    TableRecord table;
    std::vector<PastThrow> history;
    Int64 lastTurnMoney = -1;          ///< the user's result of the last round, shown while it settles
    std::vector<AreaRecord> lightArea; ///< only while it settles

    bool isSettling() const { return table.gameStatus == TableStatus::Settling; }

    void fields(auto& io) {
        io(table, history, lastTurnMoney);
        if (isSettling())
            io(lightArea);
    }
};

/// Who holds the bank, and the award pool that his profit feeds.
struct DealerBlock {
    Banker dealer;
    Int64 awardPool = -1;
    std::string awardRadio; ///< the pool's share, as "0.05%"

    void fields(auto& io) { io(dealer, awardPool, awardRadio); }
};

struct DealerLoginSnapshot {
    static constexpr int kCommand = HILO_LOGIN_GAME_RSP;

    LoginSnapshot login;
    DealerBlock bank;

    void fields(auto& io) { io(login, bank); }
};

struct DealerReloginSnapshot {
    static constexpr int kCommand = HILO_RELOGIN_GAME_RSP;

    ReloginSnapshot relogin;
    DealerBlock bank;

    void fields(auto& io) { io(relogin, bank); }
};

struct EndBet {
    Int type = -1;
    Int param = -1;
    Int multiple = -1;
    Int64 chip = -1; ///< the stake
    Int64 win = -1;  ///< paid back, the stake included; 0 or less for a lost bet

    AreaId id() const { return {type, param}; }

    void fields(auto& io) { io(type, param, multiple, chip, win); }
};

struct EndSeat {
    Int seatId = 0;
    Int uid = -1;
    std::vector<EndBet> bet;

    void fields(auto& io) { io(plusOne(seatId), uid, bet); }
};

/// In the banker room the server settles each player's chips itself.
struct DealerEndSeat {
    EndSeat seat;
    Int64 money = -1; ///< his chips after the settlement
    Int64 win = -1;   ///< his result of the round
    Int64 fee = -1;

    void fields(auto& io) { io(seat, money, win, fee); }
};

struct ExpRecord {
    Int uid = -1;
    Int exp = -1; ///< after the round
    Int WinTimes = -1;
    Int LoseTimes = -1;

    void fields(auto& io) { io(uid, exp, WinTimes, LoseTimes); }
};

struct ExpGain {
    Int uid = -1;
    Int turn_exp = -1;

    void fields(auto& io) { io(uid, turn_exp); }
};

struct WinTimes {
    Int type = -1;
    Int param = -1;
    Int times = -1; ///< shown on the area where the user's bet won

    AreaId id() const { return {type, param}; }

    void fields(auto& io) { io(type, param, times); }
};

template <class Seat>
struct RoundEnd {
    static constexpr int kCommand = HILO_GAME_END_RSP;

    Throw dice;
    std::vector<Seat> user;
    std::vector<ExpRecord> userUp;
    std::vector<ExpGain> userIncExp; ///< beside userUp, under its count
    std::vector<AreaRecord> lightArea;
    std::vector<WinTimes> winTimesData;

    /// What the round gave the player, if the lists name him.
    std::optional<Int> expGainOf(Int uid) const {
        for (std::size_t index = 0; index < userUp.size() && index < userIncExp.size(); ++index) {
            if (userUp[index].uid == uid)
                return userIncExp[index].turn_exp;
        }
        return std::nullopt;
    }

    void fields(auto& io) {
        io(dice, user, userUp);
        const auto gains = userUp.size(); // the second list has no count of its own
        io(wire::repeated(userIncExp, gains), lightArea, winTimesData);
    }
};

using GameEnd = RoundEnd<EndSeat>;

struct DealerGameEnd {
    static constexpr int kCommand = HILO_GAME_END_RSP;

    RoundEnd<DealerEndSeat> round;
    Int64 dealerChip = -1;
    Int64 dealerWin = -1;
    Int64 dealerFee = -1;
    Int64 awardPool = -1;
    Int changeDealer = -1; ///< the server's 0 says the bank passes on after this round

    bool changesDealer() const { return changeDealer == 0; }

    void fields(auto& io) { io(round, dealerChip, dealerWin, dealerFee, awardPool, changeDealer); }
};

} // namespace hilo
