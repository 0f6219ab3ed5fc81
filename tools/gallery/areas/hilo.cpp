#include "drive/hilo_robot.h"
#include "gallery/catalog.h"

namespace gallery {

void addHilo(Catalog& catalog) {
    // The table while it takes bets: the user's stakes and the table's on the board, the clock running.
    catalog.addScreen("hilo/room-betting", [](Stage& stage) {
        stage.logIn();
        drive::HiloRobot robot(stage);
        robot.sitAtATable();
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(2, "btn_point3");
        robot.bet(1, "btn_two6");
        stage.wait(3s);
    });
    // The bowl lifted off the dice, the winning areas lit and the seats paid.
    catalog.addScreen("hilo/room-result", [](Stage& stage) {
        stage.logIn();
        drive::HiloRobot robot(stage);
        robot.sitAtATable();
        stage.server("dice 3 5 3");
        robot.awaitBetting();
        robot.bet(1, "btn_small");
        robot.bet(1, "btn_point3");
        robot.awaitPaid();
        stage.wait(500ms);
    });
}

} // namespace gallery
