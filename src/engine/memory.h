#pragma once

namespace engine {

/// Hands the heap's free pages back to the system. The C library keeps what a screen freed for later allocations, and
/// over many screens that reads as growth; the engine calls this a moment after a screen has gone.
void giveBackFreedMemory();

} // namespace engine
