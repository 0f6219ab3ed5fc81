/*
 * Turns a server push into changes of the user's data, notices on screen and messages for the rest
 * of the hall. onBroadcastRsp reads the push's data once and picks the handler by type; simple
 * types are handled in the switch itself. Purchases also go through reportPurchase, which looks
 * the goods up in the shop lists for the advert service. Friend requests and invitations go
 * through ask, and what they do on a tap runs later, so those callbacks hold copies of what they
 * need.
 */
#include "hall/net/broadcasts.h"

#include "base/strings.h"
#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/shop.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/messages.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "strings/broadcasts.h"

#include <algorithm>

namespace hall {
namespace {

using base::Json;
namespace AlarmTip = effects::AlarmTip;

/// A purchase by a player with no more than this counts as a bankrupt's.
constexpr base::Chips kBankruptChips = 1000;

/// Shows a notice that a tap on either button closes, and tells whether the tap was on the second, "accept".
void ask(core::Object& owner, const std::string& text, std::string_view noImage, std::function<void(bool)> answer) {
    // The callback outlives this call, so it takes over `answer` by move. Any choice other than
    // the second reaches the caller as false.
    const auto onChoice = [answer = std::move(answer)](AlarmTip::Choice choice) {
        answer(choice == AlarmTip::Choice::Second);
        AlarmTip::stop();
    };
    AlarmTip::play2Btn(text, noImage, "common/btn_accept.png", {owner, onChoice});
}

/// Tells the advert service of the first goods, in any channel, that match what has arrived.
void reportPurchase(GoodsKind kind, const std::function<bool(const Shop&)>& matches) {
    // Channels are searched in order and the search ends at the first match, so goods sold through
    // several channels are still reported once. A channel without a list of this kind is skipped.
    for (const auto& channel : MyPayMode()) {
        const auto& list = kind == GoodsKind::Chips ? channel->getPay() : channel->getProp();
        if (!list)
            continue;
        const auto found = std::ranges::find_if(*list, [&](const auto& goods) { return matches(*goods); });
        if (found == list->end())
            continue;
        const Shop& goods = **found;
        // Price and currency come from the matching shop entry, not from the push; an entry
        // without a currency is reported in USD.
        nativeEvent().vantrelAdPurchase(std::to_string(MyUserData().getId()), base::numberText(goods.getPamount()),
                                        goods.getCurrency().empty() ? "USD" : goods.getCurrency());
        return;
    }
}

void onChipsBought(const Json& data) {
    UserData& user = MyUserData();
    // The balance must be read before the bought chips are added. With 800 chips and a purchase of
    // 5000, the test sees 800 and counts the purchase; after the addition it would see 5800 and
    // miss it. It also comes before the null check, so a push without data is still counted.
    if (user.getMoney() <= kBankruptChips)
        app().postFrontStaticstics("bankruptcyPay");
    if (data.isNull())
        return;

    const Json& added = data["addMoney"];
    if (added.exists()) {
        user.addMoney(added.asInt64(), true);
        AlarmTip::play(STR_PAY_ACOUNT(added.asText()));
    }
    // A total from the server is applied after the increment, so the two steps must keep this
    // order. A push without a numeric "money" leaves the balance as the increment made it.
    if (const auto total = data["money"].toInt64())
        user.tellMoney(*total);
    reportPurchase(GoodsKind::Chips, [&](const Shop& goods) { return goods.getPchips() == added.asInt64(); });
}

void onFriendRequest(core::Object& owner, const Json& data) {
    // `data` is captured by value because the tap comes after the push has been handled. A request
    // without data can still be answered on screen, but nothing is sent to the web service.
    ask(owner, STR_FRIEND_APPLY_TIPS(data["name"].asText()), "common/btn_refuse.png", [data](bool accepted) {
        if (data.exists())
            httpModule().execute(accepted ? WebCommand::FRIEND_ACCEPT : WebCommand::FRIEND_REFUSE,
                                 {{"fid", data["id"]}, {"isagree", int(accepted)}});
        MyUserData().setUnreadApply(MyUserData().getUnreadApply() - 1);
    });
    // The counter goes up when the request arrives and down again on either answer, so a request
    // whose notice has not been answered stays counted as unread.
    MyUserData().setUnreadApply(MyUserData().getUnreadApply() + 1);
}

void onPropGranted(const Json& data) {
    // Without a numeric "pnid" there is no prop to update, so the push is dropped.
    const auto prop = data["pnid"].toInt();
    if (!prop)
        return;
    // "count" replaces the stored number, while "num" is only shown in the notice. For count 7 and
    // num 2 the player holds 7 and reads about 2. The number is stored even when the prop has no
    // configuration and no notice can name it.
    MyUserData().setPropNum(*prop, data["count"].asInt());
    if (const auto config = MyUserData().findPropCfg(*prop))
        AlarmTip::play(STR_GET_PROP_TIPS(config->getName(), data["num"].asText()));
}

void onPropBought(const Json& data) {
    onPropGranted(data);
    // The prop id alone doesn't single out the goods, as one prop may be sold in packs of
    // different sizes; the pack's count has to match "num" too.
    reportPurchase(GoodsKind::Props, [&](const Shop& goods) {
        return goods.getPcard() == data["pnid"].toInt() && goods.getCount() == data["num"].toInt();
    });
}

void offerInvitation(core::Object& owner, const Json& data, const message::acceptPrivateRoomInvite& invitation) {
    // The notice names the game, so an invitation to a game that the app doesn't know is dropped
    // silently.
    const BaseGame* game = app().getGame(invitation.gameId);
    if (!game)
        return;
    const std::string text = STR_BUDDY_INVITE_TO_GAME(data["name"].asText(), game->getName());
    // The invitation is copied into the callback, since the caller passes a temporary. Refusing
    // sends nothing to the inviter.
    ask(owner, text, "common/btn_ignore.png", [invitation](bool accepted) {
        if (accepted)
            core::dispatch(invitation);
    });
}

void onGiftSent(const Json& data) {
    std::vector<int> receivers;
    for (const Json& receiver : data["receiver"].items())
        receivers.push_back(receiver.asInt());
    if (receivers.empty())
        return;

    // Each member maps a gift type to a gift id: {"3": 12} means type 3, id 12. The key is text
    // and has to be converted; a pair in which either side is not a number is skipped, and the
    // rest still go out.
    for (const auto& [key, value] : data["gift"].members()) {
        const auto type = Json(key).toInt();
        const auto id = value.toInt();
        if (!type || !id)
            continue;
        // The player's own gift is set before the dispatch, so listeners already find the new one
        // in the user data. If the push holds several valid pairs, the last one stays.
        if (std::ranges::count(receivers, MyUserData().getId()) > 0)
            MyUserData().setGiftId(GiftId{*type, *id});
        core::dispatch(
            message::giftSendBroadcast{data["sender"].toInt(), receivers, *type, *id, data["name"].asText()});
    }
}

} // namespace

void onBroadcastRsp(core::Object& owner, const wire::BroadcastRsp& push) {
    UserData& user = MyUserData();
    const Json data = push.data();
    switch (push.type) {
        using enum wire::BroadcastType;
    case ChipsBought:
        onChipsBought(data);
        break;
    case FriendRequest:
        onFriendRequest(owner, data);
        break;
    case FriendSentChips:
        user.setUnreadGigt(user.getUnreadGigt() + 1);
        break;
    case TaskDone:
        // A flag rather than a counter: repeated pushes leave it at 1.
        user.setTaskAward(1);
        break;
    case FriendAccepted:
        AlarmTip::play(STR_FRIEND_ACCEPT_TIPS(push.text));
        break;
    case ActivityChips:
        if (data.has("money"))
            user.addMoney(data["money"].asInt64(), true);
        break;
    case PropBought:
        onPropBought(data);
        break;
    case RoomInvite:
        // Here the fields lie at the top level of the data, and a private room's lie under
        // "expand". Room and server ids are read with toInt, so a missing id stays distinct from
        // 0.
        offerInvitation(
            owner, data,
            {.gameId = data["gameid"].asInt(), .roomId = data["roomid"].toInt(), .serverId = data["serverid"].toInt()});
        break;
    case GiftSent:
        onGiftSent(data);
        break;
    case BankruptHelp:
        user.setUnreadBankruptHelp(1);
        break;
    case PrivateRoomInvite:
        offerInvitation(owner, data,
                        {.gameId = data["expand"]["gameId"].asInt(), .code = data["expand"]["code"].asInt()});
        break;
    case NewBill:
        user.setHasUnReadBill(true);
        break;
    case RoomCardReturned:
        user.addPropNum(common::kIDPrivateRoomCard, 1);
        AlarmTip::play(STR_PRIVATE_ROOM_RETURN_CARD);
        break;
    case PropGranted:
        onPropGranted(data);
        break;
    default:
        break;
    }
}

} // namespace hall
