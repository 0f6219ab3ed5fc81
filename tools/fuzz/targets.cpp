#include "fuzz/targets.h"

#include "base/digest.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {
namespace {

std::unique_ptr<Target> g_running;

} // namespace

std::vector<std::string> targetNames() {
    std::vector<std::string> names{"frame", "unzip", "layout", "web_answers", "anim_tables"};
    for (const std::string& protocol : protocolNames())
        names.push_back(protocol + "_packets");
    return names;
}

std::unique_ptr<Target> makeTarget(std::string_view name) {
    if (name == "frame")
        return makeFrameTarget();
    if (name == "unzip")
        return makeUnzipTarget();
    if (name == "layout")
        return makeLayoutTarget();
    if (name == "web_answers")
        return makeWebAnswerTarget();
    if (name == "anim_tables")
        return makeAnimTablesTarget();
    if (name.ends_with("_packets"))
        return makePacketTarget(name.substr(0, name.size() - std::string_view("_packets").size()));
    return nullptr;
}

Target* startForTheRun(std::string_view name) {
    // A library that cleans up in an exit handler of its own registers it at its first use. The program's tear-down
    // may still sign a last web request, so the digests are used once before our handler is registered, and theirs
    // runs after it.
    base::md5("");
    g_running = makeTarget(name);
    // Handlers run latest first, so this one runs before the destructors of every static made so far.
    std::atexit([] { g_running.reset(); });
    return g_running.get();
}

void require(bool holds, std::string_view fault) {
    if (holds)
        return;
    std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(fault.size()), fault.data());
    std::abort();
}

namespace {

/// Bytes at the edges of signed and unsigned ranges, where counts and lengths go wrong.
const std::string kEdges{'\x00', '\x01', '\x7f', '\x80', '\xff'};

} // namespace

std::string mutate(std::string input, const std::vector<std::string>& seeds, base::Random& random) {
    const int changes = random.between(1, 4);
    for (int change = 0; change < changes; ++change) {
        const std::size_t at = random.index(input.size() + 1);
        switch (random.between(0, 6)) {
        case 0:
            if (at < input.size())
                input[at] = static_cast<char>(input[at] ^ (1 << random.between(0, 7)));
            break;
        case 1:
            if (at < input.size())
                input[at] = random.pick(kEdges);
            break;
        case 2:
            input.insert(at, 1, static_cast<char>(random.between(0, 255)));
            break;
        case 3:
            input.erase(at, random.index(16) + 1);
            break;
        case 4:
            input.resize(at);
            break;
        case 5:
            input.insert(at, input.substr(at, random.index(64) + 1));
            break;
        default:
            if (!seeds.empty()) {
                const std::string& other = random.pick(seeds);
                const std::size_t from = random.index(other.size() + 1);
                input.insert(at, other.substr(from, random.index(256) + 1));
            }
        }
    }
    return input;
}

} // namespace fuzz
