/*
 * Checks that experience maps to levels by rows that include their start but not their end: 619 is
 * still level 1, 620 is level 2, and a value beyond the table has no level.
 */
#include "base/user_level.h"

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(UserLevel, ARowHoldsItsStartButNotItsEnd) {
    EXPECT_EQ(levelOfExp(0), 1);
    EXPECT_EQ(levelOfExp(619), 1);
    EXPECT_EQ(levelOfExp(620), 2);
    EXPECT_EQ(levelOfExp(userLevelExp.back().x1), 60);
    EXPECT_EQ(levelOfExp(317042480), std::nullopt);
}

} // namespace
} // namespace base
