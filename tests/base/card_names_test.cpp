/*
 * Checks card bytes against their names in both directions: the high half of a byte is the suit,
 * the low half the rank, as in 0x2A for 10h.
 */
#include "base/card_names.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(CardNames, NameEachByteAndReadTheNamesBack) {
    EXPECT_EQ(cardNames({0x01, 0x03, 0x1D, 0x2A, 0x3C, 0x00, 0x0E, 0x41, 0xFF}), "Ac 3c Kd 10h Qs ?? ?? ?? ??");
    EXPECT_EQ(parseCardNames(" 10h  As 2c"), (std::vector<std::uint8_t>{0x2A, 0x31, 0x02}));
    // One bad name spoils the whole list, whereas an empty text is a valid, empty list.
    for (const char* wrong : {"1h", "11c", "Ax", "h", "10", "As Kz"})
        EXPECT_EQ(parseCardNames(wrong), std::nullopt) << wrong;
    EXPECT_EQ(parseCardNames(""), std::vector<std::uint8_t>{});
}

} // namespace
} // namespace base
