#pragma once

#include "base/json.h"

#include <cstdint>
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

    std::int32_t uid = -1;
    std::int16_t game = -1;
    std::int32_t versionCode = -1;
    std::string deviceId{};

    void fields(auto& io) { io(uid, game, versionCode, deviceId); }
};

struct RoomInfo {
    std::int16_t gameID = -1;
    std::int32_t gameSerID = -1;
    std::int32_t tid = -1;
    std::int16_t serverLvl = -1; ///< 100 is a private room

    void fields(auto& io) { io(gameID, gameSerID, tid, serverLvl); }
};

struct MatchInfo {
    std::int16_t gameID = -1;
    std::int16_t matchID = -1;
    std::int16_t matchSerID = -1;

    void fields(auto& io) { io(gameID, matchID, matchSerID); }
};

struct LoginServerRsp {
    static constexpr int kCommand = Command::LOGIN_SERVER_RSP;

    std::int8_t isInTable = -1;
    RoomInfo roomInfo{};
    std::int8_t isInMatch = -1;
    MatchInfo matchInfo{};

    void fields(auto& io) {
        io(isInTable);
        if (isInTable > 0)
            io(roomInfo);
        io(isInMatch);
        if (isInMatch > 0)
            io(matchInfo);
    }
};

enum class BroadcastType : std::int16_t {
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

struct ServerRetire {
    static constexpr int kCommand = Command::SERVER_RETIRE;

    void fields(auto&) {}
};

} // namespace wire
