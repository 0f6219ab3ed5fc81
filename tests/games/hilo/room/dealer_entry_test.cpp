#include "drive/banker_room.h"
#include "drive/hilo_robot.h"
#include "games/hilo/lobby/dealer_game.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/dealer_controller.h"
#include "hall/data/user_data.h"
#include "sandbox/hilo/dealer_table.h"
#include "sandbox/hilo/hilo_game.h"
#include "sandbox/server.h"
#include "sandbox/web/web_api.h"
#include "strings/hilo/room.h"
#include "support/hall_test.h"
#include "ui/button.h"

namespace hilo {
namespace {

using hall::MyUserData;

/// The banker room entered by quick start: no table is named, and the table screen chooses one from the game's
/// fresh list.
class HiloBankerEntry : public support::HallTest {
protected:
    void quickStart() {
        ASSERT_TRUE(drive::bankerGame().enterRoom(hall::States::Lobby));
        waitFor(hall::States::GameRoom);
    }

    DealerController& room() { return robot.dealerRoom(); }
    const sandbox::hilo::DealerTable* sandboxTable() {
        return sandboxServer().module<sandbox::hilo::HiloGame>().dealerTableOf(MyUserData().getId());
    }

    drive::HiloRobot robot{*this};
};

// The game's choice is the table logged into, and the board bets that table's chips.
TEST_F(HiloBankerEntry, AQuickStartLogsIntoTheTableThatTheGameChoseWithItsChips) {
    logIn();
    quickStart();
    until([&] { return room().getMySeatId() != 0; }, "a seat");
    const DealerTable* chosen = nullptr;
    ASSERT_EQ(drive::bankerGame().getManualFitTableData(&chosen), QuickChoice::Table);
    const hall::GameRoom& listed = room().table().room.listed;
    EXPECT_EQ(listed.tableId, chosen->room.tableId);
    ASSERT_NE(sandboxTable(), nullptr);
    EXPECT_EQ(sandboxTable()->id(), listed.tableId);
    for (int index = 0; index < 4; ++index) {
        const std::string button = "btn_chip" + std::to_string(index + 1);
        EXPECT_EQ(dynamic_cast<ui::Button&>(find(button)).getFile().file,
                  "hilo/room/chip_" + std::to_string(listed.column(10 + static_cast<std::size_t>(index))) + ".png")
            << button;
    }
    // The cheapest chip is the one a first tap bets, as on any table.
    EXPECT_EQ(room().board().selectedAnte(), listed.column(10));
}

// Chips below every table's minimum reach no table: the shop is offered and nothing is asked of the server.
TEST_F(HiloBankerEntry, AQuickStartWithTooFewChipsOffersTheShopAndAsksForNoTable) {
    logIn();
    server("chips 10");
    until([] { return MyUserData().getMoney() == 10; }, "the chips pushed");
    quickStart();
    until("lobbyConfirmPopuLayout/text_content");
    EXPECT_EQ(textOf("lobbyConfirmPopuLayout/text_content"), std::string(strings::hilo::NO_MONEY_TO_PLAY));
    wait(2s);
    EXPECT_EQ(sandboxTable(), nullptr);
    EXPECT_EQ(room().table().room.listed.tableId, 0);
}

// The exit's answer names the chips the player leaves with: under 1,000 the hall's relief counts him, once.
TEST_F(HiloBankerEntry, LeavingNearlyBrokeAsksForTheBankruptcyCountOfTheBankerRoom) {
    std::vector<base::Json> counted;
    sandboxServer().web.called.add([&](const std::string& method, const sandbox::WebCall& call) {
        if (method == "Bankruptcy.bankruptcyNums")
            counted.push_back(call.param);
    });
    logIn();
    for (const Chips left : {Chips{5000}, Chips{999}}) {
        robot.sitAtABankerTable();
        counted.clear();
        sandboxServer().hall.send(MyUserData().getId(), wire::ExitRoomRsp{left});
        waitFor(hall::States::Lobby);
        wait(1s);
        if (left >= 1000) {
            EXPECT_TRUE(counted.empty()) << left;
            continue;
        }
        ASSERT_EQ(counted.size(), 1U) << left;
        EXPECT_EQ(counted[0]["gameSid"].asInt(), kDealerGameId);
    }
}

} // namespace
} // namespace hilo
