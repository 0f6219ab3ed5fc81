#pragma once

#include "games/dummy/protocol/snapshots.h"

namespace dummy {

/// Everything that a Dummy room accepts from the server.
using ServerPackets =
    wire::PacketList<wire::GetTableIdRsp, wire::FollowRsp, wire::FollowedRsp, wire::LoginGameErrorRsp, wire::SitDownRsp,
                     wire::BroadcastSitDown, wire::StandUpRsp, wire::BroadcastStandUp, wire::ExitRoomRsp,
                     wire::SendChatRsp, wire::SendFaceRsp, wire::SendPropRsp, wire::PrivateRoomEnterRsp,
                     wire::PrivateRoomRenewalRsp, wire::PrivateRoomLeftTimeRsp, GetBillRsp, LeaveBillRsp, LoginSnapshot,
                     ReconnectSnapshot, UserLoggedIn, UserLoggedOut, UserReady, GameStarted, DealBegun, HandDealt,
                     TurnBegun, Drew, PickedUp, Melded, LaidOff, Discarded, Knocked, OneShotKnocked, TokenScored,
                     GameOver, TrusteeRsp, AutoPlayChanged, CardError, OutCardError,
                     wire::EmptyPacket<SERVER_BROADCAST_USER_PASS>, wire::EmptyPacket<SERVER_BROADCAST_USER_TRIBUTE>>;

} // namespace dummy
