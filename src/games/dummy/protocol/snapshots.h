#pragma once

#include "games/dummy/protocol/broadcasts.h"

// The whole table for a player who has just come or come back, and the result of a hand. The lists about players all
// have the one count at the head, and name their player by id and seat rather than by their order.
namespace dummy {

enum class TableStatus : Int { Missing = -1, Waiting, Playing, Settling };

/// How far a reconnecting player's own turn has come.
enum class OwnTurn : Int { Missing = -1, NotMine, MustDraw, HasDrawn };

/// Unlike every other record, it has the seat before the id.
struct PlayerRecord {
    Int seatId = 0;
    Int uid = -1;
    Int64 chip = -1;
    std::string userInfo;
    Int playerStatus = -1; ///< 0: not ready

    void fields(auto& io) { io(plusOne(seatId), uid, chip, userInfo, playerStatus); }
};

/// A card of a meld, and who put it there: the meld's owner or someone who laid it off.
struct MeldedCard {
    Card cardByte;
    Int srcUid = -1;
    Int srcSeatId = 0;

    void fields(auto& io) { io(cardByte, srcUid, plusOne(srcSeatId)); }
};

struct TableRecord {
    Int uid = -1;
    Int seatId = 0;
    Int cardNumber = -1;
    Int curScore = -1;
    std::vector<std::vector<MeldedCard>> groups;

    void fields(auto& io) { io(uid, plusOne(seatId), cardNumber, curScore, groups); }
};

struct ReadyRecord {
    Int uid = -1;
    Int seatId = 0;
    Int readyTime = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), readyTime); }
};

struct ResultRecord {
    Int uid = -1;
    Int seatId = 0;
    Int totalScore = -1;
    Int64 winMoney = -1;
    CardList makeUpCards; ///< melded, picked up and laid off
    Int makeUpScore = -1;
    CardList handCards;
    Int handScore = -1;
    std::vector<Token> specialCards;
    Int specialScore = -1;

    void fields(auto& io) {
        io(uid, plusOne(seatId), totalScore, winMoney);
        io(makeUpCards, makeUpScore, handCards, handScore, specialCards, specialScore);
    }
};

struct ExperienceRecord {
    Int uid = -1;
    Int getExp = -1; ///< the whole experience, not the gain

    void fields(auto& io) { io(uid, getExp); }
};

struct GameOver {
    static constexpr int kCommand = DUMMY_BROADCAST_GAME_OVER;

    std::vector<ResultRecord> user;
    Int alarmTime = -1;
    std::vector<ExperienceRecord> expList;

    void fields(auto& io) {
        io(user, alarmTime);
        io(wire::repeated(expList, user.size()));
    }
};

/// What everyone can see of a hand in play.
struct HandInPlay {
    TurnBegun current;
    Card firstCard;
    Int remainCount = -1;
    CardList disCardTable;
    std::vector<TableRecord> updateUsers;
};

/// What the two snapshots have in common.
struct TableSnapshot {
    Int gameLevel = -1;
    TableStatus status = TableStatus::Missing;
    Int baseChip = -1;
    Direction direction = Direction::Missing;
    std::vector<PlayerRecord> user;
    HandInPlay hand; ///< only while Playing
    Int roomReadyTime = -1;

    // Before its first use: clang deduces a return type only from a definition it has already seen.
    auto perUser(auto& list) {
        return wire::Adapter{[this, &list](auto& io) { io(wire::repeated(list, user.size())); }};
    }

    void leadingFields(auto& io) {
        Int userCount = wire::countOf(user);
        io(gameLevel, status, userCount, baseChip, direction, wire::repeated(user, userCount));
        if (status == TableStatus::Playing)
            io(hand.current, hand.firstCard, hand.remainCount, hand.disCardTable, perUser(hand.updateUsers));
    }
};

struct LoginSnapshot : TableSnapshot {
    static constexpr int kCommand = DUMMY_LOGIN_GAME_RSP;

    std::vector<ReadyRecord> userReadyTimes; ///< only between hands

    void fields(auto& io) {
        leadingFields(io);
        io(roomReadyTime);
        if (status != TableStatus::Playing)
            io(perUser(userReadyTimes));
    }
};

/// The hand that is being settled. The snapshot's chips are still those from before it.
struct SettlingResult {
    std::vector<ResultRecord> user;
    Int alarmTime = -1;
    Card firstCard;

    void fields(auto& io) { io(user, alarmTime, firstCard); }
};

struct ReconnectSnapshot : TableSnapshot {
    static constexpr int kCommand = DUMMY_RELOGIN_GAME_RSP;

    // Only while Playing
    CardList myCardTable;
    Byte isTrustee = -1;
    OwnTurn isHasIncard = OwnTurn::Missing;
    std::vector<AutoPlayChanged> usersAi;

    std::optional<SettlingResult> resultData;

    void fields(auto& io) {
        leadingFields(io);
        if (status == TableStatus::Playing)
            io(myCardTable, isTrustee, isHasIncard, perUser(usersAi));
        io(wire::when(status == TableStatus::Settling, resultData), roomReadyTime);
    }
};

} // namespace dummy
