#pragma once

#include "sandbox/server.h"
#include "sandbox/store/bag.h"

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
    /// Credits the order's goods unless that was done before. False for an order that does not exist.
    bool settle(std::int64_t order);
    void tellPropsDelivered(Uid uid, Prop prop, int number);

    Server& m_server;
    const Json m_catalogue;
};

} // namespace sandbox
