#include "games/slave/room/popups.h"

#include "common/toolkit.h"

#include <gmock/gmock.h>

namespace slave {
namespace {

// The result's chips are what the match won less the fee, signed unless below nothing.
TEST(SlaveResult, ShowsTheChipsWonLessTheFeeWithTheirSign) {
    struct Case {
        base::Chips winMoney, fee;
        std::string shown;
    };
    for (const Case& c : {Case{250, 12, "+" + ToolKit::formatMoney(238)}, Case{12, 12, "+0"},
                          Case{-200, 10, ToolKit::formatMoney(-210)}}) {
        EXPECT_EQ(wonText(c.winMoney, c.fee), c.shown) << c.winMoney << " less " << c.fee;
    }
}

} // namespace
} // namespace slave
