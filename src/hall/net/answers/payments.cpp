/*
 * Handles the answers of the shop: the payment channels, the goods for each and the order itself.
 * The channels have to be known before goods arrive, because goods are attached to channels
 * already in the list and are dropped when none matches. An order either ends here with a dialog
 * or is sent on as a message for the channel to pay.
 */
#include "core/event_dispatcher.h"
#include "hall/data/shop.h"
#include "hall/net/answer_messages.h"
#include "hall/net/answers/handling.h"
#include "hall/net/common_php_processer.h"
#include "phone/native_protocol.h"
#include "strings/pay.h"

namespace hall {

using namespace answers;

namespace {

using namespace phone::paymode;
constexpr int kCardAccepted = 200;

void onPayModeResponse(const Json& channels) {
    // Cleared first so that channels are replaced, not added twice. The list is marked as ready
    // only once it is filled.
    MyPayMode().clear();
    MyPayMode().addRecords(channels);
    MyPayMode().setInit(true);
}

void handToChannels(const Json& rows, GoodsKind kind) {
    const auto goods = GoodsList::read(rows, kind);
    // An empty list names no goods to hand out, so the channels keep what they had.
    if (goods->count() == 0)
        return;
    // A copy, since whoever watches a channel may change the list.
    for (const auto& channel : std::vector(MyPayMode().getData())) {
        // All rows are taken to belong to the one channel that the list names. Chips and props
        // have separate places, so neither answer overwrites the other's goods.
        if (channel->getId() == goods->getMode())
            (kind == GoodsKind::Chips ? channel->pay : channel->prop) = goods;
    }
}

void onPayListResponse(const Json& rows) {
    handToChannels(rows, GoodsKind::Chips);
}

void onGetPayPropList(const Json& rows) {
    handToChannels(rows, GoodsKind::Props);
}

void onPayOrderResponse(const Json& order) {
    const int channel = order["PMODE"].asInt();
    // On these two channels the card's number went out with the order, so the answer is the payment's result.
    if (channel == kIos12Call || channel == kIosTrueMoney)
        showDialog(order["errCode"].toInt() == kCardAccepted ? STR_PAY_SUC : STR_PAY_FAILED);
    else
        core::dispatch(message::PayOrderMade{channel, order});
}

} // namespace

void CommonPhpProcesser::listenForPayments() {
    using enum WebCommand;
    onGoodAnswer(*this, GET_PAY_MODE, onPayModeResponse);
    onGoodAnswer(*this, GET_PAY_LIST, onPayListResponse);
    onGoodAnswer(*this, GET_PAY_PROP_LIST, onGetPayPropList);
    onGoodAnswer(*this, GET_PAY_ORDER, onPayOrderResponse);
}

} // namespace hall
