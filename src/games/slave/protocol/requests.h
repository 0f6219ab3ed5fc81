#pragma once

#include "games/slave/protocol/commands.h"
#include "games/slave/rules/card.h"

// What the Slave room sends, beyond the packets that every table has.
namespace slave {

using ReadyReq = wire::EmptyPacket<CLIENT_COMMAND_READY>;
using PassReq = wire::EmptyPacket<CLIENT_COMMAND_PASS>;
using StandUpReq = wire::EmptyPacket<ZARN_STANDUP_REQ>;
using EnterBuddyRoomReq = wire::PrivateRoomEnterReq;

struct OutCardReq {
    static constexpr int kCommand = CLIENT_COMMAND_OUT_CARD;

    Cards cards;

    void fields(auto& io) { io(wire::counted<wire::Byte>(cards)); }
};

/// Only ever sent to end the automatic play that the server started.
struct RequestAiReq {
    static constexpr int kCommand = CLIENT_COMMAND_REQUEST_AI;

    wire::Int type = 0; ///< 0 off, 1 on

    void fields(auto& io) { io(type); }
};

/// The king's two cards for the slave, or the queen's one for the people.
struct LargessReq {
    static constexpr int kCommand = CLIENT_COMMAND_USER_LARGESS;

    Cards cards;

    void fields(auto& io) { io(wire::counted<wire::Byte>(cards)); }
};

struct BetReq {
    static constexpr int kCommand = ZARN_BET_REQ;

    wire::Int betType = -1;
    wire::Int param = 0;
    wire::Int64 money = -1;

    void fields(auto& io) { io(betType, param, money); }
};

struct CreateBuddyRoomReq {
    static constexpr int kCommand = ZARN_CREATE_BUDDY_ROOM_REQ;

    wire::Short gameId = kGameId;
    wire::Int baseChips = -1;
    std::string roomName;
    std::string password;
    wire::Int requireChips = -1;
    std::string guid;
    std::string userInfo;
    wire::Int flag = 0;
    wire::Int escapeflag = 0;

    void fields(auto& io) { io(gameId, baseChips, roomName, password, requireChips, guid, userInfo, flag, escapeflag); }
};

} // namespace slave
