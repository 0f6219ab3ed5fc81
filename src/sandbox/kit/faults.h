#pragma once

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

    /// Ends every silence and forgets the faults that have not struck.
    void clear();

private:
    std::multimap<std::string, Fault, std::less<>> m_armed;
    std::set<Service> m_silent;
};

} // namespace sandbox
