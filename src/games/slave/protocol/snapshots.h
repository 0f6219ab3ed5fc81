#pragma once

#include "games/slave/protocol/broadcasts.h"

// The whole table for a player who has just come or come back, and the result of a round.
namespace slave {

struct SeatedUser {
    Int uid = -1;
    Int seatId = 0;
    Byte isReady = -1; ///< not 0 when ready
    Int64 money = -1;
    std::string userInfo;

    void fields(auto& io) { io(uid, plusOne(seatId), isReady, money, userInfo); }
};

struct ReadyTime {
    Int uid = -1;
    Short readyTime = -1; ///< seconds left

    void fields(auto& io) { io(uid, readyTime); }
};

struct LoginSnapshot {
    static constexpr int kCommand = ZARN_LOGIN_GAME_RSP;

    Int gameLevel = -1;
    std::string gameName;
    Short readyTimeout = -1;
    Int64 baseChips = -1;
    Int64 maxTimes = -1;
    Int totalRound = -1;
    Int round = -1;
    std::vector<SeatedUser> user;
    std::vector<ReadyTime> readyTimes;

    void fields(auto& io) {
        io(gameLevel, gameName, readyTimeout, baseChips, timesCap(maxTimes), totalRound, round);
        io(wire::counted<Short>(user), wire::counted<Short>(readyTimes));
    }
};

/// The cards a king or queen has chosen to give back.
struct ChosenReturn {
    Int uid = -1;
    Cards cards;

    void fields(auto& io) { io(uid, wire::counted<Byte>(cards)); }
};

struct OtherUser {
    Int uid = -1;
    Int seatId = 0;
    PlayerState status = PlayerState::Disconnected;
    Byte ai = 0;
    Byte cardsCount = -1;
    std::string userInfo;

    void fields(auto& io) { io(uid, plusOne(seatId), status, ai, cardsCount, userInfo); }
};

struct RoundRank {
    Byte rank = -1;
    Int score = -1;
    Int turnScore = -1; ///< the round's points

    void fields(auto& io) { io(rank, score, turnScore); }
};

struct RankedUser {
    Int uid = -1;
    std::vector<RoundRank> ranks; ///< one a round played, in order

    void fields(auto& io) { io(uid, wire::counted<Byte>(ranks)); }
};

struct UserMoney {
    Int uid = -1;
    Int64 money = -1;

    void fields(auto& io) { io(uid, money); }
};

/// What the server sends in place of the login answer to a player whose match is under way.
struct ReconnectSnapshot {
    static constexpr int kCommand = ZARN_RELOGIN_GAME_RSP;

    Int gameLevel = -1;
    std::string gameName;
    Int64 baseChips = -1;
    Short timeOutCard = -1;
    Short outRemainTime = -1;
    Byte tableState = -1;
    Byte isNewRound = 0; ///< the next play leads a new trick
    Int totalRound = -1;
    Int curRound = -1;
    Direction outPath = Direction::Missing;
    Int nextOutUserId = -1;
    Int curBigUser = -1;
    Short largessRemainTime = -1; ///< -1 outside the exchange
    std::vector<ChosenReturn> largess;
    Byte cardsType = -1;
    Cards currOutCards;
    std::vector<Int> playOrder; ///< read and not used
    Int seatId = 0;             ///< his own; 0 unseated
    PlayerState status = PlayerState::Disconnected;
    Byte ai = 0;
    Cards cards;
    std::vector<OtherUser> otherUsers;
    std::vector<Int> passUid;
    std::vector<RankedUser> rankUsers;
    Int useTime = 0;
    Int clearTime = -1; ///< the multiplier now
    Int64 maxTimes = -1;
    std::vector<ReadyTime> readyTimes;
    std::vector<UserMoney> moneyInfos;

    bool newTrick() const { return isNewRound == 1; }
    bool underAutoPlay() const { return ai == 1; }

    void fields(auto& io) {
        io(gameLevel, gameName, baseChips, timeOutCard, outRemainTime, tableState, isNewRound, totalRound, curRound);
        io(outPath, nextOutUserId, curBigUser, largessRemainTime, wire::counted<Byte>(largess), cardsType);
        io(wire::counted<Byte>(currOutCards), wire::counted<Byte>(playOrder), plusOne(seatId), status, ai);
        io(wire::counted<Byte>(cards), wire::counted<Byte>(otherUsers), wire::counted<Byte>(passUid));
        io(wire::counted<Byte>(rankUsers), useTime, clearTime, timesCap(maxTimes));
        io(wire::counted<Short>(readyTimes), wire::counted<Byte>(moneyInfos));
    }
};

struct RoundResult {
    Int seatId = 0;
    Int uid = -1;
    Byte status = -1;    ///< the rank earned this round
    Int64 money = -1;    ///< after the settlement
    Int64 winMoney = -1; ///< of the match, before the fee
    Int points = -1;     ///< of the match so far
    Int turnPoints = -1;
    Int exp = -1;
    Int turnExp = -1;
    Int winTimes = -1;
    Int loseTimes = -1;
    Int64 fee = -1;

    void fields(auto& io) {
        io(plusOne(seatId), uid, status, money, winMoney, points, turnPoints, exp, turnExp, winTimes, loseTimes, fee);
    }
};

struct GameOver {
    static constexpr int kCommand = SERVER_BROADCAST_GAME_OVER;

    Int64 baseChip = -1;
    Int times = -1;
    Byte isNewRound = -1;
    std::vector<RoundResult> user;
    Byte fee = -1; ///< the percent that winners pay

    void fields(auto& io) { io(baseChip, times, isNewRound, wire::counted<Byte>(user), fee); }
};

} // namespace slave
