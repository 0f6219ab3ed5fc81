#pragma once

#include "hall/shell/base_controller.h"
#include "hall/shell/base_state.h"

namespace legacy {

/// The older names of the screen state and its controller. The older state did step for step what the hall's does:
/// it builds its controller on loading, hands it run, resume, pause and stop, and routes the back key through the
/// popups' back-stack first. The window manager lives before any screen, so its back step needs no check of its own.
using GameState = hall::BaseState;
using GameController = hall::BaseController;

} // namespace legacy
