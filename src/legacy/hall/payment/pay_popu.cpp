/*
 * Builds the chooser of payment channels and decides what follows when a channel refuses. The
 * popup records its purchase in UnitePay, filters the channels by price, and wires each button to
 * close the popup and call the channel's own pay function. A plain channel's refusal shows a
 * notice and reopens the chooser for the recorded purchase. An SMS channel's refusal hands the
 * same bundle down the SMS order, and the chooser comes back only when that chain ends.
 */
#include "legacy/hall/payment/pay_popu.h"

#include "effects/alarm_notice.h"
#include "hall/shell/window_manager.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace legacy {

namespace {

constexpr const char* kUnsupported = "当前支付方式不支持，请选择其他支付";
constexpr const char* kSmsOverLimit = "短信支付超限额，请选择其他支付";

std::string priceText(const base::Json& pamount) {
    // A price that is not a number is shown as its own text, without rounding.
    if (!pamount.isNumber())
        return pamount.asText();
    const double price = pamount.asDouble();
    // Whole prices lose their decimals and others get two: 6.0 becomes "6" and 6.5 becomes "6.50".
    return price == std::floor(price) ? std::to_string(static_cast<long long>(price)) : fmt::format("{:.2f}", price);
}

void refuse(UnitePay& unitePay, const char* notice) {
    effects::AlarmNotice::play(notice);
    unitePay.showMutiPay();
}

} // namespace

bool UnitePayChannel::supportPamount(double amount) const {
    // Prices are compared for exact equality, so with amounts of 5 and 10 a price of 10 passes and
    // 10.5 does not.
    return amounts.empty() || std::ranges::find(amounts, amount) != amounts.end();
}

UnitePay::UnitePay(std::vector<UnitePayChannel> channels, std::vector<int> smsOrder,
                   std::map<int, PayButtonConfig> config)
    : m_channels(std::move(channels)), m_smsOrder(std::move(smsOrder)), m_config(std::move(config)) {}

const UnitePayChannel* UnitePay::getPayByPayId(int payId) const {
    const auto found = std::ranges::find(m_channels, payId, &UnitePayChannel::payId);
    // The pointer leads into m_channels, so it must not be kept beyond the service's life. With
    // duplicate ids the first channel wins.
    return found == m_channels.end() ? nullptr : &*found;
}

bool UnitePay::isSupportSmsPayId(int payId) const {
    const UnitePayChannel* channel = getPayByPayId(payId);
    return channel && channel->sms;
}

const PayButtonConfig* UnitePay::configOf(int payId) const {
    const auto found = m_config.find(payId);
    return found == m_config.end() ? nullptr : &found->second;
}

void UnitePay::showMutiPay() {
    // Until remember() has stored a purchase there is nothing to offer, and the call does nothing.
    if (m_last)
        hall::windowManager().showWindow(kPayPopu, {*m_last, *this});
}

PayCallbacks plainCallbacks(UnitePay& unitePay) {
    // A channel may answer after the service has gone, so the callbacks hold it weakly and a late
    // refusal is then dropped.
    core::Weak<UnitePay> service(unitePay);
    return {.onUnSupported =
                [service](const PayBundle&) {
                    if (service)
                        refuse(*service, kUnsupported);
                },
            .onCanceled = [](const PayBundle&) {}};
}

// Each refusal builds the callbacks for the following position. With the order {7, 9, 4}, position
// 1 leads to 9, position 2 to 4, and a refusal at position 3 meets 3 >= 3 and ends with the
// over-limit notice.
PayCallbacks smsCallbacks(UnitePay& unitePay, std::size_t position) {
    core::Weak<UnitePay> service(unitePay);
    return {.onUnSupported =
                [service, position](const PayBundle& bundle) {
                    if (!service)
                        return;
                    const std::vector<int> order = service->getMutiSmsPayTb();
                    // The list counts from 1: the next channel stands at index `position`.
                    if (position >= order.size()) {
                        refuse(*service, kSmsOverLimit);
                        return;
                    }
                    const UnitePayChannel* next = service->getPayByPayId(order[position]);
                    // An id in the SMS order that matches no channel ends the chain here; the ids
                    // after it are not tried.
                    if (!next) {
                        refuse(*service, kUnsupported);
                        return;
                    }
                    next->pay(bundle, smsCallbacks(*service, position + 1));
                },
            .onCanceled = [](const PayBundle&) {}};
}

void PayPopu::initView(const PayPopuArgs& args) {
    closeOnClick("btn_close");
    const base::Json& goods = args.bundle.goodsInfo;
    find<ui::Text>("text_goodsInfo").setText("商品：" + goods["pname"].asText());
    find<ui::Text>("text_goodsPrice").setText("价格：" + priceText(goods["pamount"]) + "元");
    UnitePay* unitePay = args.unitePay.get();
    // Without the service the goods' name and price are still shown, but no button is set up.
    if (!unitePay)
        return;
    // Stored before a button can be clicked, so that a refusal's showMutiPay() reopens the chooser
    // for this purchase.
    unitePay->remember(args.bundle);
    const double amount = args.bundle.pamount();
    bool smsOffered = false;
    int button = 0;
    for (const UnitePayChannel& row : unitePay->getMutiPaySupportTb()) {
        const UnitePayChannel* channel = unitePay->getPayByPayId(row.payId);
        // A price equal to the limit still passes: a limit of 30 keeps 30 and drops 31.
        if (!channel || channel->isOverLimitByPamout(amount))
            continue;
        const bool sms = unitePay->isSupportSmsPayId(row.payId);
        // The first SMS channel that fits the price takes the only SMS button. The list of amounts
        // is not consulted for other channels.
        if (sms && (smsOffered || !channel->supportPamount(amount)))
            continue;
        // Tested after the filters, so skipped rows use up no button, and before the increment, so
        // the names run from btn_pay_1 to btn_pay_4.
        if (button == kButtons)
            break;
        smsOffered = smsOffered || sms;
        auto& payButton = find<ui::Button>(fmt::format("btn_pay_{}", ++button));
        // A channel without a config still gets a working button, with an empty caption and its
        // icon left untouched.
        const PayButtonConfig* config = unitePay->configOf(row.payId);
        payButton.find<ui::Text>("text_text").setText(config ? config->caption : std::string());
        if (config) {
            auto& icon = payButton.find<ui::Image>("img_payIcon");
            icon.setFile(core::ImageSource("pay/" + config->icon));
            icon.setSize(icon.getResSize());
        }
        payButton.setVisible(true);
        const int payId = row.payId;
        // The handler keeps a weak service, a copy of the bundle and the id, and looks the channel
        // up again on the click. If the service has gone, the click does nothing and the popup
        // stays open.
        payButton.setOnClick({*this, [this, unitePay = args.unitePay, bundle = args.bundle, payId, sms] {
                                  UnitePay* service = unitePay.get();
                                  const UnitePayChannel* chosen = service ? service->getPayByPayId(payId) : nullptr;
                                  if (!chosen)
                                      return;
                                  // Closed before paying, because a channel that refuses at once
                                  // would show this same popup again from inside pay.
                                  dismiss({.direct = true});
                                  chosen->pay(bundle, sms ? smsCallbacks(*service, 1) : plainCallbacks(*service));
                              }});
    }
}

void PayPopu::pay(int /*channel*/) const {}

UnitePay& linkPayPopu(std::vector<UnitePayChannel> channels, std::vector<int> smsOrder,
                      std::map<int, PayButtonConfig> config) {
    hall::windowManager().addWindow<PayPopu>(hall::windowManager(), kPayPopu,
                                             {.layout = "payPopuLayout", .zOrder = 220});
    return hall::windowManager().own<UnitePay>(std::move(channels), std::move(smsOrder), std::move(config));
}

} // namespace legacy
