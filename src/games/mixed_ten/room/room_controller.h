#pragma once

#include "hall/shell/base_controller.h"
#include "hall/shell/base_game.h"

namespace mixed_ten {

/// Mixed Ten's table screen, entered from the room list with the room that was chosen.
///
/// So far it lays the table out and leaves it again for the state it was entered from; it asks the server for no
/// table yet, so nobody is seated at it.
class RoomController : public hall::BaseController {
public:
    RoomController(hall::BaseState& state, const hall::RoomEntry& entry);

    void onBack() override;

    /// The room as it was handed over: a copy, never the room list's own row.
    const hall::RoomEntry& entry() const { return m_entry; }

private:
    hall::RoomEntry m_entry;
};

} // namespace mixed_ten
