#include "games/mixed_ten/room/room_controller.h"

#include "games/mixed_ten/protocol/commands.h"
#include "hall/data/game_setting.h"
#include "hall/shell/state_change.h"

namespace mixed_ten {

RoomController::RoomController(hall::BaseState& state, const hall::RoomEntry& entry)
    : BaseController("view/mixedTen/roomLayout", state), m_entry(entry) {
    hall::gameSetting().addGameRecord(kGameId);
}

void RoomController::onBack() {
    hall::StateChange::changeState(m_entry.from);
}

} // namespace mixed_ten
