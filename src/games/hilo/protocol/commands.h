#pragma once

#include "wire/table_packets.h"

// One table of numbers for both rooms. Other games use many of them for other things (0x4001, 0x1034 and the rest):
// they mean Hi-Lo only while a Hi-Lo room is open.
namespace hilo {

constexpr int kGameId = 1007;       ///< the nine-seat room, where the house shakes
constexpr int kDealerGameId = 1009; ///< the banker room
constexpr int SEAT_COUNT = 9;
constexpr int DEALER_SEAT_COUNT = 6; ///< the banker room's visible seats; players above them bet unseen

/// The user id under which the house holds the bank.
constexpr int kSystemDealer = 1;

// Table, seating and table talk
constexpr int HILO_GET_TABLEID_REQ = wire::TableCommand::GET_TABLEID_REQ;
constexpr int HILO_GET_TABLEID_RSP = wire::TableCommand::GET_TABLEID_RSP;
constexpr int HILO_FOLLOW_REQ = wire::TableCommand::FOLLOW_REQ;
constexpr int HILO_FOLLOW_RSP = wire::TableCommand::FOLLOW_RSP;
constexpr int HILO_FOLLOWED_RSP = wire::TableCommand::FOLLOWED_RSP;
constexpr int HILO_LOGIN_GAME_REQ = wire::TableCommand::LOGIN_GAME_REQ;
constexpr int HILO_LOGIN_GAME_RSP = wire::TableCommand::LOGIN_GAME_RSP;
constexpr int HILO_LOGIN_GAME_ERROR_RSP = wire::TableCommand::LOGIN_GAME_ERROR_RSP;
constexpr int HILO_RELOGIN_GAME_RSP = wire::TableCommand::RELOGIN_GAME_RSP;
constexpr int HILO_SITDOWN_IN_GAME_REQ = wire::TableCommand::SITDOWN_IN_GAME_REQ;
constexpr int HILO_SITDOWN_IN_GAME_RSP = wire::TableCommand::SITDOWN_IN_GAME_RSP;
constexpr int HILO_BROADCAST_SITDOWN_RSP = wire::TableCommand::BROADCAST_SITDOWN_RSP;
constexpr int HILO_STANDUP_REQ = wire::TableCommand::STANDUP_REQ;
constexpr int HILO_STANDUP_RSP = wire::TableCommand::STANDUP_RSP;
constexpr int HILO_BROADCAST_STANDUP_RSP = wire::TableCommand::BROADCAST_STANDUP_RSP;
constexpr int HILO_EXIT_ROOM_REQ = wire::TableCommand::EXIT_ROOM_REQ;
constexpr int HILO_EXIT_ROOM_RSP = wire::TableCommand::EXIT_ROOM_RSP;
constexpr int HILO_SEND_CHAT = wire::TableCommand::SEND_CHAT;
constexpr int HILO_SEND_FACE = wire::TableCommand::SEND_FACE;
constexpr int HILO_SEND_PROP_RSP = wire::TableCommand::SEND_PROP_RSP;

// A round
constexpr int HILO_GAME_START_RSP = 0x4001;
constexpr int HILO_START_BET_RSP = 0x4005;
constexpr int HILO_BET_REQ = 0x1032;
constexpr int HILO_BET_RSP = 0x1052;
constexpr int HILO_OTHER_BET_RSP = 0x4003;
constexpr int HILO_OTHERS_BET_RSP = 0x4007;
constexpr int HILO_GAME_END_RSP = 0x4004;

// The banker room
constexpr int HILO_GET_PLAYERS_REQ = 0x1036;
constexpr int HILO_GET_PLAYERS_RSP = 0x1056;
constexpr int HILO_GET_DEALERS_REQ = 0x1035;
constexpr int HILO_GET_DEALERS_RSP = 0x1055;
constexpr int HILO_BE_DEALER_REQ = 0x1034;
constexpr int HILO_BE_DEALER_RSP = 0x1054;
constexpr int HILO_BE_PLAYER_REQ = 0x1037;
constexpr int HILO_BE_PLAYER_RSP = 0x1057;
constexpr int HILO_DEALER_SEE_REQ = 0x1038;
constexpr int HILO_DEALER_SEE_RSP = 0x1058;
constexpr int HILO_BROADCAST_DEALER_RSP = 0x4008;

/// Known to the server, never sent: it ends the round and opens the bowl itself.
constexpr int HILO_DEALER_OPEN_REQ = 0x1039;

/// A banker's badge, thrown only in the banker room.
constexpr wire::ThrowType kBankerBadge = wire::ThrowType(5);

} // namespace hilo
