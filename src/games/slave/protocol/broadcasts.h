#pragma once

#include "games/slave/protocol/commands.h"
#include "games/slave/rules/card.h"

#include <cstdint>

// What the server says at a Slave table. Seats count from 1 here and 0 is none; a flag is set only by a byte of 1.
namespace slave {

using wire::Byte;
using wire::Int;
using wire::Int64;
using wire::plusOne;
using wire::Short;

/// A multiplier's cap of 0 or less means none.
inline constexpr Int64 kNoTimesCap = 0xFFFFFFFF;

inline auto timesCap(Int64& cap) {
    return wire::Adapter{[&cap](auto& io) {
        auto sent = static_cast<Int>(cap);
        io(sent);
        if constexpr (wire::isReading<decltype(io)>)
            cap = io.ranShort() ? cap : sent <= 0 ? kNoTimesCap : sent;
    }};
}

enum class Direction : Byte { Missing = -1, Clockwise = 0, Anticlockwise = 1 };

/// As the server keeps a player: -1 gone, 0 logged in, 1 seated, 2 ready, 3 playing, 4 played for, 5 finished.
enum class PlayerState : Byte { Disconnected = -1, LoggedIn, Seated, Ready, Playing, AutoPlay, Finished };

using wire::UserLoggedIn;
using wire::UserLoggedOut;

enum class SitDownCode : Int {
    Missing = -1,
    Seated = 0,
    TableFull = 2,
    TooFewChips = 3,
    TooManyChips = 4,
    WrongUser = 5,
    NoSuchTable = 6,
    WrongCarry = 7,
    SeatTaken = 8,
};

struct SitDownRsp {
    static constexpr int kCommand = ZARN_SITDOWN_IN_GAME_RSP;

    SitDownCode retcode = SitDownCode::Missing;
    Int64 money = -1;
    Int seatId = 0;
    Int64 chip = -1; ///< carried to the seat

    void fields(auto& io) {
        io(retcode, money);
        if (retcode == SitDownCode::Seated)
            io(plusOne(seatId), chip);
    }
};

struct BroadcastSitDown {
    static constexpr int kCommand = ZARN_BROADCAST_SITDOWN_RSP;

    Int uid = -1;
    Int seatId = 0;
    Int64 chip = -1;
    Int64 money = -1;
    std::string userInfo;

    void fields(auto& io) { io(uid, plusOne(seatId), chip, money, userInfo); }
};

struct StandUpRsp {
    static constexpr int kCommand = ZARN_STANDUP_RSP;

    Int code = -1;
    Int seatId = 0;
    wire::StandUpReason reason = wire::StandUpReason::Missing;
    std::optional<Int64> money; ///< absent leaves the player's money as it is

    void fields(auto& io) {
        io(code);
        if (code == 0)
            io(plusOne(seatId), reason, money);
    }
};

struct BroadcastStandUp {
    static constexpr int kCommand = ZARN_BROADCAST_STANDUP_RSP;

    Int seatId = 0;

    void fields(auto& io) { io(plusOne(seatId)); }
};

/// The answer to creating and to entering a private room.
struct BuddyRoomRsp {
    static constexpr int kCommand = ZARN_ENTER_BUDDY_ROOM_RSP;
    static constexpr Int kServerFactor = 65536;

    Int showTid = -1;
    Int serverAndGame = -1; ///< server id x kServerFactor + game id
    Int escapeFlag = 0;
    Int tid = -1; ///< the table to log in to
    Int roomOutTime = 0;

    Int serverId() const { return serverAndGame / kServerFactor; }
    Int gameId() const { return serverAndGame % kServerFactor; }

    void fields(auto& io) { io(showTid, serverAndGame, escapeFlag, tid, roomOutTime); }
};

struct GameStarted {
    static constexpr int kCommand = SERVER_BROADCAST_START_GAME;

    Int uid1 = -1, uid2 = -1, uid3 = -1, uid4 = -1;
    Int round = -1; ///< 1 starts a match

    void fields(auto& io) { io(uid1, uid2, uid3, uid4, round); }
};

/// The player's own hand; every seat holds 13.
struct HandDealt {
    static constexpr int kCommand = SERVER_CMD_DEAL_CARD;

    Cards cards;

    void fields(auto& io) { io(wire::counted<Byte>(cards)); }
};

struct OutCardError {
    static constexpr int kCommand = SERVER_COMMAND_OUT_CARD_ERROR;

    Byte error = -1;

    void fields(auto& io) { io(error); }
};

struct UserReady {
    static constexpr int kCommand = SERVER_BROADCAST_USER_READY;

    Int uid = -1;

    void fields(auto& io) { io(uid); }
};

struct CardsPlayed {
    static constexpr int kCommand = SERVER_BROADCAST_OUT_CARD;

    Byte isChagePath = -1;
    Direction path = Direction::Missing;
    Byte isNewTurn = -1; ///< the next player leads a new trick
    Int curBigUser = -1; ///< who played, and whose cards are to beat
    Int nextOutUser = -1;
    Byte userRank = -1; ///< 0 while he still holds cards
    Byte currCardsType = -1;
    Int times = -1;
    Cards cards;

    bool newTrick() const { return isNewTurn == 1; }

    void fields(auto& io) {
        io(isChagePath, path, isNewTurn, curBigUser, nextOutUser, userRank, currCardsType, times);
        io(wire::counted<Byte>(cards));
    }
};

struct UserPassed {
    static constexpr int kCommand = SERVER_BROADCAST_USER_PASS;

    Byte isNewTurn = -1;
    Int uid = -1;
    Int nextOutUid = -1;
    Direction path = Direction::Missing;

    bool newTrick() const { return isNewTurn == 1; }

    void fields(auto& io) { io(isNewTurn, uid, nextOutUid, path); }
};

/// Who is king, queen, people and slave for this round's exchange.
struct TributeRoles {
    static constexpr int kCommand = SERVER_BROADCAST_USER_TRIBUTE;

    Int kingUid = -1;
    Int queenUid = -1;
    Int peopleUid = -1;
    Int slaveUid = -1;
    Short largessTimer = -1; ///< seconds

    void fields(auto& io) { io(kingUid, queenUid, peopleUid, slaveUid, largessTimer); }
};

struct LargessRsp {
    static constexpr int kCommand = SERVER_BROADCAST_USER_LARGESS;

    Byte error = -1;
    Int largessUid = -1;

    void fields(auto& io) { io(error, largessUid); }
};

struct LargessResult {
    static constexpr int kCommand = SERVER_BROADCAST_USER_LARGESS_RESULT;

    Int kingUid = -1;
    Int queueUid = -1; ///< the queen
    Int peopleUid = -1;
    Int slaveUid = -1;
    Card slaveToKingCard1{0xFF}, slaveToKingCard2{0xFF};
    Card peolpleToQueenCard{0xFF};
    Card kingToSlaveCard1{0xFF}, kingToSlaveCard2{0xFF};
    Card queenToPeopleCard{0xFF};

    void fields(auto& io) {
        io(kingUid, queueUid, peopleUid, slaveUid, slaveToKingCard1, slaveToKingCard2, peolpleToQueenCard);
        io(kingToSlaveCard1, kingToSlaveCard2, queenToPeopleCard);
    }
};

struct PlayBegun {
    static constexpr int kCommand = SERVER_BROADCAST_GAME_OUT;

    Short outCardTimer = -1; ///< seconds for each play
    Direction path = Direction::Missing;
    Int uid = -1; ///< who leads

    void fields(auto& io) { io(outCardTimer, path, uid); }
};

struct AutoPlayChanged {
    static constexpr int kCommand = SERVER_BROADCAST_USER_AI;

    Int uid = -1;
    Int aiType = -1; ///< 1 on

    bool on() const { return aiType == 1; }

    void fields(auto& io) { io(uid, aiType); }
};

struct HandLeft {
    Int uid = -1;
    Cards cards;

    void fields(auto& io) { io(uid, wire::counted<Byte>(cards)); }
};

/// After the game over: the cards each unfinished hand still held.
struct HandsLeft {
    static constexpr int kCommand = SERVER_BROADCAST_LAST_HAND_CARD;

    std::vector<HandLeft> users;

    void fields(auto& io) { io(wire::counted<Byte>(users)); }
};

} // namespace slave
