#pragma once

#include "games/slave/protocol/snapshots.h"

namespace slave {

/// Everything that a Slave room accepts from the server.
using ServerPackets =
    wire::PacketList<wire::GetTableIdRsp, wire::FollowRsp, wire::FollowedRsp, BuddyRoomRsp, wire::SendChatRsp,
                     wire::SendFaceRsp, wire::LoginGameErrorRsp, LoginSnapshot, wire::ExitRoomRsp, ReconnectSnapshot,
                     UserLoggedIn, UserLoggedOut, SitDownRsp, StandUpRsp, HandDealt, OutCardError, UserReady,
                     CardsPlayed, UserPassed, GameStarted, TributeRoles, LargessRsp, LargessResult, PlayBegun, GameOver,
                     HandsLeft, AutoPlayChanged, BroadcastSitDown, BroadcastStandUp, wire::SendPropRsp>;

} // namespace slave
