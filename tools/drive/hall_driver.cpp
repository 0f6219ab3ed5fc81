#include "drive/hall_driver.h"

#include "app/hall.h"
#include "hall/data/user_data.h"
#include "sandbox/server.h"

namespace drive {

void HallDriver::waitFor(hall::States state, Millis patience) {
    until([state] { return hall::StateChange::currentState() == state; }, "the screen", patience);
}

void HallDriver::logIn() {
    reachLobby();
    tap("btn_visitor");
    until([this] { return sandboxServer().hall.isOnline(hall::MyUserData().getId()); }, "the hall login");
    step();
}

sandbox::Server& HallDriver::sandboxServer() {
    auto* game = dynamic_cast<app::Hall*>(&program());
    if (!game || !game->sandbox())
        throw Failure("no sandbox is running");
    return *game->sandbox();
}

} // namespace drive
