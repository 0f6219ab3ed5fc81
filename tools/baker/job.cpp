#include "baker/job.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace baker {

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

    std::vector<std::jthread> workers(std::min<std::size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers)
        worker = std::jthread(serve);
    workers.clear();
    return errors;
}

} // namespace baker
