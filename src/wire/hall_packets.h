#pragma once

#include "base/json.h"
#include "wire/fields.h"
#include "wire/packet.h"

#include <optional>
#include <string>

namespace wire {

/// The hall's own command numbers. No game uses any of them.
namespace Command {

constexpr int HeatBeatReq = 0x2008;
constexpr int HeatBeatRsp = 0x600D;
constexpr int LOGIN_SERVER_REQ = 0x116;
constexpr int LOGIN_SERVER_RSP = 0x202;
constexpr int BROADCAST_RSP = 0x7052;
constexpr int ENTIRE_BROADCAST_RSP = 0x7852;
constexpr int SERVER_RETIRE = 0x9001;

} // namespace Command

/// Carries no session key: the server checks the user id and the device against a live web login.
struct LoginServerReq {
    static constexpr int kCommand = Command::LOGIN_SERVER_REQ;

    Int uid = -1;
    Short game = -1;
    Int versionCode = -1;
    std::string deviceId{};

    void fields(auto& io) { io(uid, game, versionCode, deviceId); }
};

struct RoomInfo {
    Short gameID = -1;
    Int gameSerID = -1;
    Int tid = -1;
    Short serverLvl = -1; ///< 100 is a private room

    void fields(auto& io) { io(gameID, gameSerID, tid, serverLvl); }
};

struct MatchInfo {
    Short gameID = -1;
    Short matchID = -1;
    Short matchSerID = -1;

    void fields(auto& io) { io(gameID, matchID, matchSerID); }
};

struct LoginServerRsp {
    static constexpr int kCommand = Command::LOGIN_SERVER_RSP;

    Byte isInTable = -1;
    std::optional<RoomInfo> roomInfo{};
    Byte isInMatch = -1;
    std::optional<MatchInfo> matchInfo{};

    void fields(auto& io) {
        io(isInTable);
        io(when(isInTable > 0, roomInfo), isInMatch);
        io(when(isInMatch > 0, matchInfo));
    }
};

enum class BroadcastType : Short {
    None = -1,
    ChipsBought = 1,
    FriendRequest = 2,
    FriendSentChips = 3,
    TaskDone = 5,
    FriendAccepted = 6,
    ActivityChips = 7,
    PropBought = 8,
    RoomInvite = 9,
    GiftSent = 10,
    BankruptHelp = 11,
    PrivateRoomInvite = 12,
    NewBill = 13,
    RoomCardReturned = 14,
    PropGranted = 15,
};

/// A push to one player.
struct BroadcastRsp {
    static constexpr int kCommand = Command::BROADCAST_RSP;

    BroadcastType type = BroadcastType::None;
    std::string text{}; ///< as it travels: JSON, Base64 of JSON or plain, by the type

    static BroadcastRsp of(BroadcastType type, const base::Json& data = {});

    /// The decoded object, or the text itself for FriendAccepted; null when there is none or it does not decode.
    base::Json data() const;

    bool hasText() const;

    void fields(auto& io) {
        io(type);
        if (hasText())
            io(text);
    }
};

/// A push to every player.
struct EntireBroadcastRsp {
    static constexpr int kCommand = Command::ENTIRE_BROADCAST_RSP;

    /// The values of the object's `type`.
    static constexpr int kPlayerMessage = 1;
    static constexpr int kGiftMarquee = 2;

    std::string text{};

    /// Null when the text is not JSON.
    base::Json data() const { return base::Json::parse(text); }

    void fields(auto& io) { io(text); }
};

using ServerRetire = EmptyPacket<Command::SERVER_RETIRE>;
using HeatBeatReq = EmptyPacket<Command::HeatBeatReq>;
using HeatBeatRsp = EmptyPacket<Command::HeatBeatRsp>;

} // namespace wire
