#include "hall/data/user_data.h"
#include "hall/shell/window_manager.h"
#include "strings/table.h"
#include "support/hall_test.h"

namespace hall {
namespace {

using namespace std::chrono_literals;

/// A player who has lost nearly everything taps a game, is offered the way back to chips and takes the grant.
class BrokeJourney : public support::HallTest {};

TEST_F(BrokeJourney, AGameTapOffersTheGrantAndTheGrantPaysOut) {
    logIn();
    wait(2500ms);
    server("chips 200");
    until([] { return MyUserData().getMoney() == 200; }, "the chips lost");

    tap("btn_mainGame");
    wait(1s);
    ASSERT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), std::string(STR_NOT_ENOUGH_MONEY.text()));
    EXPECT_EQ(MyUserData().getMoney(), 200); // no room was entered
    tap("btn_confirm");
    wait(1s);
    ASSERT_TRUE(windowManager().containsWindowByTag(WindowTag::BankruptPopu));
    until("img_relief"); // once the server has said that a grant is left
    tap("btn_getRelief");
    until([] { return MyUserData().getMoney() == 5200; }, "the grant");
    wait(500ms);
    EXPECT_FALSE(shows("img_relief"));

    // With chips again the tile opens the game's way in, not the grant.
    back();
    wait(1s);
    tap("btn_mainGame");
    wait(1s);
    EXPECT_FALSE(windowManager().containsWindowByTag(WindowTag::BankruptPopu));
}

} // namespace
} // namespace hall
