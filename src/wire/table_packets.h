#pragma once

#include "wire/fields.h"
#include "wire/packet.h"

// The packets of getting to a table, sitting and talking, which the games have in common. A game whose body differs
// declares its own under the same number. Seats count from 1 here; 0 is no seat.
namespace wire {

namespace TableCommand {

constexpr int GET_TABLEID_REQ = 0x118;
constexpr int GET_TABLEID_RSP = 0x210;
constexpr int FOLLOW_REQ = 0x123;
constexpr int FOLLOW_RSP = 0x214;
constexpr int FOLLOWED_RSP = 0x215;
constexpr int LOGIN_GAME_REQ = 0x1001;
constexpr int LOGIN_GAME_RSP = 0x1007;
constexpr int LOGIN_GAME_ERROR_RSP = 0x1005;
constexpr int RELOGIN_GAME_RSP = 0x1009;
constexpr int SITDOWN_IN_GAME_REQ = 0x1031;
constexpr int SITDOWN_IN_GAME_RSP = 0x1051;
constexpr int BROADCAST_SITDOWN_RSP = 0x4002;
constexpr int STANDUP_REQ = 0x1033;
constexpr int STANDUP_RSP = 0x1053;
constexpr int BROADCAST_STANDUP_RSP = 0x4006;
constexpr int EXIT_ROOM_REQ = 0x1002;
constexpr int EXIT_ROOM_RSP = 0x1008;
constexpr int SEND_CHAT = 0x1003;
constexpr int SEND_FACE = 0x1004;
constexpr int SEND_PROP_RSP = 0x7854;
constexpr int BROADCAST_USER_LOGIN = 0x100D;
constexpr int BROADCAST_USER_LOGOUT = 0x100E;

} // namespace TableCommand

struct GetTableIdReq {
    static constexpr int kCommand = TableCommand::GET_TABLEID_REQ;

    Short gameLevel = -1;
    Int gameId = -1;

    void fields(auto& io) { io(gameLevel, gameId); }
};

/// The table given, or the one at which the player still sits, which may be another game's.
struct GetTableIdRsp {
    static constexpr int kCommand = TableCommand::GET_TABLEID_RSP;

    Int tableId = -1;
    Int isInTable = -1;
    Int gameLevel = -1;
    Int gameId = -1;

    void fields(auto& io) { io(tableId, isInTable, gameLevel, gameId); }
};

/// Someone came to the table, seated or not.
struct UserLoggedIn {
    static constexpr int kCommand = TableCommand::BROADCAST_USER_LOGIN;

    Int uid = -1;
    Int seatId = 0;
    Byte userState = -1;
    Int64 money = -1;
    std::string userInfo;

    void fields(auto& io) { io(uid, plusOne(seatId), userState, money, userInfo); }
};

struct UserLoggedOut {
    static constexpr int kCommand = TableCommand::BROADCAST_USER_LOGOUT;

    Int uid = -1;

    void fields(auto& io) { io(uid); }
};

struct FollowReq {
    static constexpr int kCommand = TableCommand::FOLLOW_REQ;

    Int follow = -1;
    std::string key;
    std::string info;
    std::string followNick; ///< the follower's own

    void fields(auto& io) { io(follow, key, info, followNick); }
};

/// Comes only when following failed.
struct FollowRsp {
    static constexpr int kCommand = TableCommand::FOLLOW_RSP;

    Int code = -1;

    void fields(auto& io) { io(code); }
};

struct FollowedRsp {
    static constexpr int kCommand = TableCommand::FOLLOWED_RSP;

    Int code = -1;
    Int uid = -1;
    std::string nick;

    void fields(auto& io) { io(code, uid, nick); }
};

struct LoginGameReq {
    static constexpr int kCommand = TableCommand::LOGIN_GAME_REQ;

    Int tableId = -1;
    Int uid = -1;
    std::string key;
    std::string info; ///< the player's profile, as JSON
    Int flag = 0;

    void fields(auto& io) { io(tableId, uid, key, info, flag); }
};

struct LoginGameErrorRsp {
    static constexpr int kCommand = TableCommand::LOGIN_GAME_ERROR_RSP;

    Int retcode = -1;

    void fields(auto& io) { io(retcode); }
};

struct SitDownReq {
    static constexpr int kCommand = TableCommand::SITDOWN_IN_GAME_REQ;

    Int seatId = 0;
    Int64 ante = -1; ///< the chips carried to the seat

    void fields(auto& io) { io(plusOne(seatId), ante); }
};

enum class SitDownCode : Int {
    Missing = -1,
    Seated = 0,
    ERROR_TABLE_MAX_COUNT = 2,
    ERROR_NOT_ENOUGH_MONEY = 3,
    ERROR_TOO_MUCH_MONEY = 4,
    ERROR_WRONG_UID = 5,
    ERROR_TABLE_NOT_EXIST = 6,
    ERROR_ANTE_MONEY = 7,
    ERROR_SEAT_HAS_PLAYER = 8,
};

struct SitDownRsp {
    static constexpr int kCommand = TableCommand::SITDOWN_IN_GAME_RSP;

    SitDownCode retcode = SitDownCode::Missing;
    Int64 money = -1; ///< in a private room, the stake carried in
    Int seatId = 0;
    Int playStatus = -1;

    void fields(auto& io) {
        io(retcode, money);
        if (retcode == SitDownCode::Seated)
            io(plusOne(seatId), playStatus);
    }
};

struct BroadcastSitDown {
    static constexpr int kCommand = TableCommand::BROADCAST_SITDOWN_RSP;

    Int uid = -1;
    Int seatId = 0;
    Int64 money = -1;
    std::string userInfo;
    Int playStatus = -1;

    void fields(auto& io) { io(uid, plusOne(seatId), money, userInfo, playStatus); }
};

enum class StandUpReason : Int { Missing = -1, OwnChoice = 1, TooFewChips = 2, Idle = 3 };

struct StandUpRsp {
    static constexpr int kCommand = TableCommand::STANDUP_RSP;

    Int code = -1;
    Int seatId = 0;
    StandUpReason reason = StandUpReason::Missing;
    Int64 money = 0;

    void fields(auto& io) {
        io(code);
        if (code == 0)
            io(plusOne(seatId), reason, money);
    }
};

struct BroadcastStandUp {
    static constexpr int kCommand = TableCommand::BROADCAST_STANDUP_RSP;

    Int uid = -1;
    Int seatId = 0;

    void fields(auto& io) { io(uid, plusOne(seatId)); }
};

using ExitRoomReq = EmptyPacket<TableCommand::EXIT_ROOM_REQ>;

struct ExitRoomRsp {
    static constexpr int kCommand = TableCommand::EXIT_ROOM_RSP;

    Int64 money = -1;

    void fields(auto& io) { io(money); }
};

struct SendChatReq {
    static constexpr int kCommand = TableCommand::SEND_CHAT;

    std::string chatInfo;

    void fields(auto& io) { io(chatInfo); }
};

struct SendChatRsp {
    static constexpr int kCommand = TableCommand::SEND_CHAT;

    Int mid = -1;
    std::optional<std::string> msg;

    void fields(auto& io) { io(mid, msg); }
};

struct SendFaceReq {
    static constexpr int kCommand = TableCommand::SEND_FACE;

    Int faceType = -1;
    Int isVipFace = 0;

    void fields(auto& io) { io(faceType, isVipFace); }
};

struct SendFaceRsp {
    static constexpr int kCommand = TableCommand::SEND_FACE;

    Int mid = -1;
    Int type = -1;
    Int isVipFace = -1;

    void fields(auto& io) { io(mid, type, isVipFace); }
};

/// Badge is Hi-Lo's banker room's: the banker wears a badge, whose picture the JSON's "url" names for its "mid".
enum class ThrowType : Int { Missing = -1, Prop = 1, Chips = 2, FriendRequest = 4, Badge = 5 };

struct SendPropRsp {
    static constexpr int kCommand = TableCommand::SEND_PROP_RSP;

    ThrowType type = ThrowType::Missing;
    Int mid = -1;
    Int dest_mid = -1;    ///< 0 is the banker
    std::string msg_info; ///< JSON; its "id" is the prop
    std::string reserved;

    void fields(auto& io) { io(type, mid, dest_mid, msg_info, reserved); }
};

} // namespace wire
