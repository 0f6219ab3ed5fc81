#pragma once

#include "games/mixed_ten/protocol/server_packets.h"
#include "games/mixed_ten/room/models.h"
#include "hall/shell/base_game.h"
#include "table/room_screen.h"

namespace mixed_ten {

/// Mixed Ten's table screen, entered from the room list with the room that was chosen.
///
/// So far it finds the player a table, logs in there and takes the first free seat, keeping every seat's player as
/// the server tells; the seats are not drawn yet and no hand is played.
class RoomController : public table::RoomScreen {
public:
    RoomController(hall::BaseState& state, const hall::RoomEntry& entry);

    void onBack() override;

    const Table& table() const { return m_table; }

private:
    void getTableId();
    void onGetTableId(const wire::GetTableIdRsp& answer);
    void onLoginSnapshot(const LoginSnapshot& snapshot);
    void onSitDown(const wire::SitDownRsp& answer);
    void onBroadcastSitDown(const wire::BroadcastSitDown& sat);

    Table m_table;
};

} // namespace mixed_ten
