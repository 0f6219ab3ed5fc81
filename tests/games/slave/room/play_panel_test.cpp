#include "games/slave/room/play_panel.h"

#include <gtest/gtest.h>

#include <limits>

namespace slave {
namespace {

// The multiplier flashes once for every doubling up to its new value or past it.
TEST(SlaveTimesFlash, FlashesOnceForEachDoublingOfTheRise) {
    struct Case {
        int from;
        int to;
        int flashes;
    };
    for (const Case& test :
         {Case{1, 2, 1}, Case{1, 4, 2}, Case{1, 8, 3}, Case{2, 16, 3}, Case{4, 6, 1}, Case{0, 2, 1}, Case{-1, 4, 2},
          // The server names the multiplier; the widest it can name is reached too.
          Case{1, std::numeric_limits<int>::max(), 31}, Case{1 << 30, std::numeric_limits<int>::max(), 1}}) {
        EXPECT_EQ(PlayPanel::doublings(test.from, test.to), test.flashes) << test.from << " to " << test.to;
    }
}

} // namespace
} // namespace slave
