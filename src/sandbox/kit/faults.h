#pragma once

#include "base/random.h"
#include "base/time.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace sandbox {

enum class Service { Hall, Web, Update, Files };

/// What is to go wrong with one answer.
struct Fault {
    enum class Kind {
        Refuse, ///< not carried out: a web command gets `code` and `message`, a packet no answer
        Fail,   ///< not carried out: status 500, or a closed connection
        Delay,  ///< carried out at once and answered after `delay`
        Garble, ///< carried out, but the answer is damaged
    };

    Kind kind = Kind::Refuse;
    int code = 0;
    std::string message{};
    base::Millis delay{};
};

/// How often chaos strikes an answer that nothing was armed for, and how long its delays last at most.
struct Chaos {
    double share = 0.05;
    base::Millis longestDelay{4000};
};

/// The trouble that a test has ordered.
///
/// A command is a web method ("Props.useProps"), "login", "update", "files", a packet's number ("0x116") or "any".
class Faults {
public:
    /// Faults for the same command strike one answer each, in order.
    void arm(std::string_view command, Fault fault);

    std::optional<Fault> take(std::string_view command);
    std::optional<Fault> take(int packetCommand) { return take(std::to_string(packetCommand)); }

    /// A silent service accepts connections and answers nothing.
    void silence(Service service) { m_silent.insert(service); }
    bool isSilent(Service service) const { return m_silent.contains(service); }

    /// From now on a share of the answers that nothing was armed for is refused, failed, delayed or garbled, drawn
    /// from `random`, so that a seed repeats the same trouble. Off until this is called.
    void beChaotic(Chaos chaos, base::Random random);
    bool isChaotic() const { return m_chaos.has_value(); }

    /// Ends every silence and the chaos, and forgets the faults that have not struck.
    void clear();

private:
    std::optional<Fault> chaotic();

    std::optional<std::pair<Chaos, base::Random>> m_chaos;
    std::multimap<std::string, Fault, std::less<>> m_armed;
    std::set<Service> m_silent;
};

} // namespace sandbox
