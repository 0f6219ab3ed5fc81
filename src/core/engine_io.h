#pragma once

#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/io.h"

namespace core {

/// The files, stores and network of the engine under this run.
inline engine::Io& engineIo() {
    return runtime().engine().io();
}

} // namespace core
