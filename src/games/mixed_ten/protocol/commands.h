/*
 * Ties packets to the numbers that the server knows them by: a packet struct names one of these
 * constants as its kCommand, or an alias passes it to wire::EmptyPacket or wire::Numbered. Numbers
 * shared with other tables are taken over from wire::TableCommand; those of the play and of the
 * two bills are written out here. Both ends must agree on them, so a value can change only
 * together with the server's.
 */
#pragma once

#include "wire/private_room_packets.h"
#include "wire/table_packets.h"

// Other games use many of these numbers for other things: they mean Mixed Ten only while a Mixed Ten room is open.
namespace mixed_ten {

constexpr int kGameId = 1006;
// Seats run from 1 to 5 in the client, with 0 for none. A packet that passes its seat through
// plusOne carries it one lower, so seat 5 travels as 4.
constexpr int SEAT_COUNT = 5;

// Table, seating and table talk
constexpr int DICE_GET_TABLEID_REQ = wire::TableCommand::GET_TABLEID_REQ;
constexpr int DICE_GET_TABLEID_RSP = wire::TableCommand::GET_TABLEID_RSP;
constexpr int DICE_FOLLOW_REQ = wire::TableCommand::FOLLOW_REQ;
constexpr int DICE_FOLLOW_RSP = wire::TableCommand::FOLLOW_RSP;
constexpr int DICE_FOLLOWED_RSP = wire::TableCommand::FOLLOWED_RSP;
constexpr int DICE_LOGIN_GAME_REQ = wire::TableCommand::LOGIN_GAME_REQ;
// The body is the table itself, with no result code ahead of it, so a refused login comes under
// the separate number that follows.
constexpr int DICE_LOGIN_GAME_RSP = wire::TableCommand::LOGIN_GAME_RSP;
constexpr int DICE_LOGIN_GAME_ERROR_RSP = wire::TableCommand::LOGIN_GAME_ERROR_RSP;
// Kept apart from the plain login because the body differs: ReconnectSnapshot has the player's
// playStatus before the player records and, during a hand, the own cards and isTrustee too.
constexpr int DICE_RELOGIN_GAME_RSP = wire::TableCommand::RELOGIN_GAME_RSP;
constexpr int DICE_SITDOWN_IN_GAME_REQ = wire::TableCommand::SITDOWN_IN_GAME_REQ;
constexpr int DICE_SITDOWN_IN_GAME_RSP = wire::TableCommand::SITDOWN_IN_GAME_RSP;
constexpr int DICE_BROADCAST_SITDOWN_RSP = wire::TableCommand::BROADCAST_SITDOWN_RSP;
constexpr int DICE_STANDUP_RSP = wire::TableCommand::STANDUP_RSP;
constexpr int DICE_BROADCAST_STANDUP_RSP = wire::TableCommand::BROADCAST_STANDUP_RSP;
constexpr int DICE_EXIT_ROOM_REQ = wire::TableCommand::EXIT_ROOM_REQ;
constexpr int DICE_EXIT_ROOM_RSP = wire::TableCommand::EXIT_ROOM_RSP;
constexpr int DICE_SEND_PROP_RSP = wire::TableCommand::SEND_PROP_RSP;
constexpr int DICE_SEND_FACE = wire::TableCommand::SEND_FACE;
constexpr int DICE_SEND_CHAT = wire::TableCommand::SEND_CHAT;

// Play
constexpr int MT_GET_CARD_REQ = 0x1034;
constexpr int MT_BROADCAST_GET_CARD_RSP = 0x4013;
constexpr int MT_DIS_CARD_REQ = 0x1035;
constexpr int MT_DECLARE_WIN_REQ = 0x1036;
constexpr int MT_WIN_TIPS_RSP = 0x1055;
constexpr int MT_BROADCAST_START_RSP = 0x4010;
constexpr int MT_BROADCAST_DEAL_CARD_RSP = 0x4011;
constexpr int MT_DEAL_CARD_RSP = 0x1054;
constexpr int MT_BROADCAST_CURRENT_PLAYER_RSP = 0x4014;
constexpr int MT_BROADCAST_DIS_CARD_RSP = 0x4007;
// Serves both endings of a hand: a WinType of 0 is followed by the winner's data, 1 by the seats
// still playing.
constexpr int MT_BROADCAST_WIN_RSP = 0x4008;
constexpr int MT_BROADCAST_GAME_OVER_RSP = 0x4004;
constexpr int MT_TRUSTEE_RSP = 0x1057;
constexpr int MT_CANCLE_TRUSTEE_REQ = 0x1037;

// Private room
constexpr int MT_PRIVATE_ROOM_ENTER_REQ = wire::TableCommand::PRIVATE_ROOM_ENTER_REQ;
constexpr int MT_PRIVATE_ROOM_CREATE_REQ = wire::TableCommand::PRIVATE_ROOM_CREATE_REQ;
constexpr int MT_PRIVATE_ROOM_ENTER_RSP = wire::TableCommand::PRIVATE_ROOM_ENTER_RSP;
constexpr int MT_PRIVATE_ROOM_RENEWAL_REQ = wire::TableCommand::PRIVATE_ROOM_RENEWAL_REQ;
constexpr int MT_PRIVATE_ROOM_RENEWAL_RSP = wire::TableCommand::PRIVATE_ROOM_RENEWAL_RSP;
constexpr int MT_PRIVATE_ROOM_LEFT_TIME_RSP = wire::TableCommand::PRIVATE_ROOM_LEFT_TIME_RSP;
constexpr int MT_PRIVATE_ROOM_GET_BILL_REQ = 0x1038;
constexpr int MT_PRIVATE_ROOM_GET_BILL_RSP = 0x1058;
constexpr int MT_PRIVATE_ROOM_LEAVE_BILL_REQ = 0x1039;
constexpr int MT_PRIVATE_ROOM_LEAVE_BILL_RSP = 0x1059;

// Known to the server, but the room never sends them
constexpr int DICE_BET_REQ = 0x1032;
constexpr int DICE_STANDUP_REQ = wire::TableCommand::STANDUP_REQ;

/// The room card that a private room costs.
constexpr int kRoomCardProp = 3000;

} // namespace mixed_ten
