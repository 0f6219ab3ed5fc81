#pragma once

#include "sandbox/server.h"
#include "sandbox/store/bag.h"

#include <optional>

namespace sandbox {

/// The shop and the payment providers. An order is credited once, whoever reports it paid and however often: the
/// store's delivery through the client, or a provider's own call to "/provider/paid" with the order id.
class Payments : public Module {
public:
    explicit Payments(Server& server);

    /// The chips credited for the order, 0 while it is unpaid.
    Chips credited(std::int64_t order) const;

private:
    WebReply channels(const WebCall& call) const;
    WebReply goods(const WebCall& call, const char* list) const;
    WebReply order(const WebCall& call);
    WebReply delivery(const WebCall& call);
    HttpResponse providerPaid(const HttpRequest& request);

    const Json* goodsOf(int id) const;
    /// What settling an order credited now: nothing of what was credited before.
    struct Credit {
        Uid uid = 0;
        Chips chips = 0;
        Prop prop{};
        int props = 0;
    };

    /// Credits the order's goods unless that was done before; nothing for an order that does not exist. The player is
    /// told by tell(), once what it wrote is committed.
    std::optional<Credit> settle(std::int64_t order);
    /// Settles in a web request, and tells once the request is kept.
    bool settleInRequest(std::int64_t order);
    void tell(const Credit& credit);

    Server& m_server;
    const Json m_catalogue;
};

} // namespace sandbox
