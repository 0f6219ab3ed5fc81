/*
 * Draws faults for a run of answers and checks which ones strike: an armed fault is taken before
 * random chaos, chaos hits a share of the answers that its seed fixes, and clear() ends it.
 */
#include "sandbox/kit/faults.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace sandbox;
using Kind = Fault::Kind;

// Keeps an entry for each answer, -1 where nothing struck, so two runs compare by position as well
// as by kind.
std::vector<int> strikes(Faults& faults, int answers) {
    std::vector<int> kinds;
    for (int answer = 0; answer < answers; ++answer) {
        const auto fault = faults.take("Props.useProps");
        kinds.push_back(fault ? static_cast<int>(fault->kind) : -1);
    }
    return kinds;
}

TEST(SandboxChaos, StrikesAShareOfAnswersInEveryWayAndASeedRepeatsIt) {
    Faults faults;
    EXPECT_FALSE(faults.take("Props.useProps")) << "no chaos until it is asked for";

    faults.beChaotic({.share = 0.2, .longestDelay = 3s}, base::Random(7));
    const std::vector<int> first = strikes(faults, 2000);
    // The kinds index this directly, so they must lie between 0 and 3.
    std::vector<int> byKind(4);
    for (const int kind : first)
        if (kind >= 0)
            ++byKind[kind];
    for (const int count : byKind)
        EXPECT_GT(count, 50) << "every kind strikes";
    // A share of 0.2 over 2000 answers makes about 400 strikes.
    EXPECT_NEAR(byKind[0] + byKind[1] + byKind[2] + byKind[3], 400, 80);

    faults.beChaotic({.share = 0.2, .longestDelay = 3s}, base::Random(7));
    EXPECT_EQ(strikes(faults, 2000), first);
}

TEST(SandboxChaos, AnArmedFaultComesFirstAndMendingEndsTheChaos) {
    Faults faults;
    faults.beChaotic({.share = 1, .longestDelay = 10ms}, base::Random(1));
    // An hour is far past the chaos's limit of 10ms, so only the armed fault can bring it.
    faults.arm("Props.useProps", {.kind = Kind::Delay, .delay = 1h});
    EXPECT_EQ(faults.take("Props.useProps")->delay, 1h);
    for (int answer = 0; answer < 50; ++answer) {
        const auto fault = faults.take("0x116");
        ASSERT_TRUE(fault);
        EXPECT_LE(fault->delay, 10ms);
    }
    faults.clear();
    EXPECT_FALSE(faults.isChaotic());
    EXPECT_FALSE(faults.take("Props.useProps"));
}

} // namespace
