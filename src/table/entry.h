#pragma once

#include "table/table.h"
#include "wire/table_packets.h"

#include <functional>
#include <string_view>

// The road to a seat that every ordinary table takes: the login or the follow, a failed follow, being followed, and
// the first free seat.
namespace table {

/// Logs the user into the table that the table id names, or follows the friend there.
void logInOrFollow(const Table& table);

/// The friend could not be followed: the dialog offers an ordinary table of the room, which `retry` asks for.
void offerOrdinaryTable(Table& table, std::function<void()> retry);

/// Another player has followed the user here.
void tellFollowed(const wire::FollowedRsp& followed);

/// Someone the server lists at a seat: a profile that does not read leaves a nameless player, never the look of whoever
/// sat there before.
void seatOther(Player& player, int uid, std::string_view userInfo, base::Chips chip);

/// The user at the seat that the server has given.
void seatUser(Player& player, base::Chips chip);

/// The first free seat, with all the user's money; nothing for one who follows a friend, or with no free seat.
void sitDownAnywhere(const Table& table);

} // namespace table
