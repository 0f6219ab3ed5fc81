#pragma once

#include "base/json.h"
#include "core/object.h"
#include "hall/shell/game_window.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace legacy {

/// What a purchase carries to the channel that takes it.
struct PayBundle {
    base::Json goodsInfo; ///< `pname`, the name shown, and `pamount`, the price
    base::Json sceneChargeData{};

    double pamount() const { return goodsInfo["pamount"].asDouble(0); }
};

/// What a channel tells of a payment that it could not take, or that the player gave up.
struct PayCallbacks {
    std::function<void(const PayBundle&)> onUnSupported;
    std::function<void(const PayBundle&)> onCanceled;
};

/// One payment channel of the chooser.
struct UnitePayChannel {
    int payId = 0;
    bool sms = false;
    double limit = 0;              ///< the highest price it takes; 0 for none
    std::vector<double> amounts{}; ///< the prices that an SMS channel can send; empty for any
    std::function<void(const PayBundle&, const PayCallbacks&)> pay{};

    bool isOverLimitByPamout(double amount) const { return limit > 0 && amount > limit; }
    bool supportPamount(double amount) const;
};

/// The icon, under "pay/", and the caption of a channel's button.
struct PayButtonConfig {
    std::string icon;
    std::string caption;
};

/// The channels that may take a purchase: all of them in the chooser's order, and the SMS ones by priority.
class UnitePay : public core::Object {
public:
    UnitePay(std::vector<UnitePayChannel> channels, std::vector<int> smsOrder, std::map<int, PayButtonConfig> config);

    const std::vector<UnitePayChannel>& getMutiPaySupportTb() const { return m_channels; }
    std::vector<int> getMutiSmsPayTb() const { return m_smsOrder; }
    const UnitePayChannel* getPayByPayId(int payId) const;
    bool isSupportSmsPayId(int payId) const;
    const PayButtonConfig* configOf(int payId) const;

    /// Offers the channels again, for the purchase that was last offered.
    void showMutiPay();

    void remember(const PayBundle& bundle) { m_last = bundle; }

private:
    std::vector<UnitePayChannel> m_channels;
    std::vector<int> m_smsOrder;
    std::map<int, PayButtonConfig> m_config;
    std::optional<PayBundle> m_last;
};

/// The callbacks of the SMS channel at `position` (from 1) of the SMS list: a refusal moves on to the next one.
PayCallbacks smsCallbacks(UnitePay& unitePay, std::size_t position);

/// The callbacks of any other channel: a refusal says so and offers the channels again.
PayCallbacks plainCallbacks(UnitePay& unitePay);

struct PayPopuArgs {
    PayBundle bundle;
    core::Weak<UnitePay> unitePay{};
};

/// Chooses the channel for one goods item: up to four buttons, of which one at most sends an SMS.
class PayPopu : public hall::Popup<PayPopuArgs> {
public:
    static constexpr int kButtons = 4;

    using Popup::Popup;

    void pay(int channel) const;

private:
    void initView(const PayPopuArgs& args) override;
};

inline constexpr hall::Tag<PayPopuArgs> kPayPopu{917};

/// Gives the chooser its tag, and makes the channel service that it offers, for as long as the window manager lives.
UnitePay& linkPayPopu(std::vector<UnitePayChannel> channels, std::vector<int> smsOrder,
                      std::map<int, PayButtonConfig> config);

} // namespace legacy
