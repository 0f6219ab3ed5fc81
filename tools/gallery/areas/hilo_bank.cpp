#include "drive/hilo_robot.h"
#include "gallery/catalog.h"
#include "games/hilo/room/cup.h"
#include "games/hilo/room/dealer_controller.h"
#include "games/hilo/room/popups.h"
#include "hall/shell/window_manager.h"

namespace gallery {

namespace {

drive::HiloRobot atABankerTable(Stage& stage) {
    stage.logIn();
    stage.setANewPlayersChips();
    drive::HiloRobot robot(stage);
    robot.sitAtABankerTable();
    return robot;
}

/// With the bank's chips, through the bank's button into the queue for the house's bank. The condition line asks for
/// more than the banker holds, and a challenger brings half as much again.
void joinTheQueue(Stage& stage) {
    stage.server("chips 8000000000");
    stage.wait(500ms);
    stage.tap("view_top/btn_bedealer");
    stage.until("roomBeDealerLayout/queue_1");
    stage.wait(1500ms);
    stage.tap("roomBeDealerLayout/btn_bedealer");
    stage.until("roomBeDealerLayout/queue_2");
}

/// At a banker table, the user holding its bank.
drive::HiloRobot holdingTheBank(Stage& stage) {
    drive::HiloRobot robot = atABankerTable(stage);
    joinTheQueue(stage);
    stage.tap("roomBeDealerLayout/btn_close");
    stage.until([&] { return robot.dealerRoom().isSelfDealer(); }, "the user's bank", 90s);
    return robot;
}

} // namespace

void addHiloBank(Catalog& catalog) {
    // The banker table while it takes bets: the house at the head of the table, the pool, the six seats down the
    // sides and the user's stakes on the board.
    catalog.addScreen("hilo/bank-betting", [](Stage& stage) {
        drive::HiloRobot robot = atABankerTable(stage);
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(2, "btn_point3");
        stage.wait(3s);
    });
    // A bot has taken the bank: its banner over the table, the streamers and the confetti halfway through.
    catalog.addScreen("hilo/bank-new-banker", [](Stage& stage) {
        drive::HiloRobot robot = atABankerTable(stage);
        stage.until([&] { return robot.dealerRoom().table().seats.getPlayerCount() >= 4; }, "bots");
        stage.server("take-bank");
        stage.until("beDealerAnimLayout", 90s);
        stage.wait(1200ms);
    });
    // The user's chips fall short of the bank after his round: the bank leaves him, and its banner says so.
    catalog.addScreen("hilo/bank-lost", [](Stage& stage) {
        drive::HiloRobot robot = holdingTheBank(stage);
        robot.awaitStatus(::hilo::TableStatus::Shaking);
        stage.server("chips 500");
        stage.until("beNonDealerAnimLayout", 90s);
        stage.wait(1200ms);
    });
    // The cup shaken in the middle of the table at a round's start, before it goes to the banker's bar.
    catalog.addScreen("hilo/bank-cup", [](Stage& stage) {
        drive::HiloRobot robot = atABankerTable(stage);
        robot.awaitStatus(::hilo::TableStatus::Settling);
        robot.awaitStatus(::hilo::TableStatus::Shaking);
        stage.until([&] { return robot.dealerRoom().cup().inTheMiddle(); }, "the shake");
        stage.wait(900ms);
    });
    // The user holds the bank: his chips rest, greyed, and he lifts the cup's lid to peek at the dice while the clock
    // counts the betting down.
    catalog.addScreen("hilo/bank-user-banker", [](Stage& stage) {
        drive::HiloRobot robot = holdingTheBank(stage);
        robot.awaitBetting();
        stage.until("view_cup/btn_peek");
        stage.until([&] { return robot.dealerRoom().peeked().has_value(); }, "the dice");
        stage.tap("view_cup/btn_peek");
        stage.wait(800ms);
    });
    // The betting time is up and the result is slow: the bowl stands out, shut, and the banker may open it himself.
    catalog.addScreen("hilo/bank-open", [](Stage& stage) {
        drive::HiloRobot robot = holdingTheBank(stage);
        robot.awaitStatus(::hilo::TableStatus::Settling);
        stage.server("late-result 5000");
        robot.awaitStatus(::hilo::TableStatus::Betting);
        stage.until("btn_open", 20s);
        stage.wait(500ms);
    });
    // The bank's queue: the house holds the bank, the user waits behind it.
    catalog.addScreen("hilo/bank-queue", [](Stage& stage) {
        atABankerTable(stage);
        joinTheQueue(stage);
        stage.wait(500ms);
    });
    // Everybody at the table, the unseen players too.
    catalog.addScreen("hilo/bank-players", [](Stage& stage) {
        drive::HiloRobot robot = atABankerTable(stage);
        stage.until([&] { return robot.dealerRoom().table().seats.getPlayerCount() >= 6; }, "bots");
        stage.tap("btn_others");
        stage.until("roomplayersLayout/player_1");
        stage.wait(1s);
    });
    // The award pool's rule under its button while the clock counts the betting down beside it.
    catalog.addScreen("hilo/bank-pool", [](Stage& stage) {
        drive::HiloRobot robot = atABankerTable(stage);
        robot.awaitBetting();
        stage.tap("btn_pool");
        stage.wait(500ms);
    });
    // Four rounds without a bet: the question whether the user still plays.
    catalog.addScreen("hilo/bank-idle", [](Stage& stage) {
        atABankerTable(stage);
        stage.until("lobbyConfirmPopuLayout/btn_confirm", 200s);
        stage.wait(1s);
    });
    // The honour of three rounds won in a row at the bank, as the banker sees it: only he is offered it, over a table
    // whose latest throw is in.
    catalog.addScreen("hilo/bank-honour", [](Stage& stage) {
        drive::HiloRobot robot = holdingTheBank(stage);
        robot.awaitBetting();
        robot.awaitPaid();
        // As at a round's end, when no other banner is up.
        stage.until([&stage] { return !stage.shows("roomStartTip") && !stage.shows("beDealerAnimLayout"); },
                    "a quiet table");
        hall::windowManager().showWindow(::hilo::WindowTag::DealerHonourEmblemPopu, {.expand = {2, 3}},
                                         hall::WindowStyle::POPUP);
        stage.until("dealerHonourEmblemLayout/shareBtn");
        stage.wait(800ms);
    });
    // The banker table's rules: the bank first, then the board's pays.
    catalog.addScreen("hilo/bank-rules", [](Stage& stage) {
        atABankerTable(stage);
        stage.tap("btn_rule");
        stage.until("hiloRuleLayout/sc_rule");
        stage.wait(500ms);
    });
    // The round paid against the bank: the lit areas with what came back on them, once the won chips have reached the
    // seats and before the result is told.
    catalog.addScreen("hilo/bank-result", [](Stage& stage) {
        drive::HiloRobot robot = atABankerTable(stage);
        stage.server("dice 2 2 4");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.awaitPaid();
        stage.wait(1000ms);
    });
}

} // namespace gallery
