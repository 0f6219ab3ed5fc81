/*
 * Carries a purchase from the player's choice to the store's final receipt. payOrder finds the
 * channel's row and runs its step before the order, then placeOrder sends the order to the server.
 * The order reply comes back as a PayOrderMade message to pay, which lets the row's builder shape
 * the table for the phone. The phone's answers return through the handlers set in the constructor.
 * Store purchases take one more round: paycb sends the proof to the server, and only a good answer
 * to that lets onPayNotifyResponse close the purchase on the phone.
 */
#include "hall/pay/pay.h"

#include "base/digest.h"
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "effects/alarm_tip.h"
#include "engine/engine.h"
#include "hall/bridge/native_event.h"
#include "hall/data/game_setting.h"
#include "hall/data/shop.h"
#include "hall/data/user_data.h"
#include "hall/net/answer_messages.h"
#include "hall/net/answers/handling.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/net/web_answer.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "phone/native_protocol.h"
#include "strings/common.h"
#include "strings/pay.h"

#include <fmt/core.h>

#include <algorithm>

namespace hall {

using base::Json;
using engine::Platform;

namespace {

using namespace phone::paymode;
// The payState that lets paycb send an App Store receipt to the server. With another value no
// receipt goes out.
constexpr int kPurchased = 1;
constexpr std::string_view kDefaultPackage = "com.wongphai.hall";

// The phone's tables carry the pmode as text, so 240 travels as "240". The plain order request
// carries it as a number instead.
std::string pmodeText(int pmode) {
    return std::to_string(pmode);
}

// Serves one Android and one iOS channel. Only the price is converted to a number; the order
// number, currency and product pass on in the JSON type that the server gave them.
Json jmtPay(int pmode, const Json& order) {
    return {{"transactionId", order["ORDER"]},      {"currency", order["PAMOUNT_UNIT"]},
            {"price", order["PAMOUNT"].asDouble()}, {"smsId", 0},
            {"propsName", order["productid"]},      {"pmode", pmodeText(pmode)}};
}

Json googlePay(int pmode, const Json& order) {
    return {
        {"productId", order["productid"].asText()}, {"orderId", order["ORDER"].asText()}, {"pmode", pmodeText(pmode)}};
}

// The order number fills three fields, so the name shown for the goods is the order number too.
// Two channels share this builder and differ only in the pmode.
Json callPay(int pmode, const Json& order) {
    return {{"customId", order["ORDER"]},
            {"transactionId", order["ORDER"]},
            {"propsName", order["ORDER"]},
            {"pmode", pmodeText(pmode)},
            {"isShowDialog", true}};
}

// The sitemid comes from the user data at the time of the reply, not from the order.
Json e2pAndroid(int pmode, const Json& order) {
    return {{"pmode", pmodeText(pmode)},           {"ORDER", order["ORDER"]},
            {"PAMOUNT", order["PAMOUNT"]},         {"PAMOUNT_UNIT", order["PAMOUNT_UNIT"]},
            {"sitemid", MyUserData().getSiteId()}, {"payID", order["serviceid"].asText()}};
}

// The reply's key is "URL" for both platforms, but the Android table names it "url" and the iOS
// one "URL".
Json linePayAndroid(int pmode, const Json& order) {
    return {{"pmode", pmodeText(pmode)}, {"url", order["URL"]}};
}

Json iosPay(int pmode, const Json& order) {
    const std::string package = phpManager().getPackageName();
    // Prefix and product are joined with nothing between them: "a.b" and ".c1" give "a.b.c1",
    // while "c1" would give "a.bc1".
    return {{"productId", (package.empty() ? std::string(kDefaultPackage) : package) + order["productid"].asText()},
            {"orderId", order["ORDER"].asText()},
            {"pmode", pmodeText(pmode)},
            {"ORDER", order["ORDER"].asText()},
            {"sandbox", "false"}};
}

Json webPayIos(int pmode, const Json& order) {
    return {{"pmode", pmodeText(pmode)}, {"URL", order["URL"]}};
}

// Unlike webPayIos, this builder changes stored state, so it must not be called merely to look at
// a table.
Json linePayIos(int pmode, const Json& order) {
    // The money comes back outside the hall: the lobby fetches it after its next login.
    gameSetting().setUserPayMode("iosLinePay");
    return webPayIos(pmode, order);
}

/// The MOL card is paid with the order itself: its reply is the result, and no call follows.
Json molTrueMoneyPay(int /*pmode*/, const Json& order) {
    // toInt gives an optional, and an empty one does not equal 0. A reply whose RET is missing or
    // unreadable therefore shows the failure text, not success.
    answers::showDialog(order["RET"].toInt() == 0 ? STR_PAY_SUC : STR_PAY_FAILED);
    // An empty value is not an object, which is what makes pay stop before it calls the phone.
    return {};
}

using enum BeforeOrder;
using enum OrderFields;

// The columns follow PayChannel's members: pmode, platform, step before the order, order fields,
// SMS warning, builder. Row 600 thus warns about a missing SMS permission, asks for confirmation,
// orders with the SmsAndWeb fields and builds its table with e2pAndroid. A pmode must appear once,
// because the search stops at the first match.
const std::vector<PayChannel> kChannels = {
    {240, Platform::Android, Confirm, Plain, true, jmtPay},
    {12, Platform::Android, Nothing, Plain, false, googlePay},
    {645, Platform::Android, Nothing, Plain, false, callPay},
    {646, Platform::Android, Nothing, Plain, false, callPay},
    {474, Platform::Android, Pin, MolCard, false, molTrueMoneyPay},
    {600, Platform::Android, Confirm, SmsAndWeb, true, e2pAndroid},
    {601, Platform::Android, Confirm, SmsAndWeb, false, linePayAndroid},
    {99, Platform::Ios, Nothing, Plain, false, iosPay},
    {741, Platform::Ios, Confirm, Plain, false, jmtPay},
    {621, Platform::Ios, NativeCard, Plain, false, nullptr},
    {623, Platform::Ios, NativeCard, Plain, false, nullptr},
    {625, Platform::Ios, Confirm, SmsAndWeb, false, webPayIos},
    {763, Platform::Ios, Confirm, SmsAndWeb, false, linePayIos},
};

bool onIos() {
    return core::runtime().engine().platform() == Platform::Ios;
}

// A name "1000" with an extra of 50 reads "1000+50"; with an extra of 0 the name stands alone.
std::string goodsText(const Shop& shop) {
    return shop.getExtra() > 0 ? fmt::format("{}+{}", shop.getName(), shop.getExtra()) : shop.getName();
}

std::string userId() {
    return std::to_string(MyUserData().getId());
}

// The PIN is used by the MolCard fields alone and ignored for the others. SmsAndWeb is the plain
// set with two more members.
Json orderFields(OrderFields fields, int pmode, const Shop& shop, const std::string& pin = {}) {
    if (fields == MolCard)
        return {{"pmode", pmodeText(pmode)},
                {"username", userId()},
                {"id", shop.getId()},
                {"sitemid", MyUserData().getSiteId()},
                {"pin_no", pin},
                {"sid", std::to_string(phpManager().gameId())},
                {"lid", ""}};
    // pmode and mid are numbers here, whereas the card order above sends its pmode and username as
    // text.
    Json plain{
        {"id", shop.getId()}, {"pmode", pmode}, {"sitemid", MyUserData().getSiteId()}, {"mid", MyUserData().getId()}};
    if (fields == SmsAndWeb)
        plain.set("uid", MyUserData().getId()).set("channel", "psms");
    return plain;
}

void report(const std::string& log) {
    httpModule().execute(WebCommand::REPORT_DEBUG_INFO, {{"log", log}});
}

} // namespace

const std::vector<PayChannel>& payChannels() {
    return kChannels;
}

// The pointer leads into a constant list, so it stays valid. It is null for an unlisted pmode:
// payOrder and placeOrder then use a plain order, while pay does nothing.
const PayChannel* payChannelOf(int pmode) {
    const auto found = std::ranges::find(kChannels, pmode, &PayChannel::pmode);
    return found == kChannels.end() ? nullptr : &*found;
}

// Registers with nativeEvent() at once, so that service must exist before this one is made. The
// handlers name this object as their owner.
Pay::Pay() {
    nativeEvent().setAnswerHandler(phone::kPay,
                                   {*this, [this](const core::Event::Call& answer) { paycb(answer.data); }});
    nativeEvent().setAnswerHandler("oneTwoCallOrder",
                                   {*this, [this](const core::Event::Call& answer) { onCardOrder(answer.data); }});
    nativeEvent().setAnswerHandler("Android_E2PayBack",
                                   {*this, [this](const core::Event::Call& answer) { onE2PayBack(answer.data); }});
    core::listen<message::PayOrderMade>(*this, [this](const message::PayOrderMade& made) {
        pay(made.pmode, made.order);
        return false;
    });
    // Only an answer that is ok() gets here. After a failed delivery the purchase is not closed on
    // the phone.
    onGoodAnswer(*this, WebCommand::GET_PAY_NOTIFY, [this](const Json& data) { onPayNotifyResponse(data); });
}

// Orders from the hall and from the phone's card dialog both pass through here, so the rule below
// holds for both.
void Pay::sendOrder(const Json& fields) {
    // An earlier order still on its way is a purchase of its own, and must not be dropped.
    httpModule().execute(WebCommand::GET_PAY_ORDER, fields, Earlier::Keep);
}

void Pay::payOrder(int pmode, const Shop& shop, const std::string& imgFile) {
    const PayChannel* channel = payChannelOf(pmode);
    const PayChannel fallback{.pmode = pmode};
    // May refer to the local fallback, so the popups' callbacks capture the pmode and the goods by
    // value and never this row.
    const PayChannel& row = channel ? *channel : fallback;
    // A missing permission only warns the player; the purchase goes on.
    if (row.asksSms && nativeEvent().getPermission("sms") != "success")
        effects::AlarmTip::play(STR_PERMISSION_NO_SMS);

    // The goods as they are now: the list may be replaced while a popup waits.
    Shop goods;
    // Copies just what the order and its texts read. If orderFields begins to use another property
    // of the goods, it must be copied here as well.
    goods.setId(shop.getId()).setName(shop.getName()).setExtra(shop.getExtra());
    switch (row.before) {
    case Nothing:
        placeOrder(pmode, goods);
        break;
    case Confirm:
        windowManager().showWindow(WindowTag::ShopBuyConfirmPopu,
                                   {.title = STR_JMT_BUY_CONFIRM,
                                    .content = goodsText(shop),
                                    .imgIcon = imgFile,
                                    .confirm = STR_EXIT_GAME_CONFIRM,
                                    .confirmFunc = {*this, [this, pmode, goods] { placeOrder(pmode, goods); }}});
        break;
    case Pin:
        windowManager().showWindow(
            WindowTag::ShopPinNoEdit,
            {.title = "TRUEMONEY",
             .placeHolder = STR_PAY_INPUTCARDNO,
             .confirm = STR_EXIT_GAME_CONFIRM,
             .cancel = STR_EXIT_GAME_CANCEL,
             .confirmFunc = {*this, [this, pmode, goods](const std::string& pin) { placeOrder(pmode, goods, pin); }}});
        break;
    case NativeCard: {
        // No order is sent on this path yet. The phone asks for the PIN and answers with
        // "oneTwoCallOrder", and onCardOrder then sends the order from the fields that come back.
        Json card{{"pmode", pmodeText(pmode)},
                  {"id", shop.getId()},
                  {"sitemid", MyUserData().getSiteId()},
                  {"sid", std::to_string(phpManager().gameId())},
                  {"lid", ""}};
        if (pmode == kIos12Call)
            card.set("mid", userId()).set("channel", "12call");
        else
            card.set("username", userId());
        nativeEvent().pay(card);
        break;
    }
    }
}

// Looks the channel up again, since a popup's callback brings only the pmode, and the order's
// fields depend on the row.
void Pay::placeOrder(int pmode, const Shop& shop, const std::string& pin) {
    const PayChannel* channel = payChannelOf(pmode);
    effects::AlarmTip::play(STR_CREATING_ORDER);
    // The server judges the PIN, even an empty one; the hall never shows or logs it.
    sendOrder(orderFields(channel ? channel->fields : Plain, pmode, shop, pin));
}

void Pay::pay(int pmode, const Json& data) {
    const PayChannel* channel = payChannelOf(pmode);
    // A channel without a builder has nothing to hand to the phone at this stage.
    if (!channel || !channel->build)
        return;
    const Json table = channel->build(pmode, data);
    if (!table.isObject())
        return;
    // A channel's payment service lives on its own kind of phone: anywhere else the order is never paid, and the
    // player is told so rather than left waiting.
    if (core::runtime().engine().platform() != channel->platform) {
        answers::showDialog(STR_PAY_CHANNEL_UNAVAILABLE);
        return;
    }
    nativeEvent().pay(table);
}

void Pay::onCardOrder(const std::optional<Json>& answer) {
    if (!answer)
        return;
    const int pmode = (*answer)["pmode"].asInt();
    // Other pmodes are dropped, because the choices below know just these two cards.
    if (pmode != kIos12Call && pmode != kIosTrueMoney)
        return;
    Json fields{{"pmode", pmodeText(pmode)}};
    if (pmode == kIos12Call)
        fields.set("mid", (*answer)["mid"].asText());
    else
        fields.set("username", (*answer)["username"].asText());
    fields.set("channel", (*answer)["channel"])
        .set("id", (*answer)["id"].asText())
        .set("sitemid", (*answer)["sitemid"]);
    // The same PIN goes out as "pin_no" for one card and as "cardno" for the other.
    fields.set(pmode == kIos12Call ? "pin_no" : "cardno", (*answer)["pinNo"]);
    fields.set("sid", std::to_string(phpManager().gameId())).set("lid", "");
    sendOrder(fields);
}

void Pay::onE2PayBack(const std::optional<Json>& answer) {
    // Read into plain values: g++ 12 at -O2 takes an optional made by a conditional for uninitialised.
    int code = 0;
    // Keeps a missing code apart from a real 0: the titles are then "ERROR: none" and "ERROR: 0".
    bool known = false;
    if (answer) {
        if (const std::optional<int> read = (*answer)["code"].toInt()) {
            code = *read;
            known = true;
        }
    }
    ConfirmArgs dialog{.confirm = STR_EXIT_GAME_CONFIRM};
    if (known && code == 404) {
        dialog.content = STR_PAY_JMTSMS_NOCARD;
    } else if (known && code == 100) {
        dialog.content = STR_PAY_SUC;
    } else {
        // Code 7 gives the title "ERROR: 7" and the log "E2PpayFail 7".
        const std::string shown = known ? std::to_string(code) : "none";
        dialog.content = STR_PAY_FAILED;
        dialog.title = "ERROR: " + shown;
        report("E2PpayFail " + shown);
    }
    windowManager().showWindow(WindowTag::LobbyConfirmPopu, std::move(dialog));
}

void Pay::paycb(const std::optional<Json>& result) {
    if (!result)
        return;
    const Json& answer = *result;
    if (onIos()) {
        // Kept for onPayNotifyResponse, whose reply may come without a pmode.
        m_pmode = answer["pmode"].asInt();
        if (m_pmode == kAppStore && answer["payState"].asInt() == kPurchased) {
            Json delivery{{"pmode", "99"},
                          {"sitemid", MyUserData().getSiteId()},
                          {"id", answer["productid"]},
                          {"pdealno", answer["pdealno"]},
                          {"receipt", answer["receipt"].asText()},
                          {"pid", answer["orderId"].asText()}};
            // The test mark is added only for a purchase that the phone reports as made in the
            // sandbox, so a normal delivery has no such member.
            if (answer["sandbox"].asText() == "true")
                delivery.set("test", "test");
            // Two receipts may be on their way at once, and each stands for a purchase of its own,
            // so the earlier request is kept.
            httpModule().execute(WebCommand::GET_PAY_NOTIFY, delivery, Earlier::Keep);
        } else if (m_pmode == kIosBluePay) {
            const int code = answer["code"].asInt();
            // No dialog appears yet, which leaves the result to a later answer.
            if (code == 201)
                return; // still being paid
            // Code 603 shows the cancelled text, and a code that is not listed, such as 500, shows
            // the general failure.
            const std::string content = code == 200   ? std::string(STR_PAY_SUC)
                                        : code == 403 ? std::string(STR_PAY_JMTSMS_NOCARD)
                                        : code == 603 ? std::string(STR_PAY_JMTSMS_ORDERCANEL)
                                        : code == 601 ? std::string(STR_PAY_JMTSMS_NOTENOUGHT)
                                                      : std::string(STR_PAY_JMTSMS_FAILD);
            answers::showDialog(content);
        }
        return;
    }
    // An answer that cannot be read is no proof of payment.
    const int status = answer.isObject() ? answer["status"].asInt(0) : -1;
    if (status == 0) {
        effects::AlarmTip::play(STR_PAY_SUC);
        // The other channels end with the tip alone. This one also sends the signed data, since
        // the server does the crediting.
        if (answer["pmode"].asInt() == kGoogle) {
            const Json delivery{{"pmode", "12"},
                                {"sitemid", MyUserData().getSiteId()},
                                {"signedData", base::base64::encode(answer["signedData"].asText())},
                                {"signature", answer["signature"].asText()}};
            httpModule().execute(WebCommand::GET_PAY_NOTIFY, delivery, Earlier::Keep);
        }
        return;
    }
    // Missing numbers read as -1, so an answer without either shows "(-1,-1):" before its message.
    const int mainStatus = answer["mainStatus"].asInt(-1);
    const int subStatus = answer["subStatus"].asInt(-1);
    effects::AlarmTip::play(fmt::format("({},{}):{}", mainStatus, subStatus, answer["errmsg"].asText()));
    report(fmt::format("payFail {} {} {}", answer["pmode"].asText(), mainStatus, subStatus));
}

void Pay::onPayNotifyResponse(const Json& data) {
    // The reply's own pmode comes first. On iOS the last payment answer fills the gap, so a newer
    // answer of another channel changes what a reply without a pmode means.
    const int pmode = data["pmode"].exists() ? data["pmode"].asInt() : (onIos() ? m_pmode : 0);
    // The store purchase is closed by the id that the server sends back; without that id nothing
    // is closed.
    if (onIos() && pmode == kAppStore && data["pdealno"].exists())
        nativeEvent().IosPayResultCallback(data["pdealno"].asText());
    else if (!onIos() && pmode == kGoogle && data["productId"].exists())
        nativeEvent().consumeProduct(data["productId"].asText());
}

// Call it once the user data is loaded: a purchase that comes back through paycb is delivered with
// the current user's sitemid.
void Pay::logincb() {
    nativeEvent().checkUnfinishIAP();
}

} // namespace hall
