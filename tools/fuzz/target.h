#pragma once

#include "base/random.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

/// One kind of hostile input and the code that reads it. The fuzzer and the short form in the tests both drive it.
class Target {
public:
    virtual ~Target() = default;

    /// First examples, made by the program's own writers, for the fuzzer to start from.
    virtual std::vector<std::string> seeds() = 0;

    /// Inputs that once found a fault, kept so that it stays mended: the short form reads them after the seeds, and
    /// the long form starts from them too.
    virtual std::vector<std::string> cases() { return {}; }

    /// Reads one input. A fault ends the process with a message, so that the fuzzer keeps the input.
    virtual void feed(std::string_view input) = 0;
};

/// Every target's name, in a fixed order.
std::vector<std::string> targetNames();

/// Null for a name that is not among them.
std::unique_ptr<Target> makeTarget(std::string_view name);

/// Makes the named target for the rest of the process, or gives null for an unknown name. The target runs a
/// program that relies on statics made before it, and a fuzzer's run ends in exit(), which destroys them: the
/// target goes first.
Target* startForTheRun(std::string_view name);

/// Ends the process with the message when the condition does not hold.
void require(bool holds, std::string_view fault);

/// A changed copy of the input: bits flipped, bytes set, cut, doubled or taken from another seed. The same generator
/// state gives the same change, so a failure in the short form repeats.
std::string mutate(std::string input, const std::vector<std::string>& seeds, base::Random& random);

} // namespace fuzz
