/*
 * Answers what one player does to another: read the profile, give chips, throw a prop. Both gifts
 * and throws follow one order: check the target, take the cost from the sender, then show the
 * throw through the tables. A refusal therefore comes before anything is shown.
 */
#include "sandbox/modules/player_cards.h"

#include <string>

namespace sandbox {

PlayerCards::PlayerCards(Server& server, Tables& tables, const Friends& friends)
    : m_server(server), m_tables(tables), m_friends(friends) {
    server.web.on("Friends.friendInfo", std::bind_front(&PlayerCards::profile, this));
    server.web.on("Room.sendInRoomMoney", std::bind_front(&PlayerCards::giveChips, this));
    server.web.on("Props.interactiveProps", std::bind_front(&PlayerCards::throwProp, this));
}

WebReply PlayerCards::profile(const WebCall& call) const {
    const std::optional<Account> account = m_server.accounts.find(call.param["fid"].asInt());
    if (!account)
        return WebReply::refusal("ไม่พบผู้เล่นคนนี้ค่ะ");
    // The kept record may lag behind what the player holds now, so maxmoney below takes the
    // greater of the two.
    const Chips money = m_server.money(account->id);
    // Friendship is offered to someone who is neither oneself nor a friend already.
    const bool mayAsk = account->id != call.uid && !m_friends.areFriends(call.uid, account->id);
    return Json{{"mid", account->id},
                {"name", account->name},
                {"msex", account->sex},
                {"micon", m_server.files.url(account->icon)},
                {"money", money},
                {"exp", account->exp},
                {"level", account->level},
                {"wintimes", account->wins},
                {"losetimes", account->losses},
                {"maxmoney", std::max(account->maxMoney, money)},
                {"maxwmoney", account->maxWin},
                {"canSendApply", mayAsk ? 1 : 0},
                {std::to_string(kRecordedGame), Json{{"win", account->wins}, {"lose", account->losses}}}};
}

WebReply PlayerCards::giveChips(const WebCall& call) {
    const Uid to = call.param["fid"].asInt();
    const Chips amount = call.param["money"].asInt64();
    // A negative amount would turn the transfer round and take chips from the other player, so
    // only positive ones pass.
    if (to == call.uid || amount <= 0 || !m_server.accounts.find(to))
        return WebReply::refusal("ส่งชิปไม่ได้ค่ะ");
    Table* table = m_tables.tableOf(call.uid);
    // Chips in play at the giver's table still count in the wallet's balance but can't be given
    // away. With a balance of 10,000 and 6,000 in play, a gift of 4,000 passes and 4,001 is
    // refused.
    const Chips inPlay = table ? table->chipsInPlay(call.uid) : 0;
    if (m_server.wallet.balance(call.uid) - inPlay < amount ||
        !m_server.wallet.settle({{call.uid, -amount}, {to, amount}}, "chips given at a table"))
        return WebReply::refusal("ชิปของคุณไม่พอค่ะ");
    // The test for a null table matters: two players who sit nowhere would otherwise compare as
    // sharing one. The table hears of the gift only when both sit at it.
    if (table && m_tables.tableOf(to) == table)
        table->receiveGift(to, amount);
    m_tables.showThrow(wire::ThrowType::Chips, call.uid, to, {{"addMoney", amount}});
    return Json{{"sendMoney", amount}, {"money", m_server.money(call.uid)}};
}

WebReply PlayerCards::throwProp(const WebCall& call) {
    const Uid target = call.param["fid"].asInt();
    // The dealer is let through without an account lookup. The check comes before the prop is
    // taken, so a throw at an unknown player costs nothing.
    if (target != kDealer && !m_server.accounts.find(target))
        return WebReply::refusal("ไม่พบผู้เล่นคนนี้ค่ะ");
    if (!m_server.bag.take(call.uid, Prop::Interactive))
        return WebReply::refusal("ไอเทมของคุณหมดแล้ว");
    m_tables.showThrow(wire::ThrowType::Prop, call.uid, target, {{"id", call.param["id"].asInt()}});
    return Json{{"pnid", Prop::Interactive}, {"pcnter", m_server.bag.count(call.uid, Prop::Interactive)}};
}

} // namespace sandbox
