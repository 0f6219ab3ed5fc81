#include "drive/banker_room.h"
#include "drive/hilo_robot.h"
#include "gallery/busy_rooms.h"
#include "gallery/catalog.h"
#include "games/hilo/lobby/dealer_game.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/popups.h"
#include "games/hilo/room/room_controller.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/window_manager.h"

#include <array>

namespace gallery {

namespace {

void showResult(Stage& stage, const std::string& dice, std::vector<std::pair<int, std::string_view>> bets) {
    stage.logIn();
    stage.setANewPlayersChips();
    drive::HiloRobot robot(stage);
    robot.sitAtATable();
    stage.server(dice);
    robot.awaitBetting();
    for (const auto& [chip, area] : bets)
        robot.bet(chip, area);
    stage.until([] { return hall::windowManager().containsWindowByTag(::hilo::WindowTag::GameResultPopu); },
                "the result");
    stage.wait(500ms);
}

// The banker room's table list, with players at most tables.
void openTheBankerList(Stage& stage) {
    stage.logIn();
    stage.setANewPlayersChips();
    fillRooms(stage, ::hilo::kDealerGameId, std::array{5, 3, 2, 3, 2, 1});
    drive::bankerGame().enterLobby();
    stage.waitFor(hall::States::GameLobby);
    stage.until("row2_room_1/btn_bg");
}

// Seated at a nine-seat table with the user's stakes on three areas, one of each size, one of them of five figures.
drive::HiloRobot betOnThreeAreas(Stage& stage) {
    stage.logIn();
    stage.setANewPlayersChips();
    drive::HiloRobot robot(stage);
    robot.sitAtATable();
    robot.awaitBetting();
    robot.bet(4, "btn_small");
    robot.bet(4, "btn_small");
    robot.bet(2, "btn_small");
    robot.bet(1, "btn_point3");
    robot.bet(1, "btn_two6");
    return robot;
}

// Logged in and seated at a nine-seat table.
void sitDown(Stage& stage) {
    stage.logIn();
    stage.setANewPlayersChips();
    drive::HiloRobot(stage).sitAtATable();
}

} // namespace

void addHilo(Catalog& catalog) {
    // The table while it takes bets: the user's stakes on the board, the clock running.
    catalog.addScreen("hilo/room-betting", [](Stage& stage) {
        betOnThreeAreas(stage);
        stage.wait(3s);
    });
    // The bowl lifted off the dice, the winning areas lit and the seats paid.
    catalog.addScreen("hilo/room-result", [](Stage& stage) {
        stage.logIn();
        stage.setANewPlayersChips();
        drive::HiloRobot robot(stage);
        robot.sitAtATable();
        stage.server("dice 3 5 3");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(1, "btn_point3");
        robot.awaitPaid();
        // The won chips have reached the seats, before the result is told.
        stage.wait(1000ms);
    });
    // The betting time is up: its banner over the table, the stakes still in sight.
    catalog.addScreen("hilo/room-end", [](Stage& stage) {
        drive::HiloRobot robot = betOnThreeAreas(stage);
        stage.until([&] { return robot.room().settling(); }, "the result");
        stage.wait(500ms);
    });
    // The large bowl set down over the board, its lid off the dice.
    catalog.addScreen("hilo/room-open", [](Stage& stage) {
        stage.logIn();
        stage.setANewPlayersChips();
        drive::HiloRobot robot(stage);
        robot.sitAtATable();
        stage.server("dice 6 6 5");
        robot.awaitBetting();
        robot.bet(2, "btn_big");
        // Once the lid has flown off and faded, the winning areas light.
        stage.until([&] { return robot.room().board().areaOf({14, 2})->getLighted(); }, "the lid off");
        stage.wait(300ms);
    });
    // What the round gave the user, over the table.
    catalog.addScreen("hilo/result-win", [](Stage& stage) {
        showResult(stage, "dice 2 3 2", {{1, "btn_small"}, {1, "btn_point2"}});
    });
    catalog.addScreen("hilo/result-loss", [](Stage& stage) { showResult(stage, "dice 6 6 5", {{3, "btn_small"}}); });
    // The rooms of the nine-seat game, as its tile's choose button opens them: three cards above and two below.
    catalog.addScreen("hilo/room-list", [](Stage& stage) {
        stage.logIn();
        stage.setANewPlayersChips();
        fillRooms(stage, ::hilo::kGameId, std::array{7, 4, 3, 1, 1});
        hall::app().getGame(::hilo::kGameId)->enterLobby();
        stage.waitFor(hall::States::GameLobby);
        stage.until("room_1/btn_bg");
        stage.wait(1s);
    });
    // The banker room's tables, as its tile's choose button will open them: the normal ones above, the advanced below.
    catalog.addScreen("hilo/dealer-list", [](Stage& stage) {
        openTheBankerList(stage);
        // The next online list, as the list asks for it again while it stays open.
        stage.wait(8s);
        drive::bankerGame().getGameLogin();
        stage.wait(1s);
    });
    // The dice games in the hall's lobby, the banker room's tile open beside the nine-seat room's.
    catalog.addScreen("hilo/dealer-tile", [](Stage& stage) {
        stage.logIn();
        stage.setANewPlayersChips();
        stage.wait(2500ms);
        stage.tap("view_dice/btn_unselect");
        stage.wait(1000ms);
    });
    // A player short of an advanced table's minimum is offered the table that suits his chips.
    catalog.addScreen("hilo/dealer-list-short", [](Stage& stage) {
        openTheBankerList(stage);
        stage.wait(1s);
        stage.tap("row2_room_1/btn_bg");
        stage.until("lobbyConfirmPopuLayout/btn_confirm");
        stage.wait(800ms);
    });
    // The croupier drawn large over the table as she shakes the dice at a round's start.
    catalog.addScreen("hilo/croupier-shake", [](Stage& stage) {
        sitDown(stage);
        stage.until("img_croupier_large");
        stage.wait(1200ms);
    });
    // The croupier thanks the player for a tip, once its chip has reached her; a tap on her offers the props to throw
    // at her.
    catalog.addScreen("hilo/croupier-tip", [](Stage& stage) {
        stage.logIn();
        stage.setANewPlayersChips();
        drive::HiloRobot robot(stage);
        robot.sitAtATable();
        // While the table takes bets, with the round's banners gone.
        robot.awaitBetting();
        stage.until([&stage] { return !stage.shows("img_bet_tip"); }, "the betting open", 5s);
        stage.wait(500ms);
        stage.tap("btn_send_chips_to_dealer");
        stage.until("img_dealer_bubble");
        stage.until([&stage] { return !stage.shows("gift_chip"); }, "the tip at the croupier");
        stage.wait(200ms);
    });
    catalog.addScreen("hilo/croupier-props", [](Stage& stage) {
        sitDown(stage);
        stage.tap("btn_dealer");
        stage.wait(800ms);
    });
    // Five rounds without a bet stand the player up, with the reason.
    catalog.addScreen("hilo/idle-notice", [](Stage& stage) {
        sitDown(stage);
        stage.until([] { return hall::windowManager().containsWindowByTag(hall::WindowTag::LobbyExitPopu); },
                    "the notice", 200s);
        stage.wait(800ms);
    });
    // The back key asks before the table is left.
    catalog.addScreen("hilo/leave", [](Stage& stage) {
        sitDown(stage);
        stage.back();
        stage.wait(800ms);
    });
    // Every throw since the table was seen, the newest on top, drawn in from the right edge by the history button.
    catalog.addScreen("hilo/history", [](Stage& stage) {
        stage.logIn();
        stage.setANewPlayersChips();
        drive::HiloRobot robot(stage);
        robot.sitAtATable();
        stage.until([&] { return robot.historyShown().size() >= 3; }, "three throws", 200s);
        stage.tap("btn_history");
        stage.wait(800ms);
    });
    catalog.addScreen("hilo/rules", [](Stage& stage) {
        sitDown(stage);
        stage.tap("btn_rule");
        stage.wait(500ms);
    });
}

} // namespace gallery
