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
        server("chips " + chips);
        wait(1s);
        hall::windowManager().showWindow(hall::WindowTag::BankruptPopu, {.state = 1});
        wait(1s);
    }
};

TEST_F(BankruptTest, ABrokePlayerTakesTheGrantAndItsRowGoes) {
    openBroke("200");
    ASSERT_TRUE(shows("img_relief"));
    const float helpBefore = find("img_help").getPos().y;
    tap("btn_getRelief");
    wait(1s);
    EXPECT_EQ(hall::MyUserData().getMoney(), 5200);
    EXPECT_FALSE(shows("img_relief"));
    EXPECT_LT(find("img_help").getPos().y, helpBefore); // the rows below moved up
}

TEST_F(BankruptTest, AnEmptyChipListIsAskedForOnceAndLeavesTheOfferBlank) {
    int listRequests = 0;
    logIn();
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
    EXPECT_EQ(listRequests, 1);
    EXPECT_EQ(textOf("btn_shop"), "");
}

TEST_F(BankruptTest, APlayerWithChipsIsOfferedNoGrant) {
    openBroke("50000");
    EXPECT_FALSE(shows("img_relief"));
    EXPECT_TRUE(shows("img_invite"));
}

TEST_F(BankruptTest, AskingFriendsForHelpHidesItsRow) {
    openBroke("200");
    dynamic_cast<ui::ScrollView&>(find("sv_inner")).scrollItemToView(find("img_help"));
    step();
    tap("btn_help");
    wait(1s);
    EXPECT_FALSE(shows("img_help"));
}

} // namespace
} // namespace screens
