#pragma once

#include "base/clock.h"
#include "core/runtime.h"
#include "engine/engine.h"

namespace hall {

/// The date and time by the engine's clock.
inline base::UnixTime unixNow() {
    return core::runtime().engine().clock().now();
}

} // namespace hall
