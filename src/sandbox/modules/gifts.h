#pragma once

#include "sandbox/server.h"
#include "sandbox/table/tables.h"

#include <optional>

namespace sandbox {

/// The gift store: its catalogue, buying a gift for oneself and sending one to other players. A gift bought or
/// received is worn at once, and every player named in the request hears of it over the hall socket. Chips that a
/// hand under way may still take are not the player's to spend.
class Gifts : public Module {
public:
    Gifts(Server& server, Tables& tables);

private:
    struct Gift {
        int type = 0;
        int id = 0;
        Chips price = 0;
        bool inChips = true;
        std::int64_t time = 0;
    };

    WebReply catalogue(const WebCall& call) const;
    WebReply buy(const WebCall& call);
    WebReply send(const WebCall& call);
    WebReply owned(const WebCall& call) const;
    WebReply wear(const WebCall& call);

    std::optional<Gift> find(int type, int id) const;
    /// Takes the price in chips, out of what the player's table leaves free; false when that is too little.
    bool pay(Uid uid, const Gift& gift, Chips cost);
    void give(Uid uid, const Gift& gift);
    void announce(Uid sender, const std::vector<Uid>& receivers, const Gift& gift, const WebCall& call);

    Server& m_server;
    Tables& m_tables;
    const Json m_gifts;
};

} // namespace sandbox
