#include "games/slave/room/popups.h"

#include "common/toolkit.h"

#include <gmock/gmock.h>

#include <limits>

namespace slave {
namespace {

// The result's chips are what the match won less the fee, signed unless below nothing.
TEST(SlaveResult, ShowsTheChipsWonLessTheFeeWithTheirSign) {
    constexpr base::Chips kLeast = std::numeric_limits<base::Chips>::min();
    constexpr base::Chips kMost = std::numeric_limits<base::Chips>::max();
    struct Case {
        base::Chips winMoney, fee;
        std::string shown;
    };
    for (const Case& c :
         {Case{250, 12, "+" + ToolKit::formatMoney(238)}, Case{12, 12, "+0"},
          Case{-200, 10, ToolKit::formatMoney(-210)},
          // Both come from the server: a difference past the range is held at its end.
          Case{kLeast, 1, ToolKit::formatMoney(kLeast)}, Case{kMost, -1, "+" + ToolKit::formatMoney(kMost)}}) {
        EXPECT_EQ(wonText(c.winMoney, c.fee), c.shown) << c.winMoney << " less " << c.fee;
    }
}

} // namespace
} // namespace slave
