/*
 * Opens the bankruptcy popup for players with a given number of chips and checks which rows it
 * offers, how the rows move or vanish after a tap, and which goods its shop button sells. The
 * chips are set on the server and given time to reach the hall before the popup opens. Tests that
 * replace web replies or listen to requests do so before the opening as well, since the offer is
 * requested for it.
 */
#include "hall/data/user_data.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "sandbox/server.h"
#include "support/hall_test.h"
#include "ui/scroll_view.h"

namespace screens {
namespace {

using namespace std::chrono_literals;

class BankruptTest : public support::HallTest {
protected:
    void openBroke(const std::string& chips) {
        logIn();
        // The chips must arrive before the popup opens, because they decide whether the grant is
        // offered: 200 brings its row, 50,000 does not.
        server("chips " + chips);
        wait(1s);
        hall::windowManager().showWindow(hall::WindowTag::BankruptPopu, {.state = 1});
        wait(1s);
    }
};

TEST_F(BankruptTest, ABrokePlayerTakesTheGrantAndItsRowGoes) {
    openBroke("200");
    ASSERT_TRUE(shows("img_relief"));
    // The help row waits below the four whole rows that the frame holds.
    auto& help = find("sv_inner").find("img_help");
    // The position is kept from before the tap, since the same node is measured again afterwards;
    // a smaller y then means that the row moved up.
    const float helpBefore = help.getPos().y;
    tap("btn_getRelief");
    wait(1s);
    // The 200 chips from the opening plus a grant of 5000.
    EXPECT_EQ(hall::MyUserData().getMoney(), 5200);
    EXPECT_FALSE(shows("img_relief"));
    EXPECT_LT(help.getPos().y, helpBefore); // the rows below moved up
    EXPECT_TRUE(shows("img_help")) << "and the help row came into the frame";
}

TEST_F(BankruptTest, AnEmptyChipListIsAskedForOnceAndLeavesTheOfferBlank) {
    int listRequests = 0;
    logIn();
    // Two channels are offered, with 240 listed second. The handler below checks that the goods
    // are still requested for 240, so the order of this list does not decide.
    sandboxServer().web.replace("Payment.getPmode", [](const sandbox::WebCall&) {
        return sandbox::WebReply(
            sandbox::Json::parse(R"([{"pmode": 12, "name": "card"}, {"pmode": 240, "name": "sms"}])"));
    });
    sandboxServer().web.replace("Payment.getAllPayList", [&listRequests](const sandbox::WebCall& call) {
        ++listRequests;
        EXPECT_EQ(call.param["pmode"].asInt(), 240); // the SMS channel comes first
        return sandbox::WebReply(sandbox::Json::array());
    });
    hall::windowManager().showWindow(hall::WindowTag::BankruptPopu, {.state = 1});
    wait(3s);
    // After three seconds the count is still 1: an empty list counts as an answer and is not
    // requested again. The button then stays without a text.
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(textOf("btn_shop"), "");
}

// The sandbox lists Google Play before the SMS channel, whose goods with a bonus come first.
TEST_F(BankruptTest, TheOfferShowsTheSmsChannelsFirstGoodsAndItsButtonBuysIt) {
    std::vector<sandbox::Json> orders;
    sandboxServer().web.called.add([&orders](const std::string& method, const sandbox::WebCall& call) {
        if (method == "Payment.callPayOrderV3")
            orders.push_back(call.param);
    });
    openBroke("200");
    // The comparison ends at the opening bracket, so what follows the amount is left open.
    EXPECT_TRUE(textOf("content2").starts_with("6,500,000 (")) << textOf("content2");
    EXPECT_EQ(textOf("button_text2"), "99THB");
    tap("btn_shop");
    wait(1s);
    if (shows("btn_confirm")) // channels that ask before they charge
        tap("btn_confirm");
    wait(1s);
    // Exactly one order may go out, and the assertion also guards the access to the first element
    // below.
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["pmode"].asInt(), 240);
    EXPECT_EQ(orders[0]["id"].asInt(), 2);
}

TEST_F(BankruptTest, APlayerWithChipsIsOfferedNoGrant) {
    openBroke("50000");
    EXPECT_FALSE(shows("img_relief"));
    EXPECT_TRUE(shows("img_invite"));
}

TEST_F(BankruptTest, AskingFriendsForHelpHidesItsRow) {
    openBroke("200");
    auto& list = dynamic_cast<ui::ScrollView&>(find("sv_inner"));
    // The row starts below the visible part of the list, so it is scrolled into the frame before
    // its button is tapped.
    list.scrollItemToView(list.find("img_help"));
    step();
    tap("btn_help");
    wait(1s);
    EXPECT_FALSE(shows("img_help"));
}

} // namespace
} // namespace screens
