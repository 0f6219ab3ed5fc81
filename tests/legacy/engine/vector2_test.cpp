/*
 * Checks a two-dimensional vector's length, dot product, normalisation in place and rotation into
 * a new value.
 */
#include "legacy/engine/utils/vector2.h"

#include <gtest/gtest.h>

#include <numbers>

namespace legacy {
namespace {

TEST(Vector2s, MeasureNormaliseAndTurn) {
    Vector2 v{3, 4};
    EXPECT_DOUBLE_EQ(v.length(), 5);
    EXPECT_DOUBLE_EQ(v.lengthSq(), 25);
    EXPECT_DOUBLE_EQ(v.dot({2, -1}), 2);
    v.normalize();
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);

    // A zero vector has no direction, so normalising leaves it at zero and avoids dividing by its
    // length.
    Vector2 zero;
    zero.normalize();
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);

    const Vector2 east{1, 0};
    const Vector2 turned = east.rotate(std::numbers::pi / 2);
    // The cosine of a rounded π / 2 is not exactly 0, hence the tolerance.
    EXPECT_NEAR(turned.x, 0, 1e-12);
    EXPECT_NEAR(turned.y, 1, 1e-12);
    EXPECT_EQ(east.x, 1) << "the vector itself is unchanged";

    EXPECT_EQ(module_test::kGlobalTip, "zqzqcsccq");
    EXPECT_FALSE(module_test::get("GlobalTip"));
}

} // namespace
} // namespace legacy
