#include "baker/job.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>

namespace baker {

namespace {

/// A build that was told how many jobs it may run keeps the baker to as many, since it runs in the middle of one.
std::size_t workerCount() {
    if (const char* level = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL")) {
        try {
            if (const int jobs = std::stoi(level); jobs > 0)
                return static_cast<std::size_t>(jobs);
        } catch (const std::exception&) {
            // Not a number: ninja ignores it too.
        }
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

} // namespace

std::vector<std::string> runInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::vector<std::string> errors(count);
    std::atomic<std::size_t> next = 0;
    const auto serve = [&] {
        for (auto index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& error) {
                errors[index] = error.what();
            }
        }
    };

    std::vector<std::jthread> workers(std::min(count, workerCount()));
    for (std::jthread& worker : workers)
        worker = std::jthread(serve);
    workers.clear();
    return errors;
}

} // namespace baker
