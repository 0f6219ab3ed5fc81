/*
 * Decides which trouble, if any, strikes an answer. Armed faults wait in a multimap by command and
 * are used up one at a time; the random chaos is asked only when none of them fits.
 */
#include "sandbox/kit/faults.h"

#include "base/strings.h"

#include <utility>

namespace sandbox {

// Numbers are stored in decimal, the form in which a packet's number is looked up: "0x116" is kept
// as "278".
void Faults::arm(std::string_view command, Fault fault) {
    const auto number = base::parseInteger(command);
    m_armed.emplace(number ? std::to_string(*number) : std::string(command), std::move(fault));
}

std::optional<Fault> Faults::take(std::string_view command) {
    for (const std::string_view name : {command, std::string_view("any")}) {
        const auto [first, end] = m_armed.equal_range(name);
        // Equal keys keep their insertion order, so the first is the oldest.
        if (first != end)
            return m_armed.extract(first).mapped();
    }
    return chaotic();
}

void Faults::beChaotic(Chaos chaos, base::Random random) {
    m_chaos.emplace(chaos, random);
}

std::optional<Fault> Faults::chaotic() {
    if (!m_chaos)
        return {};
    auto& [chaos, random] = *m_chaos;
    if (!random.chance(chaos.share))
        return {};
    using enum Fault::Kind;
    constexpr Fault::Kind kKinds[] = {Refuse, Fail, Delay, Garble};
    const Fault::Kind kind = random.pick(kKinds);
    if (kind == Delay)
        return Fault{.kind = Delay, .delay = base::Millis(random.between64(1, chaos.longestDelay.count()))};
    return Fault{.kind = kind, .message = kind == Refuse ? "chaos" : ""};
}

void Faults::clear() {
    m_armed.clear();
    m_silent.clear();
    m_chaos.reset();
}

} // namespace sandbox
