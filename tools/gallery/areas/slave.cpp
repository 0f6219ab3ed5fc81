#include "gallery/catalog.h"
#include "games/slave/room/room_controller.h"
#include "hall/shell/state_change.h"
#include "sandbox/server.h"

namespace gallery {

namespace {

// At the first room of the sandbox's list, as its tile enters it.
void sitAtATable(Stage& stage) {
    hall::GameRoom first;
    for (const base::Json& cell : stage.sandboxServer().catalogue("rooms/1005")["room"][0].items())
        first.row.push_back(cell.asInt64());
    first.level = static_cast<int>(first.column(1));
    first.ante = first.column(3);
    first.minchip = first.column(8);
    first.limit = first.column(15);
    hall::StateChange::setScreen<slave::RoomController>(hall::States::GameRoom, hall::RoomEntry{.room = first});
    hall::StateChange::changeState(hall::States::GameRoom, hall::States::Lobby);
    stage.waitFor(hall::States::GameRoom);
}

slave::RoomController& room() {
    return dynamic_cast<slave::RoomController&>(*hall::StateChange::currentController());
}

} // namespace

void addSlave(Catalog& catalog) {
    // The user seated at the lower left of a full table, asked to get ready.
    catalog.addScreen("slave/room-seated", [](Stage& stage) {
        stage.logIn();
        sitAtATable(stage);
        stage.until([] { return room().table().seats.getPlayerCount() == slave::SEAT_COUNT && !room().seatsMoving(); },
                    "a full table", 30s);
        stage.until("btn_ready");
        stage.wait(1s);
    });
    // The hand as the deal brings it, with each other seat's count of cards.
    catalog.addScreen("slave/room-dealt", [](Stage& stage) {
        stage.logIn();
        sitAtATable(stage);
        stage.until([] { return room().table().seats.getPlayerCount() == slave::SEAT_COUNT && !room().seatsMoving(); },
                    "a full table", 30s);
        stage.until("btn_ready");
        stage.tap("btn_ready");
        stage.until([] { return room().hand().cards().size() == 13U; }, "the dealt hand", 60s);
        stage.wait(1s);
    });
}

} // namespace gallery
