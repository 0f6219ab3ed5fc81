#pragma once

#include "core/state.h"

#include <functional>

namespace core {

// The two animated styles of the StateMachine.

/// The new screen comes in from the right and pushes the old one out.
void slideForward(State& entered, State& left, Object& owner, std::function<void()> done);

/// The new screen comes in from the left.
void slideBack(State& entered, State& left, Object& owner, std::function<void()> done);

} // namespace core
