/*
 * Registers the older exit dialog with the window manager under its own tag, with its layout and
 * z-order 290.
 */
#include "legacy/hall/exit/lobby_exit_popu.h"

#include "hall/shell/window_manager.h"

namespace legacy {

void linkLobbyExit() {
    hall::windowManager().addWindow<LobbyExitPopu>(hall::windowManager(), kLobbyExitPopu,
                                                   {.layout = "lobbyExitPopuLayout", .zOrder = 290});
}

} // namespace legacy
