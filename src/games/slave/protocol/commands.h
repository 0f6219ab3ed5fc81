/*
 * Names the command numbers of a Slave room, along with its game id and seat count. The packet
 * structs take them as their kCommand, which ties a number to a layout of fields. Numbers taken
 * from wire::TableCommand follow the shared table protocol, while the literal ones are set here. A
 * new server command also needs a packet type in ServerPackets before the room accepts it.
 */
#pragma once

#include "wire/private_room_packets.h"
#include "wire/table_packets.h"

// Other games use many of these numbers for other things: they mean Slave only while a Slave room is open.
namespace slave {

// Must fit the Short that CreateBuddyRoomReq sends, and stay below 65536 for BuddyRoomRsp to split
// it off: server 3 arrives as 3 x 65536 + 1005 = 197613.
constexpr int kGameId = 1005;
// Changing this does not resize the packets: GameStarted, for one, has four separate uid fields.
constexpr int SEAT_COUNT = 4;

// Table, seating and table talk
constexpr int ZARN_GET_TABLEID_REQ = wire::TableCommand::GET_TABLEID_REQ;
constexpr int ZARN_GET_TABLEID_RSP = wire::TableCommand::GET_TABLEID_RSP;
constexpr int ZARN_FOLLOW_REQ = wire::TableCommand::FOLLOW_REQ;
constexpr int ZARN_FOLLOW_RSP = wire::TableCommand::FOLLOW_RSP;
constexpr int ZARN_FOLLOWED_RSP = wire::TableCommand::FOLLOWED_RSP;
constexpr int ZARN_LOGIN_GAME_REQ = wire::TableCommand::LOGIN_GAME_REQ;
constexpr int ZARN_LOGIN_GAME_RSP = wire::TableCommand::LOGIN_GAME_RSP;
constexpr int ZARN_LOGIN_GAME_ERROR_RSP = wire::TableCommand::LOGIN_GAME_ERROR_RSP;
constexpr int ZARN_RELOGIN_GAME_RSP = wire::TableCommand::RELOGIN_GAME_RSP;
constexpr int ZARN_EXIT_ROOM_REQ = wire::TableCommand::EXIT_ROOM_REQ;
constexpr int ZARN_EXIT_ROOM_RSP = wire::TableCommand::EXIT_ROOM_RSP;
constexpr int ZARN_SEND_CHAT = wire::TableCommand::SEND_CHAT;
constexpr int ZARN_SEND_FACE = wire::TableCommand::SEND_FACE;
constexpr int ZARN_SITDOWN_IN_GAME_REQ = wire::TableCommand::SITDOWN_IN_GAME_REQ;
constexpr int ZARN_SITDOWN_IN_GAME_RSP = wire::TableCommand::SITDOWN_IN_GAME_RSP;
constexpr int ZARN_BET_REQ = 0x1032;
constexpr int ZARN_STANDUP_REQ = wire::TableCommand::STANDUP_REQ;
constexpr int ZARN_STANDUP_RSP = wire::TableCommand::STANDUP_RSP;
constexpr int ZARN_BROADCAST_SITDOWN_RSP = 0x4011;
constexpr int ZARN_BROADCAST_STANDUP_RSP = 0x4012;
constexpr int ZARN_SEND_PROP_RSP = wire::TableCommand::SEND_PROP_RSP;
constexpr int SERVER_BROADCAST_USER_LOGIN = wire::TableCommand::BROADCAST_USER_LOGIN;
constexpr int SERVER_BROADCAST_USER_LOGOUT = wire::TableCommand::BROADCAST_USER_LOGOUT;

// Private room
constexpr int ZARN_CREATE_BUDDY_ROOM_REQ = 0x0114;
constexpr int ZARN_ENTER_BUDDY_ROOM_REQ = wire::TableCommand::PRIVATE_ROOM_ENTER_REQ;
// Creating a room has its own request number but shares this reply with entering one.
constexpr int ZARN_ENTER_BUDDY_ROOM_RSP = wire::TableCommand::PRIVATE_ROOM_ENTER_RSP;

// The player's moves
constexpr int CLIENT_COMMAND_READY = 0x2001;
constexpr int CLIENT_COMMAND_OUT_CARD = 0x2002;
constexpr int CLIENT_COMMAND_PASS = 0x2003;
// The numbering skips 0x2004 and 0x2006. These values go over the wire, so closing the gaps would
// send other commands.
constexpr int CLIENT_COMMAND_REQUEST_AI = 0x2005;
constexpr int CLIENT_COMMAND_USER_LARGESS = 0x2007;

// The round
constexpr int SERVER_CMD_DEAL_CARD = 0x3001;
constexpr int SERVER_COMMAND_OUT_CARD_ERROR = 0x3002;
constexpr int SERVER_BROADCAST_USER_READY = 0x4001;
constexpr int SERVER_BROADCAST_OUT_CARD = 0x4002;
constexpr int SERVER_BROADCAST_USER_PASS = 0x4003;
constexpr int SERVER_BROADCAST_START_GAME = 0x4004;
constexpr int SERVER_BROADCAST_USER_TRIBUTE = 0x4005;
constexpr int SERVER_BROADCAST_USER_LARGESS = 0x4006;
// Carries the cards that changed hands; SERVER_BROADCAST_USER_LARGESS has just an error byte and a
// uid.
constexpr int SERVER_BROADCAST_USER_LARGESS_RESULT = 0x4007;
constexpr int SERVER_BROADCAST_GAME_OUT = 0x4008;
constexpr int SERVER_BROADCAST_GAME_OVER = 0x4009;
constexpr int SERVER_BROADCAST_LAST_HAND_CARD = 0x400A;
// Low digits do not reliably match a request to its broadcast: ready is 0x2001 and 0x4001, but
// automatic play is 0x2005 and 0x400B.
constexpr int SERVER_BROADCAST_USER_AI = 0x400B;

} // namespace slave
