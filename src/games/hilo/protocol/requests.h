#pragma once

#include "games/hilo/protocol/commands.h"

// What the rooms send beyond the table packets that every game has. The table id, follow, login, sit, exit, chat and
// face requests are the common ones of wire/table_packets.h.
namespace hilo {

using wire::Int;
using wire::Int64;
using wire::Short;

/// The stake on one area: a chip's value, or when doubling or repeating the whole amount.
struct BetReq {
    static constexpr int kCommand = HILO_BET_REQ;

    Int betType = -1;
    Int param = -1;
    Int64 money = -1;

    void fields(auto& io) { io(betType, param, money); }
};

using StandUpReq = wire::EmptyPacket<HILO_STANDUP_REQ>;

/// A page of the banker room's players, from the `start`th.
struct GetPlayersReq {
    static constexpr int kCommand = HILO_GET_PLAYERS_REQ;
    static constexpr Short kPage = 12;

    Short start = 0;
    Short count = kPage;

    void fields(auto& io) { io(start, count); }
};

using GetDealersReq = wire::EmptyPacket<HILO_GET_DEALERS_REQ>;
using BeDealerReq = wire::EmptyPacket<HILO_BE_DEALER_REQ>;
using BePlayerReq = wire::EmptyPacket<HILO_BE_PLAYER_REQ>;
using DealerSeeReq = wire::EmptyPacket<HILO_DEALER_SEE_REQ>;

/// How the banker room found its table, told in the login's profile as "EnterType".
enum class EnterType { ENTER_TYPE_QUICK = 1, ENTER_TYPE_MANUAL = 2 };

} // namespace hilo
