#pragma once

#include "wire/hall_packets.h"

#include <optional>
#include <string>
#include <vector>

/// What the hall socket tells the screens.
namespace hall::message {

/// After every hall login, a reconnect's too. It has a `roomInfo` while the player still sits at a table.
struct loginserver : wire::LoginServerRsp {};

/// The player accepted an invitation: by `code`, or in the older form by `roomId` and `serverId`.
struct acceptPrivateRoomInvite {
    int gameId = 0;
    std::optional<int> code{};
    std::optional<int> roomId{};
    std::optional<int> serverId{};
};

/// One gift of a gift push. The player's own worn gift has been changed already.
struct giftSendBroadcast {
    std::optional<int> sender;
    std::vector<int> receiver;
    int giftType = 0;
    int giftId = 0;
    std::string name;
};

/// The server is about to go, and the player has been told.
struct serverRetire {};

} // namespace hall::message
