#pragma once

#include "games/dummy/protocol/commands.h"
#include "games/dummy/rules/melds.h"

// What the Dummy room sends, beyond the packets that every table has.
namespace dummy {

using ReadyReq = wire::EmptyPacket<DUMMY_USER_READY_REQ>;
using DrawReq = wire::EmptyPacket<DUMMY_GET_CARD_FROM_NEW_REQ>;
using KnockReq = wire::EmptyPacket<DUMMY_KNOCK_REQ>;
using GetBillReq = wire::EmptyPacket<DUMMY_PRIVATE_ROOM_GET_BILL_REQ>;
using LeaveBillReq = wire::EmptyPacket<DUMMY_PRIVATE_ROOM_LEAVE_BILL_REQ>;

/// The cards chosen in the hand and in the discard pile, which together are the meld.
struct PickUpReq {
    static constexpr int kCommand = DUMMY_GET_CARD_FROM_DIS_REQ;

    CardList handCards;
    CardList disCards;

    void fields(auto& io) { io(handCards, disCards); }
};

struct MeldReq {
    static constexpr int kCommand = DUMMY_MAKEUP_REQ;

    CardList cards;

    void fields(auto& io) { io(cards); }
};

/// The server chooses the meld that takes the card.
struct LayOffReq {
    static constexpr int kCommand = DUMMY_DEPOSIT_REQ;

    Card card;

    void fields(auto& io) { io(card); }
};

struct DiscardReq {
    static constexpr int kCommand = DUMMY_DIS_CARD_REQ;

    Card card;

    void fields(auto& io) { io(card); }
};

/// Lists only the melds, possibly none: the server works out the lay-offs.
struct OneShotKnockReq {
    static constexpr int kCommand = DUMMY_ONCE_KNOCK_VALUE_REQ;

    MeldList cardsGroups;

    void fields(auto& io) { io(cardsGroups); }
};

struct CancelTrusteeReq {
    static constexpr int kCommand = DUMMY_CANCLE_TRUSTEE_REQ;

    wire::Int uid = -1;

    void fields(auto& io) { io(uid); }
};

} // namespace dummy
