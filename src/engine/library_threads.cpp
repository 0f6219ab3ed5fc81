#include "engine/library_threads.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define WONGPHAI_LEAK_CHECK_AT_EXIT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WONGPHAI_LEAK_CHECK_AT_EXIT 1
#endif
#endif

namespace engine {

namespace {

[[maybe_unused]] int threadCount() {
    std::error_code error;
    int count = 0;
    for (std::filesystem::directory_iterator task("/proc/self/task", error), end; !error && task != end;
         task.increment(error))
        ++count;
    return error ? 1 : count;
}

// Pango matches fonts and Mesa writes its shader cache on threads of their own that nobody joins. The leak check
// at exit stops and walks every thread, and its tracer has crashed on one that was ending at that very moment, so
// exit first waits a little for the process to be down to the thread that exits.
[[maybe_unused]] void awaitOtherThreads() {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (threadCount() > 1 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
}

} // namespace

void awaitLibraryThreadsAtExit() {
#ifdef WONGPHAI_LEAK_CHECK_AT_EXIT
    // Registered after the sanitizer's own handler, so it runs before it.
    static std::once_flag once;
    std::call_once(once, [] { std::atexit(awaitOtherThreads); });
#endif
}

} // namespace engine
