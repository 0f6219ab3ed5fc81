#include "sandbox/kit/faults.h"

#include "base/strings.h"

#include <utility>

namespace sandbox {

void Faults::arm(std::string_view command, Fault fault) {
    const auto number = base::parseInteger(command);
    m_armed.emplace(number ? std::to_string(*number) : std::string(command), std::move(fault));
}

std::optional<Fault> Faults::take(std::string_view command) {
    for (const std::string_view name : {command, std::string_view("any")}) {
        const auto [first, end] = m_armed.equal_range(name);
        if (first != end)
            return m_armed.extract(first).mapped();
    }
    return {};
}

void Faults::clear() {
    m_armed.clear();
    m_silent.clear();
}

} // namespace sandbox
