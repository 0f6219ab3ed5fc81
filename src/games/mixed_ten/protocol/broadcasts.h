#pragma once

#include "games/mixed_ten/protocol/requests.h"

// What the server says while a hand is played. Seats count from 1 here, and 0 is none. Amounts of a hand travel in 32
// bits; the money a player holds in 64.
namespace mixed_ten {

/// Refused login at a table: unlike the other games, the code is a byte.
struct LoginErrorRsp {
    static constexpr int kCommand = DICE_LOGIN_GAME_ERROR_RSP;

    Byte retcode = -1;

    void fields(auto& io) { io(retcode); }
};

/// The server has stood the player up. Without its money the answer leaves the player's money as it is.
struct StandUpRsp {
    static constexpr int kCommand = DICE_STANDUP_RSP;

    Int code = -1;
    Int seatId = 0;
    wire::StandUpReason reason = wire::StandUpReason::Missing;
    std::optional<Int64> money;

    void fields(auto& io) {
        io(code);
        if (code == 0)
            io(plusOne(seatId), reason, money);
    }
};

/// Every playing seat has paid its stake into the pot.
struct GameStarted {
    static constexpr int kCommand = MT_BROADCAST_START_RSP;

    Int totalChip = -1;

    void fields(auto& io) { io(totalChip); }
};

/// Comes before the hands, so that they are sorted knowing the wild card.
struct DealBegun {
    static constexpr int kCommand = MT_BROADCAST_DEAL_CARD_RSP;

    Card wildCard;
    Int remainCount = -1;

    void fields(auto& io) { io(wildCard, remainCount); }
};

/// The player's own hand.
struct HandDealt {
    static constexpr int kCommand = MT_DEAL_CARD_RSP;

    CardList cards;

    void fields(auto& io) { io(cards); }
};

struct TurnBegun {
    static constexpr int kCommand = MT_BROADCAST_CURRENT_PLAYER_RSP;

    Int uid = -1;
    Int seatId = 0;
    Int alarmTime = -1; ///< seconds, after which the server plays the turn

    void fields(auto& io) { io(uid, plusOne(seatId), alarmTime); }
};

struct Drew {
    static constexpr int kCommand = MT_BROADCAST_GET_CARD_RSP;

    Int uid = -1;
    Int seatId = 0;
    DrawFrom cardWhere = DrawFrom::Missing;
    Card card; ///< others see a card from the new pile as 0
    Int remainCount = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), cardWhere, card, remainCount); }
};

/// The own six cards hold three pairs.
using WinTips = wire::EmptyPacket<MT_WIN_TIPS_RSP>;

struct Discarded {
    static constexpr int kCommand = MT_BROADCAST_DIS_CARD_RSP;

    Int uid = -1;
    Int seatId = 0;
    Card card;

    void fields(auto& io) { io(uid, plusOne(seatId), card); }
};

struct SeatedPlayer {
    Int uid = -1;
    Int seatId = 0;

    void fields(auto& io) { io(uid, plusOne(seatId)); }
};

enum class WinType : Int { Missing = -1, Won = 0, Drawn = 1 };

struct Won {
    static constexpr int kCommand = MT_BROADCAST_WIN_RSP;

    WinType winType = WinType::Missing;

    // When somebody won
    Int uid = -1;
    Int seatId = 0;
    CardList cards;    ///< the winning six
    Int winChip = -1;  ///< the whole pot, the shooter's payment included
    Int shootUid = -1; ///< whose discard completed the win; 0 for none
    Int shootSeatId = 0;
    Int shootMoney = -1; ///< the shooter's payment, below 0

    // When the new pile ran out
    std::vector<SeatedPlayer> playingUsers;

    void fields(auto& io) {
        io(winType);
        if (winType == WinType::Won)
            io(uid, plusOne(seatId), cards, winChip, shootUid, plusOne(shootSeatId), shootMoney);
        else if (winType == WinType::Drawn)
            io(playingUsers);
    }
};

struct Settlement {
    Int uid = -1;
    Int seatId = 0;
    Int turnMoney = -1; ///< won or lost in the hand

    void fields(auto& io) { io(uid, plusOne(seatId), turnMoney); }
};

struct ExperienceRecord {
    Int uid = -1;
    Int getExp = -1; ///< the whole experience after the hand, not the gain

    void fields(auto& io) { io(uid, getExp); }
};

/// Both lists have the one count at the head.
struct GameOver {
    static constexpr int kCommand = MT_BROADCAST_GAME_OVER_RSP;

    std::vector<Settlement> users;
    Int startTime = -1; ///< seconds to the next hand
    std::vector<ExperienceRecord> expList;

    void fields(auto& io) {
        Int userCount = wire::countOf(users);
        io(userCount, wire::repeated(users, userCount), startTime, wire::repeated(expList, userCount));
    }
};

struct TrusteeRsp {
    static constexpr int kCommand = MT_TRUSTEE_RSP;

    Byte isTrustee = -1; ///< 1: the server plays for the player

    void fields(auto& io) { io(isTrustee); }
};

using GetBillRsp = wire::Numbered<MT_PRIVATE_ROOM_GET_BILL_RSP, wire::RunningBill>;
using LeaveBillRsp = wire::Numbered<MT_PRIVATE_ROOM_LEAVE_BILL_RSP, wire::LeavingBill>;

} // namespace mixed_ten
