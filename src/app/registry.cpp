#include "app/registry.h"

#include "hall/shell/load_controller.h"
#include "hall/shell/state_change.h"
#include "screens/lobby/lobby_controller.h"

namespace app {

using namespace hall;

void registerAll() {
    StateChange::setScreen<LoadController>(States::Load);
    StateChange::setScreen<screens::LobbyController>(States::Lobby);
}

} // namespace app
