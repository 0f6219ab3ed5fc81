/*
 * Gives the packets of Dummy's protocol their command numbers, and the game its id and seat count.
 * A packet struct takes its number as kCommand, an empty packet as a template argument, which is
 * why these are compile-time constants. Numbers taken from wire::TableCommand belong to the
 * packets that tables share, the literal ones are set here for Dummy. ServerPackets lists what the
 * room accepts, so a new broadcast needs a number here, a struct with fields() and an entry there.
 */
#pragma once

#include "wire/private_room_packets.h"
#include "wire/table_packets.h"

// Other games use many of these numbers for other things: they mean Dummy only while a Dummy room is open.
namespace dummy {

constexpr int kGameId = 1008;
// Packet structs number the seats from 1 and use 0 for none, so a taken seat there runs from 1 to
// 4.
constexpr int SEAT_COUNT = 4;

// Table, seating and table talk
constexpr int DUMMY_GET_TABLEID_REQ = wire::TableCommand::GET_TABLEID_REQ;
constexpr int DUMMY_GET_TABLEID_RSP = wire::TableCommand::GET_TABLEID_RSP;
constexpr int DUMMY_FOLLOW_REQ = wire::TableCommand::FOLLOW_REQ;
constexpr int DUMMY_FOLLOW_RSP = wire::TableCommand::FOLLOW_RSP;
constexpr int DUMMY_FOLLOWED_RSP = wire::TableCommand::FOLLOWED_RSP;
constexpr int DUMMY_LOGIN_GAME_REQ = wire::TableCommand::LOGIN_GAME_REQ;
constexpr int DUMMY_LOGIN_GAME_RSP = wire::TableCommand::LOGIN_GAME_RSP;
constexpr int DUMMY_LOGIN_GAME_ERROR_RSP = wire::TableCommand::LOGIN_GAME_ERROR_RSP;
// Arrives as ReconnectSnapshot, which adds the player's own cards and auto-play state while a hand
// is played, and the result while one is settled; LoginSnapshot has neither.
constexpr int DUMMY_RELOGIN_GAME_RSP = wire::TableCommand::RELOGIN_GAME_RSP;
constexpr int DUMMY_SITDOWN_IN_GAME_REQ = wire::TableCommand::SITDOWN_IN_GAME_REQ;
constexpr int DUMMY_SITDOWN_IN_GAME_RSP = wire::TableCommand::SITDOWN_IN_GAME_RSP;
constexpr int DUMMY_BROADCAST_SITDOWN_RSP = wire::TableCommand::BROADCAST_SITDOWN_RSP;
constexpr int DUMMY_STANDUP_RSP = wire::TableCommand::STANDUP_RSP;
constexpr int DUMMY_BROADCAST_STANDUP_RSP = wire::TableCommand::BROADCAST_STANDUP_RSP;
constexpr int DUMMY_EXIT_ROOM_REQ = wire::TableCommand::EXIT_ROOM_REQ;
constexpr int DUMMY_EXIT_ROOM_RSP = wire::TableCommand::EXIT_ROOM_RSP;
constexpr int DUMMY_SEND_CHAT = wire::TableCommand::SEND_CHAT;
constexpr int DUMMY_SEND_FACE = wire::TableCommand::SEND_FACE;
constexpr int DUMMY_SEND_PROP_RSP = wire::TableCommand::SEND_PROP_RSP;
constexpr int SERVER_BROADCAST_USER_LOGIN = wire::TableCommand::BROADCAST_USER_LOGIN;
constexpr int SERVER_BROADCAST_USER_LOGOUT = wire::TableCommand::BROADCAST_USER_LOGOUT;
constexpr int DUMMY_USER_READY_REQ = 0x2001;
constexpr int DUMMY_BROADCAST_USER_READY = 0x4001;

// Play
constexpr int DUMMY_BROADCAST_GAME_START = 0x4010;
constexpr int DUMMY_BROADCAST_DEAL_CARD_RSP = 0x4011;
// The leading digits do not give the direction: this 0x10 number comes from the server, while
// 0x1034 goes to it. It carries the player's own hand; the head card comes in DealBegun.
constexpr int DUMMY_DEAL_CARD_RSP = 0x1054;
constexpr int DUMMY_BROADCAST_CURRENT_PLAYER_RSP = 0x4014;
constexpr int DUMMY_GET_CARD_FROM_NEW_REQ = 0x1034;
constexpr int DUMMY_BROADCAST_GET_FROM_NEW = 0x4016;
constexpr int DUMMY_GET_CARD_FROM_DIS_REQ = 0x1039;
constexpr int DUMMY_BROADCAST_GET_FROM_DIS = 0x4013;
constexpr int DUMMY_MAKEUP_REQ = 0x1038;
constexpr int DUMMY_BROADCAST_MAKEUP_CARD = 0x4015;
constexpr int DUMMY_DEPOSIT_REQ = 0x1040;
constexpr int DUMMY_BROADCAST_DEPOSIT = 0x4018;
constexpr int DUMMY_DIS_CARD_REQ = 0x1035;
constexpr int DUMMY_BROADCAST_DIS_CARD = 0x4007;
constexpr int DUMMY_KNOCK_REQ = 0x1041;
constexpr int DUMMY_BROADCAST_KNOCK = 0x4017;
// The one-shot knock that the room does send, with its melds listed; 0x1042 further down is the
// one it does not.
constexpr int DUMMY_ONCE_KNOCK_VALUE_REQ = 0x1043;
constexpr int DUMMY_BROADCAST_ONCE_KNOCK = 0x4020;
constexpr int DUMMY_BROADCAST_FLOWER_CARD = 0x4019;
constexpr int DUMMY_BROADCAST_GAME_OVER = 0x4004;
constexpr int DUMMY_CARD_ERROR = 0x1058;
constexpr int DUMMY_TRUSTEE_RSP = 0x1057;
constexpr int DUMMY_CANCLE_TRUSTEE_REQ = 0x1037;
constexpr int DUMMY_BROADCAST_USER_AI = 0x4021;

// Private room
constexpr int DUMMY_PRIVATE_ROOM_ENTER_REQ = wire::TableCommand::PRIVATE_ROOM_ENTER_REQ;
constexpr int DUMMY_PRIVATE_ROOM_CREATE_REQ = wire::TableCommand::PRIVATE_ROOM_CREATE_REQ;
constexpr int DUMMY_PRIVATE_ROOM_ENTER_RSP = wire::TableCommand::PRIVATE_ROOM_ENTER_RSP;
constexpr int DUMMY_PRIVATE_ROOM_RENEWAL_REQ = wire::TableCommand::PRIVATE_ROOM_RENEWAL_REQ;
constexpr int DUMMY_PRIVATE_ROOM_RENEWAL_RSP = wire::TableCommand::PRIVATE_ROOM_RENEWAL_RSP;
constexpr int DUMMY_PRIVATE_ROOM_LEFT_TIME_RSP = wire::TableCommand::PRIVATE_ROOM_LEFT_TIME_RSP;
constexpr int DUMMY_PRIVATE_ROOM_GET_BILL_REQ = 0x1044;
// The bill answers lie 0x20 above their requests: 0x1044 is answered by 0x1064, and 0x1045 by
// 0x1065.
constexpr int DUMMY_PRIVATE_ROOM_GET_BILL_RSP = 0x1064;
constexpr int DUMMY_PRIVATE_ROOM_LEAVE_BILL_REQ = 0x1045;
constexpr int DUMMY_PRIVATE_ROOM_LEAVE_BILL_RSP = 0x1065;

// Known to the server, but the room never sends them
constexpr int DUMMY_BET_REQ = 0x1032;
constexpr int DUMMY_STANDUP_REQ = wire::TableCommand::STANDUP_REQ;
constexpr int DUMMY_ONCE_KNOCK_REQ = 0x1042;
constexpr int CLIENT_COMMAND_OUT_CARD = 0x2002;
constexpr int CLIENT_COMMAND_PASS = 0x2003;
constexpr int CLIENT_COMMAND_REQUEST_AI = 0x2005;
constexpr int CLIENT_COMMAND_USER_LARGESS = 0x2007;

// Accepted by the room, and without effect
constexpr int SERVER_COMMAND_OUT_CARD_ERROR = 0x3002;
// ServerPackets takes this number and the next as packets without fields.
constexpr int SERVER_BROADCAST_USER_PASS = 0x4003;
constexpr int SERVER_BROADCAST_USER_TRIBUTE = 0x4005;

} // namespace dummy
