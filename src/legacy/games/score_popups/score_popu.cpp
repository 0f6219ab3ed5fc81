#include "legacy/games/score_popups/score_popu.h"

#include "hall/shell/window_manager.h"

namespace legacy {

void linkSlaveScorePopu(core::Object& room) {
    hall::windowManager().addWindow<ScorePopu>(
        room, kSlaveScorePopu, {.layout = "scoreLayout", .zOrder = 220, .bgTouchHide = true, .folder = "view/zarn/"});
}

} // namespace legacy
