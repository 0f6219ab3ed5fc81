#pragma once

#include "wire/fields.h"

#include <algorithm>
#include <limits>

// The packets of a private room. Times are in seconds. Each game has its own numbers for the two bills.
namespace wire {

namespace TableCommand {

constexpr int PRIVATE_ROOM_ENTER_REQ = 0x0115;
constexpr int PRIVATE_ROOM_CREATE_REQ = 0x0127;
constexpr int PRIVATE_ROOM_ENTER_RSP = 0x0212;
constexpr int PRIVATE_ROOM_RENEWAL_REQ = 0x0128;
constexpr int PRIVATE_ROOM_RENEWAL_RSP = 0x0129;
constexpr int PRIVATE_ROOM_LEFT_TIME_RSP = 0x1025;

} // namespace TableCommand

/// The room level that means a private room.
constexpr int BUDDY_ROOM_LEVEL = 100;

struct PrivateRoomEnterReq {
    static constexpr int kCommand = TableCommand::PRIVATE_ROOM_ENTER_REQ;

    Short gameId = -1;
    Int serverId = 0;
    Int showTid = 0; ///< the six-digit code, or 0 for the room in which the player still sits
    Int reserved = 0;
    std::string guid;
    std::string userInfo;
    Int flag = 0;
    std::string password;

    void fields(auto& io) { io(gameId, serverId, showTid, reserved, guid, userInfo, flag, password); }
};

struct PrivateRoomCreateReq {
    static constexpr int kCommand = TableCommand::PRIVATE_ROOM_CREATE_REQ;

    Short gameId = -1;
    Int baseChips = -1;
    std::string roomName;
    std::string password;
    Int requireChips = -1;
    std::string guid;
    std::string userInfo;
    Int flag = 0;
    Int escapeFlag = 0;
    Int propType = -1;
    Int propNum = 1;
    Int64 money = -1;

    void fields(auto& io) {
        // The field is 32 bits wide, and a rich player must not wrap around into debt.
        auto sent = static_cast<Int>(std::min<Int64>(money, std::numeric_limits<Int>::max()));
        io(gameId, baseChips, roomName, password, requireChips, guid, userInfo, flag, escapeFlag, propType, propNum,
           sent);
        if constexpr (isReading<decltype(io)>)
            money = sent;
    }
};

enum class EnterAction : Int { Failed = -1, Created = 1, Entered = 2, TooFewChips = 3, NoRoomLeft = 4 };

struct PrivateRoomEnterRsp {
    static constexpr int kCommand = TableCommand::PRIVATE_ROOM_ENTER_RSP;
    static constexpr Int kServerFactor = 65536;

    EnterAction actionType = EnterAction::Failed;
    Int showTid = -1;
    Int serverAndGame = -1; ///< server id x kServerFactor + game id
    Int escapeFlag = 0;
    Int tid = -1;
    Int antes = 0; ///< the stake that each player carries in
    Int leftTime = 0;

    Int serverId() const { return serverAndGame >> 16; }
    Int gameId() const { return serverAndGame % kServerFactor; }

    void fields(auto& io) { io(actionType, showTid, serverAndGame, escapeFlag, tid, antes, leftTime); }
};

struct PrivateRoomRenewalReq {
    static constexpr int kCommand = TableCommand::PRIVATE_ROOM_RENEWAL_REQ;

    Short gameId = -1;
    Int serverId = 0;
    Int showTid = 0;
    std::string guid;
    std::string userInfo;
    Int flag = 0;
    Int escapeFlag = 0;
    Int propType = -1;
    Int propNum = 1;

    void fields(auto& io) { io(gameId, serverId, showTid, guid, userInfo, flag, escapeFlag, propType, propNum); }
};

enum class RenewalResult : Int { Missing = -1, Renewed, LimitReached, NoCard, Failed, NoHandPlayed };

/// Also the answer to a creation whose room card could not be taken.
struct PrivateRoomRenewalRsp {
    static constexpr int kCommand = TableCommand::PRIVATE_ROOM_RENEWAL_RSP;

    RenewalResult result = RenewalResult::Missing;
    Int leftTime = 0;

    void fields(auto& io) { io(result, leftTime); }
};

struct PrivateRoomLeftTimeRsp {
    static constexpr int kCommand = TableCommand::PRIVATE_ROOM_LEFT_TIME_RSP;

    std::optional<Int> id; ///< who has just renewed; absent in a plain notice
    Int leftTime = 0;

    void fields(auto& io) {
        Int renewalType = id ? 1 : 0;
        io(renewalType);
        io(when(renewalType == 1, id), leftTime);
    }
};

struct BillRow {
    Int id = 0;
    std::string nick;
    Int64 cost = 0; ///< won or lost in the room

    void fields(auto& io) { io(id, nick, cost); }
};

struct RunningBill {
    Int leftTime = 0;
    std::vector<BillRow> billList;

    void fields(auto& io) { io(leftTime, billList); }
};

struct LeavingBill {
    Int leaveFlag = 0;          ///< 1: left in the middle of a hand
    std::optional<Int64> money; ///< absent, with all that follows, leaves the user's money as it is
    std::vector<BillRow> billList;
    Int isCreate = 0;

    void fields(auto& io) { io(leaveFlag, money, billList, isCreate); }
};

} // namespace wire
