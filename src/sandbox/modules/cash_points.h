#pragma once

#include "sandbox/server.h"

namespace sandbox {

/// Each player's cash points, earned from activities and the invite task, and the exchange of `cash_goods.json` in
/// which they are spent: phone cards (plainly fake ones) and chips, while the stock and the day's limit last. The
/// invite task pays in stages; friends who came by an invitation are counted from the console (`invite`).
class CashPoints : public Module {
public:
    enum Status { kDone = 1, kTooFewPoints = 2, kSoldOut = 3, kDayLimit = 4 };
    enum Kind { kPhoneCard = 1, kChips = 2 };

    explicit CashPoints(Server& server);

    std::int64_t balance(Uid uid) const;
    void add(Uid uid, std::int64_t points);

private:
    const Json* goodsOf(std::int64_t id) const;
    std::int64_t remain(const Json& goods) const;
    WebReply goodsList(const WebCall& call) const;
    WebReply exchange(const WebCall& call);
    WebReply records(const WebCall& call) const;
    Json schedule(Uid uid) const;
    WebReply inviteReward(const WebCall& call);

    Server& m_server;
    const Json m_catalogue;
};

} // namespace sandbox
