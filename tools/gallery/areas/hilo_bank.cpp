#include "drive/hilo_robot.h"
#include "gallery/catalog.h"
#include "games/hilo/room/dealer_controller.h"
#include "hall/shell/window_manager.h"

namespace gallery {

void addHiloBank(Catalog& catalog) {
    // The banker table while it takes bets: the house at the head of the table, the pool, the six seats down the
    // sides and the user's stakes on the board.
    catalog.addScreen("hilo/bank-betting", [](Stage& stage) {
        stage.logIn();
        drive::HiloRobot robot(stage);
        robot.sitAtABankerTable();
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(2, "btn_point3");
        stage.wait(3s);
    });
    // A bot has taken the bank: its banner over the table.
    catalog.addScreen("hilo/bank-new-banker", [](Stage& stage) {
        stage.logIn();
        drive::HiloRobot robot(stage);
        robot.sitAtABankerTable();
        stage.until([&] { return robot.dealerRoom().table().seats.getPlayerCount() >= 4; }, "bots");
        stage.server("take-bank");
        stage.until("img_banner", 90s);
        stage.wait(300ms);
    });
    // The user holds the bank: his chips rest, greyed, and he has peeked at the dice.
    catalog.addScreen("hilo/bank-user-banker", [](Stage& stage) {
        stage.logIn();
        drive::HiloRobot robot(stage);
        robot.sitAtABankerTable();
        stage.server("chips 900000000");
        stage.wait(500ms);
        stage.tap("view_top/btn_bedealer");
        stage.until("roomBeDealerLayout/queue_1");
        stage.wait(1500ms);
        stage.tap("roomBeDealerLayout/btn_bedealer");
        stage.until("roomBeDealerLayout/queue_2");
        stage.tap("roomBeDealerLayout/btn_close");
        stage.until([&] { return robot.dealerRoom().isSelfDealer(); }, "the user's bank", 90s);
        robot.awaitStatus(::hilo::TableStatus::Betting);
        stage.until("btn_peek");
        stage.tap("btn_peek");
        stage.until([&] { return robot.dealerRoom().peeked().has_value(); }, "the peek");
        stage.wait(1s);
    });
    // The bank's queue: the house holds the bank, the user waits behind it.
    catalog.addScreen("hilo/bank-queue", [](Stage& stage) {
        stage.logIn();
        drive::HiloRobot robot(stage);
        robot.sitAtABankerTable();
        stage.server("chips 900000000");
        stage.wait(500ms);
        stage.tap("view_top/btn_bedealer");
        stage.until("roomBeDealerLayout/queue_1");
        stage.wait(1500ms);
        stage.tap("roomBeDealerLayout/btn_bedealer");
        stage.until("roomBeDealerLayout/queue_2");
        stage.wait(500ms);
    });
    // The round paid against the bank: the lit areas and each seat's result.
    catalog.addScreen("hilo/bank-result", [](Stage& stage) {
        stage.logIn();
        drive::HiloRobot robot(stage);
        robot.sitAtABankerTable();
        stage.server("dice 2 2 4");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.awaitPaid();
        stage.wait(500ms);
    });
}

} // namespace gallery
