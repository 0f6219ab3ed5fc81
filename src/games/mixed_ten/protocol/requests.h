#pragma once

#include "games/mixed_ten/protocol/commands.h"
#include "games/mixed_ten/rules/card.h"

// What the Mixed Ten room sends, beyond the packets that every table has. Seats count from 1 here; the discard and the
// win declaration send them so, every other packet from 0.
namespace mixed_ten {

using wire::Byte;
using wire::Int;
using wire::Int64;
using wire::plusOne;

/// Only the seat: the server seats a player with all the chips that the room allows.
struct SitDownReq {
    static constexpr int kCommand = DICE_SITDOWN_IN_GAME_REQ;

    Int seatId = 0;

    void fields(auto& io) { io(plusOne(seatId)); }
};

enum class DrawFrom : Byte { Missing = -1, NewPile = 0, DiscardPile = 1 };

struct GetCardReq {
    static constexpr int kCommand = MT_GET_CARD_REQ;

    DrawFrom cardWhere = DrawFrom::NewPile;

    void fields(auto& io) { io(cardWhere); }
};

struct DisCardReq {
    static constexpr int kCommand = MT_DIS_CARD_REQ;

    Int seatId = 0; ///< as the client counts: the server expects it so
    Card card;

    void fields(auto& io) { io(seatId, card); }
};

struct DeclareWinReq {
    static constexpr int kCommand = MT_DECLARE_WIN_REQ;

    Int uid = -1;
    Int seatId = 0; ///< as the client counts

    void fields(auto& io) { io(uid, seatId); }
};

struct CancelTrusteeReq {
    static constexpr int kCommand = MT_CANCLE_TRUSTEE_REQ;

    Int uid = -1;

    void fields(auto& io) { io(uid); }
};

struct BetReq {
    static constexpr int kCommand = DICE_BET_REQ;

    Int betType = -1;
    Int param = -1;
    Int64 money = -1;

    void fields(auto& io) { io(betType, param, money); }
};

using StandUpReq = wire::EmptyPacket<DICE_STANDUP_REQ>;
using GetBillReq = wire::EmptyPacket<MT_PRIVATE_ROOM_GET_BILL_REQ>;
using LeaveBillReq = wire::EmptyPacket<MT_PRIVATE_ROOM_LEAVE_BILL_REQ>;

} // namespace mixed_ten
