#pragma once

#include "table/table.h"
#include "wire/table_packets.h"

#include <functional>
#include <string_view>

namespace effects {
class ToastShade;
}

namespace hall::message {
struct loginserver;
}

namespace table {
class Stay;
class Talk;
} // namespace table

// The road to a seat that every ordinary table takes: the login or the follow, a failed follow, being followed, and
// the first free seat.
namespace table {

/// Asks the server for a table of the room; one who follows a friend needs none, the server finds the friend's, and
/// `placed` goes on at once.
void askForTable(Table& table, const std::function<void()>& placed);

/// Outside a private room the user's seat and the user's chips are one figure: whatever the server writes on the
/// seat is the user's money, and chips that reach or leave the user while seated go onto the seat; `changed` draws the
/// seats again. A private room's seat holds a stake of its own. Bound for as long as `owner` lives.
void followUsersChips(core::Object& owner, Table& table, std::function<void()> changed);

/// The first entry to the game on this device counts it as taken up, once: the web API hears of it and the setting
/// keeps the game's id.
void countFirstEntry(int gameId);

/// Leaves this table for another of the same room: the exit answer that follows keeps the screen, and `getTableId`
/// asks for the next table.
void changeTable(Table& table, const std::function<void()>& getTableId);

/// Whether this exit answer ends a table change, which keeps the screen; it is the last one that does.
bool endsTableChange(Table& table);

/// The server's answer names the table; a level that it names becomes the room's, in the screen's own copy.
void takeTableId(Table& table, const wire::GetTableIdRsp& answer);

/// At the table that the table id names: logs in or follows there, unless the server still holds the player at
/// another game's table, which that game has to finish.
void goToTable(const Table& table);

/// Logs the user into the table that the table id names, or follows the friend there.
void logInOrFollow(const Table& table);

/// After a reconnect the hall says whether the player still has a table. With one, the table id names it again, the
/// player is told that he goes back to it, and this answers true.
bool backAtTable(Table& table, const hall::message::loginserver& login);

/// After a reconnect that found the player at no table: a private room that he was in is gone, as with a server that
/// restarted, and he is told so and taken back to where he came from. True when he was.
bool leaveLostPrivateRoom(const Table& table);

/// The shade over the table, playing in `layer` until the first snapshot paints the table and stops it.
effects::ToastShade& showLoading(core::DrawingBase& layer);

/// The friend could not be followed: the dialog offers an ordinary table of the room, which `retry` asks for.
void offerOrdinaryTable(Table& table, std::function<void()> retry);

/// Another player has followed the user here.
void tellFollowed(const wire::FollowedRsp& followed);

/// Someone the server lists at a seat: a profile that does not read leaves a nameless player, never the look of whoever
/// sat there before.
void seatOther(Player& player, int uid, std::string_view userInfo, base::Chips chip);

/// The user at the seat that the server has given.
void seatUser(Player& player, base::Chips chip);

/// The first free seat, with all the user's money; nothing for one who follows a friend, or with no free seat. With
/// `turnFirst` a ring that the user has never sat at is turned toward that seat before he asks, so that nobody moves
/// as he sits.
void sitDownAnywhere(Table& table, bool turnFirst = false);

/// The server has seated the user: the seat that it names takes him with `chip`, unless the table lacks that seat or
/// he already sits (at another number, which changes nothing). The seat seated, or null.
Player* userSatDown(Table& table, int seatId, base::Chips chip);

/// The server's answer to the user's sit-down: the money it names becomes the user's (outside a private room, where
/// it is a stake carried in), a refusal is told, and a seat is taken with `chip`, or all the user's money where the
/// answer names none. The seat seated, or null.
Player* answerSitDown(Table& table, Stay& stay, wire::SitDownCode code, int seatId, base::Chips money,
                      base::Chips chip);

/// The server has stood the user up at `seatId`: that seat, if it is his, is emptied. The seat, or null when he sat
/// elsewhere or nowhere.
Player* userStoodUp(Table& table, int seatId);

/// The server has seated another player: the seat takes him and the ring turns as the user sits. Nothing for a seat
/// the table lacks, for nobody, or for the user, whom his own answer seats. The seat seated, or null.
Player* otherSatDown(Table& table, int seatId, int uid, std::string_view userInfo, base::Chips chip);

/// A tapped seat: an occupied one shows its player's card; an empty one takes the user, if he sits nowhere yet and
/// has the chips that the room asks.
void tapSeat(const Table& table, Talk& talk, Stay& stay, int seatId);

} // namespace table
