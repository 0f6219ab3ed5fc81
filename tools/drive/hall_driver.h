#pragma once

#include "base/chips.h"
#include "drive/driver.h"
#include "hall/shell/state_change.h"

namespace app {
class Hall;
}

namespace sandbox {
class Server;
}

namespace drive {

/// A Driver that knows the hall's first steps. No frame has run when it is made, so the sandbox can still be told what
/// to do to the load screen.
class HallDriver : public Driver {
public:
    using Driver::Driver;

    void waitFor(hall::States state, Millis patience = kPatience);
    void reachLobby() { waitFor(hall::States::Lobby); }

    /// Taps the guest button, and waits until the hall socket has logged in.
    void logIn();

    /// Gives the logged-in player a room card, as the shop would, unless he holds one: a profile kept from an earlier
    /// run may have spent the new player's only card.
    void holdARoomCard();

    /// Tops the logged-in player's chips up to a new player's: a profile kept from an earlier run may have lost them.
    void holdANewPlayersChips();
    /// Gives the logged-in player a new player's chips, neither more nor fewer: a profile kept from an earlier run may
    /// have lost them, or won far more than a table of the first room admits, and the lobby's offer to share a rich
    /// player's chips with them.
    void setANewPlayersChips();

    app::Hall& hall();
    sandbox::Server& sandboxServer();

    /// As the hall's answer brings a game's new room list: `rows` such as "[1, 10, 1000, 100000], [2, ...]".
    void roomListArrives(int gameId, std::string_view rows);

protected:
    std::optional<Millis> dueOutside() override;
    bool awaitingOutside() override;

private:
    /// What the sandbox gives a new account.
    base::Chips newPlayersChips();
};

} // namespace drive
