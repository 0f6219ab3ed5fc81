#include "games/slave/room/played_pile.h"

#include <gtest/gtest.h>

namespace slave {
namespace {

// A play opens into a fan 18 degrees a card, its middle upright; a single card stays straight.
TEST(SlavePile, APlayFansOutAboutItsMiddle) {
    struct Case {
        int count;
        std::vector<double> angles;
    };
    for (const Case& test : {Case{1, {0}}, Case{2, {-9, 9}}, Case{3, {-18, 0, 18}}, Case{4, {-27, -9, 9, 27}}}) {
        for (int i = 0; i < test.count; ++i)
            EXPECT_DOUBLE_EQ(PlayedPile::fanAngle(i, test.count), test.angles[static_cast<std::size_t>(i)])
                << test.count << " cards, card " << i;
    }
}

// A play that would land too near the last one is pushed 20 further off on each axis, down when level with it.
TEST(SlavePile, APlayKeepsItsDistanceFromTheLast) {
    struct Case {
        core::Vec2 drawn;
        float spacing;
        core::Vec2 placed;
    };
    const core::Vec2 last{10, -30};
    for (const Case& test :
         {Case{{15, -50}, 20, {35, -50}}, Case{{5, -50}, 20, {-15, -50}}, Case{{39, -70}, 30, {59, -70}},
          Case{{41, -70}, 30, {41, -70}}, Case{{10, -30}, 20, {-10, -50}}}) {
        EXPECT_EQ(PlayedPile::pushAway(test.drawn, last, test.spacing), test.placed)
            << test.drawn.x << "," << test.drawn.y;
    }
}

} // namespace
} // namespace slave
