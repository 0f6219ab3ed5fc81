#pragma once

#include "games/mixed_ten/protocol/broadcasts.h"

#include <optional>

// The whole table for a player who has just come or come back. The settlement records share the players' count.
namespace mixed_ten {

enum class TableStatus : Int { Missing = -1, Waiting, Playing, Settling };

/// Unlike every other record, it has the seat before the id.
struct PlayerRecord {
    Int seatId = 0;
    Int uid = -1;
    Int64 chip = -1;
    std::string userInfo;
    Int playStatus = -1; ///< 1: has cards in this hand; 0: waits for the next

    void fields(auto& io) { io(plusOne(seatId), uid, chip, userInfo, playStatus); }
};

/// What everyone can see of a hand in play.
struct HandInPlay {
    Int currentUid = -1;
    Int currentSeatId = 0;
    Int currentCardNum = -1;
    Int alarmTime = -1;
    Card wildCard;
    Int remainCount = -1;
    CardList disCardTable; ///< oldest first
    Int totalChip = -1;
};

/// The hand that has just been won, while the table still shows it.
struct SettlingHand {
    Int winnerSeatId = 0;
    Int winnerUid = -1;
    std::vector<Settlement> acountUsers;
};

/// What the two snapshots have in common.
struct TableSnapshot {
    Int gameLevel = -1;
    TableStatus status = TableStatus::Missing;
    Int baseChip = -1; ///< the stake of a hand
    std::vector<PlayerRecord> user;
    Int startTime = -1; ///< only while Waiting
    HandInPlay hand;    ///< only while Playing
    SettlingHand settling;

    void handFields(auto& io) {
        io(hand.currentUid, plusOne(hand.currentSeatId), hand.currentCardNum, hand.alarmTime, hand.wildCard);
        io(hand.remainCount, hand.disCardTable);
    }

    void endingFields(auto& io) {
        if (status == TableStatus::Waiting)
            io(startTime);
        else if (status == TableStatus::Settling)
            io(plusOne(settling.winnerSeatId), settling.winnerUid, wire::repeated(settling.acountUsers, user.size()));
    }
};

struct LoginSnapshot : TableSnapshot {
    static constexpr int kCommand = DICE_LOGIN_GAME_RSP;

    void fields(auto& io) {
        Int userCount = wire::countOf(user);
        io(gameLevel, status, userCount, baseChip, wire::repeated(user, userCount));
        if (status == TableStatus::Playing) {
            handFields(io);
            io(hand.totalChip);
        }
        endingFields(io);
    }
};

/// For a player who comes back to a seat: the table, the own hand and whether the server plays for the player.
struct ReconnectSnapshot : TableSnapshot {
    static constexpr int kCommand = DICE_RELOGIN_GAME_RSP;

    Int playStatus = -1; ///< the player's own
    CardList myCardTable;
    Byte isTrustee = -1;

    void fields(auto& io) {
        Int userCount = wire::countOf(user);
        io(gameLevel, status, userCount, baseChip, playStatus, wire::repeated(user, userCount));
        if (status == TableStatus::Playing) {
            handFields(io);
            io(myCardTable, hand.totalChip, isTrustee);
        }
        endingFields(io);
    }
};

} // namespace mixed_ten
