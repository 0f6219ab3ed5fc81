#include "core/system.h"
#include "fuzz/target.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace fuzz {
namespace {

constexpr std::uint64_t kSeed = 11;

/// How many changed inputs each target reads; those that run the whole program take longer.
int runsOf(const std::string& target) {
    const std::map<std::string, int> runs{{"frame", 5000}, {"unzip", 800}, {"layout", 400}};
    const auto found = runs.find(target);
    return found != runs.end() ? found->second : 150;
}

/// The short form of a fuzz target: its seeds, then changes of them drawn from a fixed seed, and the inputs that once
/// found a fault. A fault aborts.
class FuzzTarget : public testing::TestWithParam<std::string> {};

TEST_P(FuzzTarget, ReadsItsSeedsAndTheirChangesUnharmed) {
    const auto target = makeTarget(GetParam());
    ASSERT_NE(target, nullptr);
    const std::vector<std::string> seeds = target->seeds();
    ASSERT_GE(seeds.size(), 3U) << "the program's writers gave too few examples";
    for (const std::string& seed : seeds)
        target->feed(seed);
    base::Random random(kSeed);
    for (int run = 0; run < runsOf(GetParam()); ++run)
        target->feed(mutate(random.pick(seeds), seeds, random));
}

// Each input that once found a fault is read again where the target starts, as the run that found it began there.
TEST_P(FuzzTarget, ReadsTheInputsThatOnceFoundAFaultUnharmed) {
    const std::vector<std::string> cases = makeTarget(GetParam())->cases();
    for (const std::string& found : cases)
        makeTarget(GetParam())->feed(found);
}

// The fuzzer ends its run with exit(), which runs the exit handlers and destroys the statics, latest first. A target
// that still held a running program then would take it down after the statics that its objects rely on had gone: the
// handler made first stands for those.
TEST(FuzzRun, ATargetThatRunsTheProgramHasEndedBeforeTheEarlierStaticsGo) {
    EXPECT_EXIT(
        {
            std::atexit([] { std::_Exit(core::System::getDrawingNum() == 0 ? 0 : 3); });
            startForTheRun("web_answers")->seeds();
            std::exit(1);
        },
        testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(All, FuzzTarget, testing::ValuesIn(targetNames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace fuzz
