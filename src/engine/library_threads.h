#pragma once

namespace engine {

/// In a sanitizer build, lets the threads that libraries start for themselves end before the leak check runs at
/// exit; elsewhere it does nothing. Called by whatever starts such a library; the first call is the one that counts.
void awaitLibraryThreadsAtExit();

} // namespace engine
