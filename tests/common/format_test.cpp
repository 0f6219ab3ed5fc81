/*
 * Runs a table of patterns and values through format and compares the texts, chiefly where kinds
 * or counts disagree.
 */
#include "common/format.h"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(Format, FillsPlaceholdersAndSurvivesAnyMismatch) {
    // The first number is 2^53 + 1, which a double cannot hold. A fraction under %d is cut, so 3.9
    // gives 3.
    const struct {
        std::string_view pattern;
        FormatValues values;
        std::string_view text;
    } cases[] = {
        {"%s ได้ %d ชิป", {"นก", 9'007'199'254'740'993}, "นก ได้ 9007199254740993 ชิป"},
        {"%02d:%02d %3d", {7, 12, 5}, "07:12   5"},
        {"%03d", {-4}, "-04"},
        {"%.2f %s %d", {1.256, 2.0, 3.9}, "1.26 2 3"},
        {"%d%%", {50}, "50%"},
        {"%d and %f", {"many", "some"}, "many and some"},
        {"%s-%s", {"one"}, "one-"},
        {"%s", {"one", "two"}, "one"},
        {"%n 100% %999999d %", {1}, "%n 100% %999999d %"},
        {"%s %s", {"%s%n", "x"}, "%s%n x"},
    };
    for (const auto& [pattern, values, text] : cases)
        EXPECT_EQ(format(pattern, values), text);
}

} // namespace
} // namespace common
