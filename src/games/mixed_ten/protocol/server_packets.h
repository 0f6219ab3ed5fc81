#pragma once

#include "games/mixed_ten/protocol/snapshots.h"

namespace mixed_ten {

/// Everything that a Mixed Ten room accepts from the server.
using ServerPackets =
    wire::PacketList<wire::GetTableIdRsp, wire::FollowRsp, wire::FollowedRsp, LoginSnapshot, ReconnectSnapshot,
                     LoginErrorRsp, wire::SitDownRsp, wire::BroadcastSitDown, StandUpRsp, wire::BroadcastStandUp,
                     wire::ExitRoomRsp, wire::SendPropRsp, wire::SendFaceRsp, wire::SendChatRsp, GameStarted, DealBegun,
                     HandDealt, Drew, WinTips, TurnBegun, Discarded, Won, GameOver, TrusteeRsp,
                     wire::PrivateRoomEnterRsp, wire::PrivateRoomRenewalRsp, GetBillRsp, wire::PrivateRoomLeftTimeRsp,
                     LeaveBillRsp>;

} // namespace mixed_ten
