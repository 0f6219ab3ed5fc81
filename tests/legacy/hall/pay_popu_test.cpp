/*
 * Checks which payment channels the pay window offers and what happens when one refuses. open()
 * links the window with a set of channels, an order for the SMS ones and a caption for each, then
 * shows it for one product. The channels are fakes whose pay function writes its id to paid and
 * reports a refusal if the id is in refusing, so a test steers the outcome through that list
 * before it taps.
 */
#include "legacy/hall/payment/pay_popu.h"

#include "hall/shell/window_manager.h"
#include "support/hall_test.h"

namespace legacy {
namespace {

using hall::windowManager;

/// Channels 1 to 6: 1, 2, 5 and 6 plain, 3 and 4 SMS; a channel's payment is written down and refused when it says so.
class PayPopuTest : public support::HallTest {
protected:
    void SetUp() override {
        logIn();
        wait(2s);
    }

    // The defaults restrict nothing: a limit of 0 and an empty list of amounts let any price
    // through. At a price of 30, a limit of 10 or the single amount 50 rules a channel out.
    UnitePayChannel channel(int payId, bool sms = false, double limit = 0, std::vector<double> amounts = {}) {
        return {.payId = payId,
                .sms = sms,
                .limit = limit,
                .amounts = std::move(amounts),
                .pay = [this, payId](const PayBundle& bundle, const PayCallbacks& callbacks) {
                    // Recorded before the refusal is reported, because that report may start the
                    // next channel's payment, which must come later in the list.
                    paid.push_back(payId);
                    if (std::ranges::find(refusing, payId) != refusing.end())
                        callbacks.onUnSupported(bundle);
                }};
    }

    void open(std::vector<UnitePayChannel> channels, std::vector<int> smsOrder, double price = 30) {
        std::map<int, PayButtonConfig> config;
        for (const auto& row : channels)
            config[row.payId] = {"google.png", "ช่องทาง " + std::to_string(row.payId)};
        UnitePay& service = linkPayPopu(std::move(channels), std::move(smsOrder), config);
        windowManager().showWindow(kPayPopu, {{base::Json{{"pname", "100,000 ชิป"}, {"pamount", price}}}, service});
        wait(1s);
    }

    std::vector<std::string> captions() {
        std::vector<std::string> shown;
        // Hidden buttons are skipped, so the result holds the visible captions in button order.
        for (int i = 1; i <= PayPopu::kButtons; ++i) {
            const std::string name = "btn_pay_" + std::to_string(i);
            if (shows(name))
                shown.push_back(textOf(name + "/text_text"));
        }
        return shown;
    }

    std::vector<int> paid;
    std::vector<int> refusing;
};

TEST_F(PayPopuTest, FourButtonsAtMostAndOneSmsChannelThatTakesThePrice) {
    open({channel(1), channel(2, false, 10), channel(3, true, 0, {50}), channel(4, true), channel(5, true), channel(6),
          channel(7), channel(8)},
         {3, 4, 5});
    expect("text_goodsInfo", "商品：100,000 ชิป");
    expect("text_goodsPrice", "价格：30元");
    // 2 is over its limit, 3 cannot send 30, 4 is the SMS button and 5 is one SMS too many; 8 finds no button.
    EXPECT_EQ(captions(), (std::vector<std::string>{"ช่องทาง 1", "ช่องทาง 4", "ช่องทาง 6", "ช่องทาง 7"}));
}

TEST_F(PayPopuTest, ARefusedSmsPaymentMovesDownTheSmsListUntilItEnds) {
    refusing = {4, 5};
    open({channel(1), channel(4, true), channel(5, true)}, {4, 5});
    // Button 2 is channel 4, the first SMS channel in the order. Each refusal is reported from
    // within pay, so the whole chain has run by the time the tap returns.
    tap("btn_pay_2");
    // The chain starts at the list's second entry, and past its end the channels are offered again.
    EXPECT_EQ(paid, (std::vector<int>{4, 5}));
    wait(1s);
    EXPECT_TRUE(shows("btn_pay_1"));
    EXPECT_TRUE(shows("AlarmNotice"));
}

TEST_F(PayPopuTest, APlainChannelThatRefusesOffersTheChannelsAgain) {
    refusing = {1};
    open({channel(1), channel(2)}, {});
    tap("btn_pay_1");
    wait(1s);
    // Channel 2 was not tried by itself: a plain refusal only brings the choice back to the
    // player.
    EXPECT_EQ(paid, std::vector<int>{1});
    EXPECT_TRUE(shows("btn_pay_2"));
    refusing.clear();
    tap("btn_pay_2");
    wait(1s);
    EXPECT_EQ(paid, (std::vector<int>{1, 2}));
    // Channel 2 reports no refusal, so the buttons do not come back.
    EXPECT_FALSE(shows("btn_pay_2"));
}

} // namespace
} // namespace legacy
