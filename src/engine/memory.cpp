#include "engine/memory.h"

#include <cstdlib> // for the C library's own macros

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define WONGPHAI_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define WONGPHAI_ASAN 1
#endif

#if defined(WONGPHAI_ASAN)
extern "C" void __sanitizer_purge_allocator(); // NOLINT(bugprone-reserved-identifier): the sanitizer's own call
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

void giveBackFreedMemory() {
#if defined(WONGPHAI_ASAN)
    // The sanitizer's heap stands in for the C library's and keeps its own free pages.
    __sanitizer_purge_allocator();
#elif defined(__GLIBC__)
    ::malloc_trim(0);
#endif
}

} // namespace engine
