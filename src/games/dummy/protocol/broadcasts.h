#pragma once

#include "games/dummy/protocol/commands.h"
#include "games/dummy/rules/card.h"
#include "games/dummy/rules/token.h"

// What the server says while a hand is played. Seats and meld numbers count from 1 here, and 0 is none. `cardNumber`
// is the size of the mover's hand afterwards, `alarmTime` the seconds on the mover's clock.
namespace dummy {

using wire::Byte;
using wire::Int;
using wire::Int64;
using wire::plusOne;

using GameStarted = wire::EmptyPacket<DUMMY_BROADCAST_GAME_START>;
using GetBillRsp = wire::Numbered<DUMMY_PRIVATE_ROOM_GET_BILL_RSP, wire::RunningBill>;
using LeaveBillRsp = wire::Numbered<DUMMY_PRIVATE_ROOM_LEAVE_BILL_RSP, wire::LeavingBill>;

enum class Direction : Byte { Missing = -1, Clockwise = 0, Anticlockwise = 1 };

using wire::UserLoggedIn;
using wire::UserLoggedOut;

struct UserReady {
    static constexpr int kCommand = DUMMY_BROADCAST_USER_READY;

    Int uid = -1;

    void fields(auto& io) { io(uid); }
};

struct DealBegun {
    static constexpr int kCommand = DUMMY_BROADCAST_DEAL_CARD_RSP;

    Card firstCard; ///< the head card
    Int remainCount = -1;
    Int cardNumber = -1;
    Direction direction = Direction::Missing;

    void fields(auto& io) { io(firstCard, remainCount, cardNumber, direction); }
};

/// The player's own hand.
struct HandDealt {
    static constexpr int kCommand = DUMMY_DEAL_CARD_RSP;

    CardList cards;

    void fields(auto& io) { io(cards); }
};

struct TurnBegun {
    static constexpr int kCommand = DUMMY_BROADCAST_CURRENT_PLAYER_RSP;

    Int uid = -1;
    Int seatId = 0;
    Int alarmTime = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), alarmTime); }
};

struct Drew {
    static constexpr int kCommand = DUMMY_BROADCAST_GET_FROM_NEW;

    Int uid = -1;
    Int seatId = 0;
    Int remainCount = -1;
    Card card; ///< shown only to the player who drew it
    Int cardNumber = -1;
    Int alarmTime = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), remainCount, card, cardNumber, alarmTime); }
};

struct PickedUp {
    static constexpr int kCommand = DUMMY_BROADCAST_GET_FROM_DIS;

    Int uid = -1;
    Int seatId = 0;
    CardList inCards;   ///< from the pile into the hand
    CardList makeCards; ///< from the pile and the hand onto the table
    Int makeScore = -1;
    Int cardNumber = -1;
    Int alarmTime = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), inCards, makeCards, makeScore, cardNumber, alarmTime); }
};

/// The one move that names no seat.
struct Melded {
    static constexpr int kCommand = DUMMY_BROADCAST_MAKEUP_CARD;

    Int uid = -1;
    CardList cards;
    Int cardNumber = -1;
    Int score = -1;
    Int alarmTime = -1;

    void fields(auto& io) { io(uid, cards, cardNumber, score, alarmTime); }
};

/// A meld on the table: its owner, and its number among the owner's melds.
struct MeldTarget {
    Int dstUid = -1;
    Int dstSeatId = 0;
    Int dstGroupIndex = 0;

    void fields(auto& io) { io(dstUid, plusOne(dstSeatId), plusOne(dstGroupIndex)); }
};

struct LaidOff {
    static constexpr int kCommand = DUMMY_BROADCAST_DEPOSIT;

    Int uid = -1;
    Int seatId = 0;
    Card cardValue;
    MeldTarget target;
    Int score = -1;
    Int cardNumber = -1;
    Int alarmTime = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), cardValue, target, score, cardNumber, alarmTime); }
};

struct Discarded {
    static constexpr int kCommand = DUMMY_BROADCAST_DIS_CARD;

    Int uid = -1;
    Int seatId = 0;
    Card card;
    Int cardNumber = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), card, cardNumber); }
};

struct Knocked {
    static constexpr int kCommand = DUMMY_BROADCAST_KNOCK;

    Int uid = -1;
    Int seatId = 0;
    Int score = -1;

    bool stockRanOut() const { return uid == 0; }

    void fields(auto& io) { io(uid, plusOne(seatId), score); }
};

struct OneShotKnocked {
    static constexpr int kCommand = DUMMY_BROADCAST_ONCE_KNOCK;

    struct Group {
        CardList makeUpCards;
        Int makeUpScore = -1;

        void fields(auto& io) { io(makeUpCards, makeUpScore); }
    };

    /// Unlike in LaidOff, the card follows its target.
    struct Deposit {
        MeldTarget target;
        Card cardValue;
        Int depositScore = -1;

        void fields(auto& io) { io(target, cardValue, depositScore); }
    };

    Int uid = -1;
    Int seatId = 0;
    Int handCount = -1; ///< before the knock
    std::vector<Group> makeGroups;
    std::vector<Deposit> depositCards;

    void fields(auto& io) { io(uid, plusOne(seatId), handCount, makeGroups, depositCards); }
};

struct TokenScored {
    static constexpr int kCommand = DUMMY_BROADCAST_FLOWER_CARD;

    Int uid = -1;
    Int seatId = 0;
    Token flowerCard{};
    Int score = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), flowerCard, score); }
};

/// The player's own auto-play.
struct TrusteeRsp {
    static constexpr int kCommand = DUMMY_TRUSTEE_RSP;

    Byte isTrustee = -1;

    void fields(auto& io) { io(isTrustee); }
};

struct AutoPlayChanged {
    static constexpr int kCommand = DUMMY_BROADCAST_USER_AI;

    Int uid = -1;
    Int seatId = 0;
    Int aiType = -1; ///< 1: the server plays for this player

    void fields(auto& io) { io(uid, plusOne(seatId), aiType); }
};

struct CardError {
    static constexpr int kCommand = DUMMY_CARD_ERROR;

    Int errorCode = -1;

    void fields(auto& io) { io(errorCode); }
};

struct OutCardError {
    static constexpr int kCommand = SERVER_COMMAND_OUT_CARD_ERROR;

    Byte error = -1;

    void fields(auto& io) { io(error); }
};

} // namespace dummy
