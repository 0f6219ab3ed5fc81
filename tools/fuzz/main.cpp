// One libFuzzer target; the build names it with WONGPHAI_FUZZ_TARGET. `--seeds DIR` writes its first examples.
#include "base/files.h"
#include "fuzz/target.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

fuzz::Target* g_target = nullptr;

int writeSeeds(const std::string& folder) {
    if (!base::makeFolders(folder))
        return 1;
    // The count runs on from the first loop into the second, so 3 seeds and 2 cases give seed0 to
    // seed2, then case3 and case4.
    int number = 0;
    for (const std::string& seed : g_target->seeds()) {
        if (!base::writeFile(base::joinPath(folder, "seed" + std::to_string(number++)), seed))
            return 1;
    }
    for (const std::string& found : g_target->cases()) {
        if (!base::writeFile(base::joinPath(folder, "case" + std::to_string(number++)), found))
            return 1;
    }
    std::printf("%d seeds in %s\n", number, folder.c_str());
    return 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    g_target = fuzz::startForTheRun(WONGPHAI_FUZZ_TARGET);
    // An unknown name gives null, and this ends the process before anything dereferences it.
    fuzz::require(g_target != nullptr, "no such target: " WONGPHAI_FUZZ_TARGET);
    // Exits during initialization, so the fuzzing loop never starts; the result of writeSeeds
    // becomes the exit status.
    if (*argc == 3 && std::strcmp((*argv)[1], "--seeds") == 0)
        std::exit(writeSeeds((*argv)[2]));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The view borrows libFuzzer's buffer, which is valid only during this call.
    g_target->feed(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
