/*
 * Calls run a registered method at once, while answers queue up until `poll` writes each one and
 * runs its entry.
 */
#include "engine/native.h"

namespace engine {

namespace {

/// A copy, since a function may replace itself while it runs.
Native::Function lookUp(const auto& functions, std::string_view name) {
    const auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

} // namespace

void Native::setMethod(const std::string& method, Function function) {
    m_methods[method] = std::move(function);
}

void Native::answer(std::string entry, Function write) {
    m_answers.push_back({std::move(entry), std::move(write)});
}

bool Native::call(std::string_view method) {
    const Function function = lookUp(m_methods, method);
    if (function)
        function();
    return function != nullptr;
}

void Native::setEntry(const std::string& entry, Function function) {
    m_entries[entry] = std::move(function);
}

bool Native::poll() {
    const bool any = busy();
    // The count is taken at the start, so an answer queued by an entry waits for the next poll:
    // with two waiting and one added, two run. `busy` is asked again because an entry may drop the
    // rest.
    for (std::size_t waiting = m_answers.size(); waiting > 0 && busy(); --waiting) {
        // Taken off the queue before it runs, as its functions may change the queue.
        const Answer answer = std::move(m_answers.front());
        m_answers.pop_front();
        if (const Function entry = lookUp(m_entries, answer.entry)) {
            answer.write();
            entry();
        }
    }
    return any;
}

} // namespace engine
