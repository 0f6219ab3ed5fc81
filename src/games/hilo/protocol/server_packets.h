#pragma once

#include "games/hilo/protocol/snapshots.h"

namespace hilo {

/// Everything that the nine-seat room accepts from the server.
using ServerPackets = wire::PacketList<wire::GetTableIdRsp, wire::FollowRsp, wire::FollowedRsp, LoginSnapshot,
                                       LoginGameErrorRsp, ReloginSnapshot, SitDownRsp, BroadcastSitDown, BetStarted,
                                       BetRsp, OtherBet, GameStarted, GameEnd, StandUpRsp, BroadcastStandUp,
                                       wire::ExitRoomRsp, wire::SendPropRsp, wire::SendFaceRsp, wire::SendChatRsp>;

/// Everything that the banker room accepts: the same commands, some with longer bodies, and the bank's own.
using DealerServerPackets =
    wire::PacketList<wire::GetTableIdRsp, wire::FollowRsp, wire::FollowedRsp, DealerLoginSnapshot, LoginGameErrorRsp,
                     DealerReloginSnapshot, SitDownRsp, BroadcastSitDown, BetStarted, BetRsp, OtherBet,
                     DealerGameStarted, DealerGameEnd, StandUpRsp, BroadcastStandUp, wire::ExitRoomRsp,
                     wire::SendPropRsp, wire::SendFaceRsp, wire::SendChatRsp, OthersBet, GetPlayersRsp, GetDealersRsp,
                     BeDealerRsp, BePlayerRsp, BroadcastDealer, DealerSeeRsp>;

} // namespace hilo
